#pragma once

#include <cstddef>
#include <vector>

#include "platform/routing/RouteList.h"

namespace Rix {
namespace Impl {

// Inlined by force, or the compiler takes these for functions without effect and drops the calls.
template <class T>
[[gnu::always_inline]] inline void prefetch(const T& object) {
  constexpr std::size_t cacheLine = 64;
  const char* const bytes = reinterpret_cast<const char*>(&object);
  for (std::size_t offset = 0; offset < sizeof(T); offset += cacheLine)
    __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

template <class Map>
[[gnu::always_inline]] inline void prefetchFirstEntry(const Map& map) {
  if (!map.empty()) prefetch(*map.begin());
}

// The reference count and the key.
[[gnu::always_inline]] inline void prefetchHead(const Routing::Route& route) {
  prefetch<Fenwa::Node>(route);
  prefetch(route.key);
}

[[gnu::always_inline]] inline void prefetchVias(const Routing::Route& route) {
  prefetchFirstEntry(route.via);
  prefetchFirstEntry(route.viaNextHopName);
}

}  // namespace Impl

// How much of each route a walk's visitor looks at.
enum class Reads { key, everything };

// Calls `visit(item, route)` for each item for which `routeOf` finds a route.
//
// Routes lie in memory as they were configured, not as they sort, so a walk of a long list would
// spend half its time waiting for them. This one asks for each a few steps early. It keeps no
// route from one step to the next, so `visit` may let other threads edit the list.
template <Reads reads = Reads::everything, class Item, class RouteOf, class Visit>
void walkRoutes(const std::vector<Item>& items, RouteOf routeOf, Visit visit) {
  constexpr std::size_t routesAhead = 16;
  constexpr std::size_t viasAhead = 8;
  const auto routeAt = [&](std::size_t i) -> const Routing::Route* {
    return i < items.size() ? routeOf(items[i]) : nullptr;
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    if constexpr (reads == Reads::key) {
      if (const auto* route = routeAt(i + routesAhead)) Impl::prefetchHead(*route);
    } else {
      if (const auto* route = routeAt(i + routesAhead)) Impl::prefetch(*route);
      if (const auto* route = routeAt(i + viasAhead)) Impl::prefetchVias(*route);
    }
    if (const auto* route = routeAt(i)) visit(items[i], *route);
  }
}

}  // namespace Rix
