/*
 * Turns a RouteQuery and the router's state into the library's route sorter for one address
 * family. State comes from three places: the family, the VRF named by the query, and the router as
 * a whole. The sorter takes them in one long positional list, followed for IPv4 by an attribute
 * set afterwards. Nothing is printed here; the caller does that through the object returned.
 */
#include "example/router/RouteQuery.h"

#include "platform/registry/Registry.h"

namespace demo {
namespace {

// The discard flag is a constructor argument, whereas `filterAll` and the filters are added to the
// finished object. With no filters in the query the collection stays empty.
Fenwa::Value makeFilters(const RouteQuery& query) {
  Fenwa::Value filters = Fenwa::construct("Rix::RouteFilterColl", {query.discardNonMatchingVia});
  filters.set("filterAll", query.filterAll);
  for (const Fenwa::Value& filter : query.filters) filters.insert("filterColl", {filter});
  return filters;
}

}  // namespace

template <class Family>
Fenwa::Value makeSorter(const Router& router, const RouteQuery& query) {
  using Prefix = typename Family::Prefix;
  const FamilyState<Family>& family = router.of<Family>();
  // The query's VRF must exist in the router, because this lookup requires a result. The sorter
  // gets the VRF's name, its id and its tables from this one state, so they agree.
  const VrfState& vrf = router.vrf(query.vrf);
  // Descriptor 1 is standard output. It only fills the constructor's place: the route commands
  // pass their own descriptor to `printRoutes`.
  const int fd = 1;

  // Both families share this list, so an argument added or moved affects both classes. One place
  // differs in meaning: after the unprogrammed routes, IPv4 passes `usingLdpRouteStatus` and IPv6
  // passes `intf`. An empty prefix becomes the null prefix, which stands for the whole table.
  Fenwa::Value sorter =
      Fenwa::construct(Family::isIpv4 ? "Rix::RouteSorter" : "Rix::Route6Sorter",
                       {family.routingConfig,
                        vrf.of<Family>().routeList,
                        router.forwardingStatus,
                        router.tunnelFib,
                        family.attachedRoutes,
                        router.vrfIdMap,
                        router.allIntfConfig,
                        router.nexthopGroupEntryStatus,
                        router.kernelUnprogrammedRoutes,
                        router.evpnVxlanTunnels,
                        router.isisSrTunnels,
                        router.staticTunnels,
                        router.ldpTunnels,
                        router.bgpLuTunnels,
                        router.nexthopGroupTunnels,
                        router.rsvpLerTunnels,
                        router.isisFlexAlgoTunnels,
                        router.srv6TransportTunnels,
                        router.ospfSrTunnels,
                        router.isisSrv6IgpTunnels,
                        query.intfStatus,
                        query.protocol,
                        query.detail,
                        query.longerPrefixes,
                        vrf.name,
                        vrf.id,
                        query.host,
                        fd,
                        query.quantify,
                        query.originalMask,
                        router.cbfFecOverrideMap,
                        router.srTePolicyStatus,
                        router.policyForwardingStatus,
                        query.degradeNhgModel,
                        query.degradeIp6RouteTypeModel,
                        query.flattenTunnelOverTunnel,
                        makeFilters(query),
                        router.l3Config,
                        router.ribBypassConfig(),
                        router.tunnelNames,
                        router.flexAlgoConfig,
                        query.degradeCbfViasModel,
                        router.vrfSelectionPolicyMap,
                        router.intfSpeeds,
                        vrf.of<Family>().fib,
                        family.ipStatus,
                        family.hardwareStatus,
                        query.prefix.empty() ? Prefix::nullPrefix() : Prefix(query.prefix),
                        family.unprogrammedRoutes,
                        Family::isIpv4 ? query.usingLdpRouteStatus : query.intf,
                        router.virtualOutputIntfs,
                        router.virtualOutputPortChannels,
                        query.flattened});
  // The IPv4 list has no place for `intf`, so it is set here; IPv6 has already received it through
  // the constructor.
  if (Family::isIpv4) sorter.set("intf", query.intf);
  return sorter;
}

// The template's body is visible only in this file, so the two families are instantiated here for
// other files to link against.
template Fenwa::Value makeSorter<Ipv4>(const Router&, const RouteQuery&);
template Fenwa::Value makeSorter<Ipv6>(const Router&, const RouteQuery&);

}  // namespace demo
