#pragma once

// The configured static routes.

#include <compare>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/Prefix.h"
#include "platform/routing/RouteType.h"

namespace Routing {

inline constexpr RoutePreference defaultStaticPreference = 1;

// All keys of one prefix are adjacent in this order.
struct RouteKey {
  Lanx::IpGenPrefix prefix;
  RoutePreference preference = defaultStaticPreference;

  auto operator<=>(const RouteKey&) const = default;
  friend std::size_t hash_value(const RouteKey& key) {
    return boost::hash_value(std::pair(key.prefix, key.preference));
  }
};

struct Route : Fenwa::Node {
  Route(const RouteKey& routeKey, RouteType type) : key(routeKey), routeType(type) {}

  const RouteKey key;
  RouteType routeType;
};

struct RouteList : Fenwa::Node {
  Kel::HashMap<RouteKey, Fenwa::Ptr<Route>> route;

  // Puts a new route of that kind under `key`.
  Fenwa::Ptr<Route> routeIs(const RouteKey& key, RouteType type) {
    return route[key] = Fenwa::make<Route>(key, type);
  }
  void routeDel(const RouteKey& key) { route.erase(key); }
};

}  // namespace Routing
