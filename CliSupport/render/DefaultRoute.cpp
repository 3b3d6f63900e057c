#include "CliSupport/render/DefaultRoute.h"

#include "CliSupport/core/FecCopy.h"
#include "CliSupport/core/RouteAcceptance.h"
#include "platform/base/Trasko.h"

namespace Rix {
namespace {

enum class State : U8 { notSet, notReachable, reachable };

template <class Family>
struct DefaultRoute {
  // Without a FEC if there is none.
  typename Family::Route route;
  // Whether the route is the snapshot's; IPv4 only.
  bool selected = false;
  State state = State::notSet;
};

// The FIB's default route or, failing that, the route cache's.
template <class Family>
typename Family::Route publishedDefaultRoute(BasicRouteSorter<Family>& sorter) {
  const typename Family::Prefix everything;
  typename Family::Route route;
  if (sorter.routingStatus()) route = sorter.routingStatus()->route.lookup(everything);
  if (route.fecId || !checkRouteCacheConfig(sorter)) return route;

  Trasko::record("{} fecId == 0", everything);
  if (const auto& routeCache = sorter.ribBypassConfig()) {
    routeCache->anyRoute({sorter.vrfId(), everything}, [&](U32 viaId) {
      route = sorter.createRouteCacheRoute(everything, viaId);
      return true;
    });
  }
  return route;
}

template <class Route>
State stateOf(const Route& route, bool reachable, const Routing::RouteList& configured) {
  if (reachable) {
    Trasko::record("Default Route {} is Reachable", route.prefix);
    return State::reachable;
  }
  if (!route.fecId && !configured.route.contains({route.prefix})) return State::notSet;
  Trasko::record("Default Route {} is notReachable", route.prefix);
  return State::notReachable;
}

// A default route that the command has filtered out counts as not reachable.
DefaultRoute<Ipv4> judgeDefaultRoute(RouteSorter& sorter) {
  // The default route sorts last. The snapshot's copy is the one that will not be printed again;
  // an earlier print may have taken it out already.
  const auto& routes = sorter.sortedRoute();
  const std::optional<Ipv4::Route> snapshot =
      !routes.empty() && std::prev(routes.end())->first == Lanx::Prefix()
          ? std::prev(routes.end())->second
          : sorter.takenDefaultRoute();
  const bool selected = snapshot.has_value();
  const Ipv4::Route route = selected ? *snapshot : publishedDefaultRoute(sorter);
  if (!sorter.routeList()) {
    Trasko::record("There is no routeList, fibrt is {}", route.prefix);
    return {route, selected};
  }
  const bool reachable = selected && isPrintable(sorter, route);
  return {route, selected, stateOf(route, reachable, *sorter.routeList())};
}

DefaultRoute<Ipv6> judgeDefaultRoute(Route6Sorter& sorter) {
  const Ipv6::Route route = publishedDefaultRoute(sorter);
  if (!sorter.routeList()) return {route};
  // A command for another prefix has not cached this FEC, and one that is not cached would pass.
  copyAdjacency(sorter, route.fecId);
  return {.route = route, .state = stateOf(route, isPrintable(sorter, route), *sorter.routeList())};
}

bool prefixExcludesDefaultRoute(const RouteSorter& sorter) {
  const Lanx::Prefix everything;
  if (sorter.prefix() == everything) return false;
  Trasko::record("Prefix {} is not qual to {}", sorter.prefix(), everything);
  if (sorter.longerPrefixes()) {
    Trasko::record("Longer prefixes");
    return true;
  }
  if (sorter.prefix().isNullPrefix() || sorter.sortedRoute().size() != 1) return false;
  const Lanx::Prefix& longestMatch = sorter.sortedRoute().begin()->first;
  if (longestMatch == everything) return false;
  Trasko::record("The prefix {} is not equal to the defaultPrefix", longestMatch);
  return true;
}

bool filtersExcludeDefaultRoute(const RouteSorter& sorter, const DefaultRoute<Ipv4>& gateway) {
  const Lanx::Prefix& prefix = gateway.route.prefix;
  if (!protocolMatch(gateway.route, sorter.protocol())) {
    Trasko::record("The protocol does not match for route {}", prefix);
    return true;
  }
  if (gateway.route.fecId && !gateway.selected) {
    Trasko::record("The route {} is filtered out", prefix);
    return true;
  }
  const auto& filters = sorter.routeFilterColl();
  if (gateway.state == State::notSet && filters && !filters->filterColl().empty()) {
    Trasko::record("The default route {} is not set but filters exist", prefix);
    return true;
  }
  return false;
}

void printGatewayOfLastResort(RouteSorter& sorter, RendererV2& out, RoutePrinter<Ipv4>& printer,
                              const DefaultRoute<Ipv4>& gateway) {
  if (!sorter.routeList() || prefixExcludesDefaultRoute(sorter) ||
      filtersExcludeDefaultRoute(sorter, gateway))
    return;

  if (gateway.state == State::reachable) {
    out.addFrills("Gateway of last resort:\n");
    printer.printRoute(gateway.route);
    out.addFrills("\n");
  } else {
    out.addFrills("Gateway of last resort is not {}\n\n",
                  gateway.state == State::notSet ? "set" : "reachable");
  }
  Trasko::record("Removing the default route {} from the sortedRoute collection",
                 gateway.route.prefix);
  sorter.takeDefaultRoute();
}

}  // namespace

template <class Family>
RendererV2::Scope printDefaultRoute(BasicRouteSorter<Family>& sorter, RendererV2& out,
                                    [[maybe_unused]] RoutePrinter<Family>& printer) {
  const DefaultRoute<Family> gateway = judgeDefaultRoute(sorter);
  out.addJson(attr("defaultRouteState", gateway.state));
  RendererV2::Scope routes = out.startJsonDict("routes");
  if constexpr (Family::isIpv4) printGatewayOfLastResort(sorter, out, printer, gateway);
  return routes;
}

template RendererV2::Scope printDefaultRoute(RouteSorter&, RendererV2&, RoutePrinter<Ipv4>&);
template RendererV2::Scope printDefaultRoute(Route6Sorter&, RendererV2&, RoutePrinter<Ipv6>&);

}  // namespace Rix
