/*
 * Answers the questions about names, VRFs, kernel state and layout that come up while routes are
 * sorted and printed. The answers come from optional tables, and a table or entry that is absent
 * leads to an empty or default value. The group names, the layout and the accepted count are
 * worked out once and then kept, so it matters when each is first asked for.
 */
#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {

RouteSorterCommon::RouteSorterCommon(const RouteSorterInputs& inputs, const Options& options)
    : RouteSorterBase(inputs),
      virtualOutputIntfIdTable_(options.virtualOutputIntfIdTable),
      virtualOutputPoIntfIdTable_(options.virtualOutputPoIntfIdTable),
      flattened_(options.flattened),
      intf_(options.intf) {
  // This attribute is inherited, so it is set here and not in the initializer list.
  degradeIp6RouteTypeModelIs(options.degradeIp6RouteTypeModel);
}

void RouteSorterCommon::buildNexthopGroupIdToName() {
  // An empty cache is the only sign that the names are still to be read, so a group added after
  // the first fill is not picked up here.
  if (!cachedNexthopGroupIdToName_.empty() || !nhEntryStatus()) return;
  nhEntryStatus()->entry.forEach([this](const auto& key, const auto& entry) {
    cachedNexthopGroupIdToNameIs(entry.nhgId, key.nhgName());
  });
}

std::string_view RouteSorterCommon::nexthopGroupName(NexthopGroupId id) {
  buildNexthopGroupIdToName();
  const std::string_view name = cachedNexthopGroupIdToName(id);
  return name.empty() ? "NexthopGroupUnknown" : name;
}

std::string_view RouteSorterCommon::shownDescription(Lanx::IntfId intfId) const {
  if (!detail() || !intfId || !allIntfConfig()) return {};
  const Interface::IntfConfig* config = allIntfConfig()->intfConfig(intfId);
  // The view does not own its text, which stays in the configuration record.
  return config ? config->description : std::string_view();
}

L3::VrfName RouteSorterCommon::nameOfVrf(VrfId id) const {
  return Kel::orEmpty(vrfIdMap()).vrfIdToName(id).vrfName();
}

bool RouteSorterCommon::isKernelProgrammed(const Lanx::IpGenPrefix& prefix) const {
  // The table records errors, so a route counts as programmed when its record equals a default
  // one.
  return Kel::orEmpty(kernelUnprogrammedRoute()).error.lookup({vrfId(), prefix}) ==
         Kyto::KernelUnprogrammedRoute::Error();
}

void RouteSorterCommon::maybeAddLoopbackIpAddr(const Lanx::IpAddrWithMask& ipWithMask,
                                               VrfId vrfId) {
  if (ipWithMask.len() == Lanx::IpAddr::maxLen) loopbackVrfPrefixIs({vrfId, ipWithMask.subnet()});
}

bool RouteSorterCommon::printsIpv6Layout() {
  // The test is whether a value is held, not what it is, so a settled false is not worked out
  // again.
  if (!ipv6Layout_) ipv6Layout_ = !isIpv4() || hasV6Nexthop();
  return *ipv6Layout_;
}

S32 RouteSorterCommon::acceptedRouteCount() {
  if (!acceptedRouteCount_) acceptedRouteCount_ = printCount();
  return *acceptedRouteCount_;
}

bool kernelUnprogrammedRoutes(const RouteSorterCommon& sorter) {
  const auto& counts = sorter.kernelUnprogrammedRouteCount();
  // What counts is that the VRF has an entry for the family, not the number in it.
  return counts &&
         Kel::lookup(counts->errorCount, sorter.vrfId()).routeCount.contains(sorter.family());
}

bool checkRouteCacheConfig(const RouteSorterCommon& sorter) {
  const Routing::Hardware::StatusGen& hardware = sorter.hardwareStatus();
  return hardware.routeCacheEnabled || hardware.routeCacheFallbackEnabled;
}

}  // namespace Rix
