/*
 * Finds the outer IP header of a tunnel and flattens it into a record ready for display. The
 * encapsulation ID of the tunnel's first via selects the table to read, and the various kinds of
 * header are brought into one GRE-shaped form, from which the record is filled without further
 * cases.
 */
#include "CliSupport/tunnel/IpEncap.h"

#include <optional>

#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {
namespace {

using Tunnel::GreTunnelInfo;
using Tunnel::TunnelTable::EncapId;
using Tunnel::TunnelTable::EncapType;

// As a GRE record, which has all that the other kinds have. A type beyond the known ones is shown
// too, without addresses.
std::optional<GreTunnelInfo> outerHeader(const Tunnel::TunnelFib::UnifiedTunnelFibView& tunnelFib,
                                         EncapId id) {
  switch (id.encapType()) {
    case EncapType::gre:
      return tunnelFib.greEncap(id);
    case EncapType::ipsecGre:
      return tunnelFib.ipsecGreEncap(id).gre;
    case EncapType::ipsecVti:
      // This kind, like IP-in-IP and GUE below, supplies the L3 part alone; the GRE key keeps its
      // default.
      return GreTunnelInfo{tunnelFib.ipsecVtiEncap(id).l3};
    case EncapType::ipInIp:
      return GreTunnelInfo{tunnelFib.ipInIpEncap(id)};
    case EncapType::gue:
      return GreTunnelInfo{tunnelFib.gueTunnelEncap(id).l3};
    default:
      // The two results differ for the caller: no value yields an empty record, while an empty
      // header still yields one with the tunnel's type, index and encapsulation name.
      // EncapType::combined itself gives no value, as the comparison is strict.
      return id.encapType() > EncapType::combined ? std::optional(GreTunnelInfo()) : std::nullopt;
  }
}

}  // namespace

Tunnel::CliSupport::CachedIpTunnelInfo lookupTunnelIpEncap(const RouteSorterCommon& sorter,
                                                           TunnelId tunnelId) {
  const auto& tunnelFib = Kel::orEmpty(sorter.tunnelFib());
  const EncapId encapId = tunnelFib.entry(tunnelId).firstVia().encapId;
  const std::optional<GreTunnelInfo> header = outerHeader(tunnelFib, encapId);
  if (!header) return {};

  const Tunnel::L3TunnelInfo& l3 = header->l3;
  // Also decides the address family below: GUE without a source counts as IPv4, whereas GUE with
  // one and the other kinds take the family of the source.
  const bool isGue = encapId.encapType() == EncapType::gue;
  // Designated initialisers must follow the order in which the record declares its fields.
  return {.tunnelType = Fenwa::String(tunnelId.typeCliStr()),
          .hasIpInIpEncap = encapId.encapType() == EncapType::ipInIp,
          .isGue = isGue,
          .tunnelIndex = tunnelId.tunnelIndex(),
          .encapName = encapId.typeCliStr(false),
          .encapWord = encapId.typeCliStr(true),
          .destination = l3.destination.stringValue(),
          .source = l3.source.stringValue(),
          // GUE may leave its source to the forwarding plane.
          .af = isGue && !l3.source ? Lanx::AddressFamily::ipv4 : l3.source.af(),
          .greKey = header->key,
          .ttl = l3.ttl,
          .tos = l3.tos};
}

}  // namespace Rix
