#include "CliSupport/nexthopgroup/ShownGroup.h"

namespace Rix {
namespace {

using Lanx::AddressFamily;

AddressFamily orIpv4(AddressFamily family) {
  return family == AddressFamily::ipunknown ? AddressFamily::ipv4 : family;
}

}  // namespace

ShownGroup::ShownGroup(const NexthopGroupHelperBase& helper, const NexthopGroupConfigEntry& config,
                       NexthopGroupId id, const NexthopGroupVrfStatus* vrfStatus)
    : helper(helper),
      hardware(*helper.routingHwStatus()),
      config(config),
      id(id),
      programmed(vrfStatus && vrfStatus->nhgProgrammed(id)),
      adjacency(vrfStatus ? Kel::lookup(vrfStatus->adjacency, id)
                          : Kel::defaultValue<NexthopGroupAdj>()),
      size(getNhgSize(config, hardware.maxNexthopGroupSize, /*backup=*/false)),
      backupSize(getNhgSize(config, hardware.maxNexthopGroupSize, /*backup=*/true)),
      family(orIpv4(config.srcAndDestIpFamily())),
      sourceIp(config.sourceIp.isAddrZero() ? orZeroOf(family, adjacency.sourceIp)
                                            : config.sourceIp) {}

Lanx::IpGenAddr orZeroOf(AddressFamily family, const Lanx::IpGenAddr& address) {
  if (!address.isAddrZero()) return address;
  if (family == AddressFamily::ipv4) return Lanx::IpAddr();
  if (family == AddressFamily::ipv6) return Lanx::Ip6Addr();
  return {};
}

}  // namespace Rix
