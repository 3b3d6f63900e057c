/*
 * Constructs the library objects that display, summarize and map nexthop groups, and the counter
 * helper that the display may use. All read the router's shared state, and the arguments are
 * positional, so their order must match the class named in the string.
 */
#include "example/router/NexthopGroupQuery.h"

#include "platform/registry/Registry.h"

namespace demo {

using Routing::NexthopGroup::TunnelPayloadTypeHelper;

Fenwa::Value makeNexthopGroupDisplay(const Router& router, const NexthopGroupQuery& query) {
  const auto& hardware = router.ipv4.hardwareStatus;
  // The hardware status may be null, so it is tested before its capability flag is read.
  const bool counts = hardware && hardware->nexthopGroupCountersSupported;
  // Without counter support an empty value fills the counters' place, which keeps the later
  // arguments in position.
  Fenwa::Arguments arguments{router.nexthopGroupConfig,
                             router.nexthopGroupEntryStatus,
                             router.nexthopGroupHwStatus,
                             hardware,
                             counts ? makeNexthopGroupCounters(router) : Fenwa::Value(),
                             router.connectivityMonitor,
                             router.udpDestinationPorts,
                             TunnelPayloadTypeHelper()};
  // Tests whether an id was given, not its value, so id 0 also takes this branch. The name and the
  // unprogrammed flag are then ignored.
  if (query.id) {
    arguments.emplace_back(*query.id);
    return Fenwa::construct("Rix::NexthopGroupIdHelper", arguments);
  }
  arguments.emplace_back(query.name);
  arguments.emplace_back(query.onlyUnprogrammed);
  return Fenwa::construct("Rix::NexthopGroupNameHelper", arguments);
}

Fenwa::Value makeNexthopGroupSummary(const Router& router) {
  return Fenwa::construct(
      "Rix::NexthopGroupSummaryHelper",
      {router.nexthopGroupConfig, router.nexthopGroupEntryStatus, router.nexthopGroupHwStatus,
       router.ipv4.hardwareStatus, router.udpDestinationPorts, TunnelPayloadTypeHelper()});
}

Fenwa::Value makeNexthopGroupMapping(const Router& router) {
  return Fenwa::construct("Rix::NexthopGroupMappingHelper",
                          {router.nexthopGroupConfig, router.nexthopGroupEntryStatus});
}

Fenwa::Value makeNexthopGroupCounters(const Router& router) {
  Fenwa::Value counters = Fenwa::construct("Rix::NexthopGroupCounterHelper");
  counters.call("mountCounterKytoes", {router.entityManager});
  counters.set("counterEnabled", true);
  return counters;
}

}  // namespace demo
