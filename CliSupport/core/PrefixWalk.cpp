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
    if (const Routing::AttachedRouteStatus* attached = sorter_.attachedRtStatus().get())
      attachedHosts(*attached);
  }

private:
  struct AttachedHost {
    Routing::AttachedRouteKey key;
    bool inUse = false;
  };

  // Enters the attached hosts by address: each gets a FEC of its own, and these then lie in memory
  // as they will be printed. Each is judged as it is entered, since the walk may have yielded.
  void attachedHosts(const Routing::AttachedRouteStatus& status) {
    const auto& table = status.route;
    std::vector<AttachedHost> hosts;
    VrfScope::forEachAttachedKey(status, [&](const Routing::AttachedRouteKey& key) {
      // Read again by key: a failure here costs this route, not the rest of the walk.
      if (key.addr.af() == Family::af) hosts.push_back({key, table.lookup(key).inUse});
    });
    std::ranges::stable_sort(hosts, {}, [](const AttachedHost& host) { return host.key.addr; });

    const U64 read = table.changeCount();
    for (const AttachedHost& host : hosts) {
      // What was read still stands if nothing has changed, and is read again otherwise.
      const bool inUse = table.changeCount() == read ? host.inUse : table.lookup(host.key).inUse;
      if (!inUse || !sorter_.vrfScope().isSameVrf(host.key.vrfId)) continue;
      enter(sorter_.createAttachedRoute(host.key.addr, host.key.intfId));
      allowWatchdog(watchdog_);
    }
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
