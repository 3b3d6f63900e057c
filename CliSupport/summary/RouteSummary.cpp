/*
 * Fills the route summary of one VRF from the FIB, the attached hosts and the route cache. The FIB
 * and route-cache loads count into a local `BaseRouteCounters` and add it to the results at the
 * end, while the attached load updates the results route by route. The loads can run in any order,
 * because the route-cache load looks for duplicates in the FIB itself and not in the results.
 * `loadStaticNonPersistentCounts` leaves the results alone and returns counts by priority.
 */
#include "CliSupport/summary/RouteSummary.h"

#include "CliSupport/core/Trace.h"
#include "CliSupport/core/VrfScope.h"
#include "CliSupport/core/Watchdog.h"
#include "CliSupport/summary/RouteCounters.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

template <class Family>
const auto& fibOf(const BasicRouteSummary<Family>& summary) {
  return Kel::required(summary.routingStatus(), "routingStatus").route;
}

// Without the map, a VRF other than the default one would look empty; that is an error instead.
template <class Family>
VrfScope vrfScopeOf(const BasicRouteSummary<Family>& summary) {
  if (!summary.vrfName().isDefault()) Kel::required(summary.vrfIdMap(), "vrfIdMap");
  return {summary.vrfIdMap().get(), summary.vrfName()};
}

bool holds(const Fenwa::Ptr<const Routing::RouteList>& list, const Routing::RouteKey& key) {
  return list && list->route.contains(key);
}

// A static route is persistent unless the dynamic list alone holds it.
template <class Family>
bool isNonPersistent(const BasicRouteSummary<Family>& summary,
                     const typename Family::Route& route) {
  // The preference is part of the key. A FIB route of preference 1 is non-persistent if the
  // dynamic list has its prefix at 1 and the other list has it only at 200.
  const Routing::RouteKey key{route.prefix, route.preference};
  return holds(summary.routeListDynamic(), key) && !holds(summary.routeList(), key);
}

// One persistent static route adds 1 under its type, 1 under "staticPersistent" and 1 to the
// total, so the counts by type overlap and do not add up to the total.
template <class Family>
void countFibRoute(const BasicRouteSummary<Family>& summary, const typename Family::Route& route,
                   BaseRouteCounters<Family>& counters) {
  // The counters are arrays indexed by type and length, so this must precede every increment. A
  // route that fails is left out of the subtotals and the total alike.
  if (!counters.canCount(route.routeType, route.prefix.len())) return;
  if (route.routeType != Family::RouteType::staticConfig) {
    counters.incrementProtocolTotal(route.routeType);
  } else if (summary.routeList() || summary.routeListDynamic()) {
    // With neither list the two kinds cannot be told apart, so a static route then gets no
    // subtotal but is still counted below. One list is enough, as a null one holds nothing.
    ++(isNonPersistent(summary, route) ? counters.staticNonPersistent : counters.staticPersistent);
  }
  counters.incrementRoute(route.routeType, route.prefix.len());
}

}  // namespace

template <class Family>
void BasicRouteSummary<Family>::loadInternalStructures() {
  trace<0>("void {}::loadInternalStructures()", typeName);
  BaseRouteCounters<Family> counters;
  U32 watchdog = 0;
  // A walk cut short by corruption still reaches `apply` below, which is how the routes counted so
  // far get into the results.
  fibOf(*this).forEach([&](const typename Family::Prefix&, const typename Family::Route& route) {
    countFibRoute(*this, route, counters);
    allowWatchdog(watchdog);
  });
  trace<0>("void {}::loadInternalStructures() applying final count", typeName);
  counters.apply(*this);
}

// Each counts as a host route of the summary's family, whatever its address.
template <class Family>
void BasicRouteSummary<Family>::loadAttachedRoutes() {
  const auto& attached = Kel::required(attachedRtStatus_, "attachedRtStatus");
  vrfScopeOf(*this).forEachAttachedRoute(&attached, [this](const Routing::AttachedRouteKey&) {
    routeCountByTypeInc("attached");
    routeCountByMaskInc(Family::Addr::maxLen);
    totalNumRoutesInc();
  });
}

template <class Family>
void BasicRouteSummary<Family>::loadRouteCacheRoutes() {
  using Prefix = typename Family::Prefix;
  constexpr auto countedAs = Family::RouteType::staticConfig;
  // The inputs are all fetched before anything is counted, so a null one raises with the results
  // unchanged.
  const RibBypassConfig& routeCache = Kel::required(ribBypassConfig_, "ribBypassConfig");
  const auto& fib = fibOf(*this);
  const VrfScope vrf = vrfScopeOf(*this);

  BaseRouteCounters<Family> counters;
  U32 watchdog = 0;
  vrf.forEachRouteCacheRoute<Prefix>(&routeCache, [&](const Prefix& prefix, U32 /*viaId*/) {
    // A prefix in the FIB, of whatever type, belongs to `loadInternalStructures` and would
    // otherwise be counted twice.
    if (!fib.has(prefix) && counters.canCount(countedAs, prefix.len())) {
      // Raised by hand, because `incrementRoute` does not touch the subtotals.
      ++counters.staticPersistent;
      counters.incrementRoute(countedAs, prefix.len());
    }
    allowWatchdog(watchdog);
  });
  trace<0>("void {{anonymous}}::loadRouteCacheRoutes(T&) [with T = {}] applying final count",
           typeName);
  counters.apply(*this);
}

template <class Family>
Routing::RouteSummary::PriorityCount BasicRouteSummary<Family>::loadStaticNonPersistentCounts()
    const {
  Routing::RouteSummary::PriorityCount count;
  // With no dynamic routes nothing can be non-persistent, so the FIB is not walked, and a null
  // routing status does not raise in this case.
  if (!routeListDynamic_ || routeListDynamic_->route.empty()) return count;
  fibOf(*this).forEach([&](const typename Family::Prefix&, const typename Family::Route& route) {
    if (route.routeType == Family::RouteType::staticConfig && isNonPersistent(*this, route))
      count.counterInc(route.priority, 1);
  });
  return count;
}

template <class Family>
const Fenwa::TypeData& BasicRouteSummary<Family>::describe() {
  using T = BasicRouteSummary;
  static const auto type =
      Fenwa::Describe<T>(Fenwa::String(typeName))
          .input("routingConfig", &T::routingConfig_)
          .input("routeList", &T::routeList_)
          .input("routeListDynamic", &T::routeListDynamic_)
          .input("routingStatus", &T::routingStatus_)
          .input("attachedRtStatus", &T::attachedRtStatus_)
          .input("vrfIdMap", &T::vrfIdMap_)
          .input("ribBypassConfig", &T::ribBypassConfig_)
          .input("vrfName", &T::vrfName_)
          .collection("routeCountByType", &T::routeCountByType_, &T::routeCountByTypeIs)
          .collection("routeCountByMask", &T::routeCountByMask_, &T::routeCountByMaskIs)
          .state("totalNumRoutes", &T::totalNumRoutes_)
          .operation("loadInternalStructures", &T::loadInternalStructures)
          .operation("loadAttachedRoutes", &T::loadAttachedRoutes)
          .operation("loadRouteCacheRoutes", &T::loadRouteCacheRoutes)
          .operation("loadStaticNonPersistentCounts", &T::loadStaticNonPersistentCounts)
          .template constructor<Config, RouteList, RouteList, RouteStatus, AttachedRoutes, VrfIdMap,
                                RouteCache, L3::VrfName>();
  return type;
}

// The member templates are defined in this source file, so another family would need its own
// instantiation here, matched by an `extern template` in the header.
template class BasicRouteSummary<Routing::Ipv4>;
template class BasicRouteSummary<Routing::Ipv6>;

}  // namespace Rix
