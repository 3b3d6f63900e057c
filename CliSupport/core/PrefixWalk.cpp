#include "CliSupport/core/PrefixWalk.h"

#include <algorithm>
#include <vector>

#include "CliSupport/core/FecCopy.h"
#include "CliSupport/core/PrefixHelpers.h"
#include "CliSupport/core/RouteAcceptance.h"
#include "CliSupport/core/Watchdog.h"

namespace Rix {
namespace {

template <class Family>
class PrefixWalk {
public:
  using Prefix = typename Family::Prefix;
  using Route = typename Family::Route;

  explicit PrefixWalk(BasicRouteSorter<Family>& sorter)
      : sorter_(sorter),
        fib_(Kel::required(sorter.routingStatus(), "routingStatus").route),
        routeCache_(checkRouteCacheConfig(sorter) ? sorter.ribBypassConfig().get() : nullptr) {}

  void allRoutes() {
    sorter_.reserveRoutes(fib_.size() + (routeCache_ ? routeCache_->routeCount() : 0));
    coveredRoutes(Prefix(), [this] { allowWatchdog(watchdog_); });
  }

  void coveredRoutes(const Prefix& covering, auto afterEach) {
    forEachRouteCacheRoute([&](const Prefix& prefix, U32 viaId) {
      if (fib_.has(prefix) || !covering.contains(prefix)) return;
      offer(sorter_.createRouteCacheRoute(prefix, viaId));
      afterEach();
    });
    fib_.forEach([&](const Prefix&, const Route& route) {
      if (!covering.contains(route.prefix)) return;
      copyAdjacency(sorter_, route.fecId);
      offer(route);
      afterEach();
    });
  }

  // A hidden route gives way to the next shorter one.
  void longestMatch(const Prefix& asked) {
    for (int length = asked.len(); length >= 0; --length) {
      if (offerExactly(pfx(asked.address(), length))) return;
    }
  }

  // A later pass replaces or extends what an earlier one entered.
  void hostRoutes() {
    forEachRouteCacheRoute([&](const Prefix& prefix, U32 viaId) {
      if (prefix.isHost()) enter(sorter_.createRouteCacheRoute(prefix, viaId));
    });
    fib_.forEach([&](const Prefix&, const Route& route) {
      if (isInvalid(route.routeType) || !route.prefix.isHost()) return;
      copyAdjacency(sorter_, route.fecId);
      enter(route);
      allowWatchdog(watchdog_);
    });
    const Routing::AttachedRouteStatus* attached = sorter_.attachedRtStatus().get();
    for (const Routing::AttachedRouteKey& host : attachedHosts(attached)) {
      // Read as it is entered, since the walk may have yielded after the keys were gathered.
      if (!sorter_.vrfScope().holdsAttachedRoute(*attached, host)) continue;
      enter(sorter_.createAttachedRoute(host.addr, host.intfId));
      allowWatchdog(watchdog_);
    }
  }

private:
  // The keys of the family's attached routes, by address: each gets a FEC of its own, and these
  // then lie in memory as they will be printed.
  static std::vector<Routing::AttachedRouteKey> attachedHosts(
      const Routing::AttachedRouteStatus* attached) {
    std::vector<Routing::AttachedRouteKey> hosts;
    if (!attached) return hosts;
    VrfScope::forEachAttachedKey(*attached, [&](const Routing::AttachedRouteKey& key) {
      if (key.addr.af() == Family::af) hosts.push_back(key);
    });
    std::ranges::stable_sort(hosts, {}, &Routing::AttachedRouteKey::addr);
    return hosts;
  }

  void forEachRouteCacheRoute(auto visit) {
    sorter_.vrfScope().template forEachRouteCacheRoute<Prefix>(routeCache_, visit);
  }

  void enter(const Route& route) { sorter_.sortedRouteIs(route.prefix, route); }

  // Enters the route if it is accepted, and says whether it was.
  bool offer(const Route& route) {
    if (filterRoute(sorter_, route)) return false;
    enter(route);
    return true;
  }

  // A FIB route shadows the route cache even when it has no FEC and cannot be shown itself.
  bool offerExactly(const Prefix& prefix) {
    if (const std::optional<Route> route = fib_.safeLookup(prefix)) {
      copyAdjacency(sorter_, route->fecId);
      return route->fecId && offer(*route);
    }
    return routeCache_ && routeCache_->anyRoute({sorter_.vrfId(), prefix}, [&](U32 viaId) {
      return offer(sorter_.createRouteCacheRoute(prefix, viaId));
    });
  }

  BasicRouteSorter<Family>& sorter_;
  const Kyto::Table<Prefix, Route>& fib_;
  const RibBypassConfig* const routeCache_;  // null when it is not part of the table
  U32 watchdog_ = 0;
};

}  // namespace

template <class Family>
void filterPrefixes(BasicRouteSorter<Family>& sorter) {
  PrefixWalk<Family> walk(sorter);
  if (sorter.prefix().isNullPrefix()) {
    walk.allRoutes();
  } else if (sorter.longerPrefixes()) {
    walk.coveredRoutes(sorter.prefix(), [] {});
  } else {
    walk.longestMatch(sorter.prefix());
  }
}

template <class Family>
void filterHostPrefixes(BasicRouteSorter<Family>& sorter) {
  PrefixWalk<Family>(sorter).hostRoutes();
}

template void filterPrefixes(RouteSorter&);
template void filterPrefixes(Route6Sorter&);
template void filterHostPrefixes(RouteSorter&);
template void filterHostPrefixes(Route6Sorter&);

}  // namespace Rix
