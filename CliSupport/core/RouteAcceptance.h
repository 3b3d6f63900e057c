#pragma once

// Which routes a route-table command shows.

#include <string_view>

#include "CliSupport/core/RouteSorter.h"
#include "CliSupport/core/RouteTypeVocabulary.h"

namespace Rix {

// Whether the route belongs to the protocol that a command names; all do if it names none.
template <class Route>
bool protocolMatch(const Route& route, std::string_view protocol) {
  return protocol.empty() || publishedRouteTypeStrings(route.routeType).protocolCode == protocol;
}

// Whether a route over this FEC has next hops worth showing.
bool isPrintable(const RouteSorterCommon& sorter, FecId fecId);

template <class Family>
bool isPrintable(const BasicRouteSorter<Family>& sorter, const typename Family::Route& route) {
  return isNexthopGroup(route.routeType) || isPrintable(sorter, route.fecId);
}

// True when the route, whose FEC has been cached, is hidden; one that is not is counted in
// `printCount`. In discard mode the command's filters erase vias from the cached FEC.
template <class Family>
bool filterRoute(BasicRouteSorter<Family>& sorter, const typename Family::Route& route);

}  // namespace Rix
