/*
 * Builds the route summary of one VRF and address family, either bare or loaded. The loading
 * variant constructs the object through the bare one and then runs its three load steps, so both
 * read the same tables.
 */
#include "example/router/RouteSummary.h"

#include "platform/registry/Registry.h"

namespace demo {

template <class Family>
Fenwa::Value makeRouteSummary(const Router& router, std::string_view vrfName) {
  const FamilyState<Family>& family = router.of<Family>();
  const VrfState& vrf = router.vrf(vrfName);
  const VrfTables<Family>& tables = vrf.of<Family>();
  // Both classes take the same positional list, in which only the table types differ by family.
  return Fenwa::construct(
      Family::isIpv4 ? "Rix::RouteSummary" : "Rix::Route6Summary",
      {family.routingConfig, tables.routeList, tables.routeListDynamic, tables.fib,
       family.attachedRoutes, router.vrfIdMap, router.ribBypassConfig(), vrf.name});
}

template <class Family>
Fenwa::Value loadRouteSummary(const Router& router, std::string_view vrfName) {
  // A summary has to be loaded before its counts are read, and each call covers a different source
  // of routes.
  Fenwa::Value summary = makeRouteSummary<Family>(router, vrfName);
  summary.call("loadInternalStructures");
  summary.call("loadAttachedRoutes");
  summary.call("loadRouteCacheRoutes");
  return summary;
}

template Fenwa::Value makeRouteSummary<Ipv4>(const Router&, std::string_view);
template Fenwa::Value makeRouteSummary<Ipv6>(const Router&, std::string_view);
template Fenwa::Value loadRouteSummary<Ipv4>(const Router&, std::string_view);
template Fenwa::Value loadRouteSummary<Ipv6>(const Router&, std::string_view);

}  // namespace demo
