#pragma once

// The configured static routes.

#include <compare>
#include <optional>
#include <vector>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/Prefix.h"
#include "platform/routing/ConfigTag.h"
#include "platform/routing/RouteType.h"
#include "platform/routing/Via.h"

namespace Routing::Rib {

// The RIBs in which a next hop is resolved, first choice first. The default value is no profile.
struct ResolutionRibProfileConfig {
  std::vector<Fenwa::String> ribs;

  Fenwa::String stringValue() const { return fmt::to_string(fmt::join(ribs, " ")); }
  bool operator==(const ResolutionRibProfileConfig&) const = default;
  // False for the profile that means none.
  explicit operator bool() const { return *this != ResolutionRibProfileConfig(); }
};

}  // namespace Routing::Rib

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

struct RouteAttributes {
  std::vector<U32> communities;

  bool operator==(const RouteAttributes&) const = default;
};

struct RouteViaAttr {
  RouteMetric metric = 0;
  U32 weight = 0;

  bool operator==(const RouteViaAttr&) const = default;
};

struct Route : Fenwa::Node {
  Route(const RouteKey& routeKey, RouteType type) : key(routeKey), routeType(type) {}

  const RouteKey key;
  RouteType routeType;
  bool dynamic = false;  // put there by an agent, and so no part of the configuration
  U32 tag = 0;
  ConfigTag::ConfigTagId commandTagId = ConfigTag::noTag;
  std::optional<RouteAttributes> routeAttributes;
  L3::VrfName leakToVrf;
  bool ribBypass = false;

  Fenwa::String dropNextHopName;

  Fenwa::String nexthopGroupName;
  RouteMetric nexthopGroupMetric = 0;
  U32 nexthopGroupWeight = 0;

  Kel::OrderedMap<Via, RouteViaAttr> via;
  Kel::OrderedMap<Via, Fenwa::String> viaNextHopName;
  Kel::OrderedMap<Via, Rib::ResolutionRibProfileConfig> viaResRibProfileConfig;
  Kel::OrderedSet<Via> bfdTracked;
};

struct RouteList : Fenwa::Node {
  Kel::HashMap<RouteKey, Fenwa::Ptr<Route>> route;

  // Puts a new route of that kind under `key`.
  Fenwa::Ptr<Route> routeIs(const RouteKey& key, RouteType type) {
    return route[key] = Fenwa::make<Route>(key, type);
  }
  void routeDel(const RouteKey& key) { route.erase(key); }
};

// The routes of one source.
struct RouteInput : RouteList {
  explicit RouteInput(Fenwa::String source) : name(std::move(source)) {}

  const Fenwa::String name;
};

struct RouteKeySet : Fenwa::Node {
  Kel::OrderedSet<RouteKey> routeKeySet;
};

// The routes of the input `name` that carry each command tag. A key may outlive its route.
struct RouteListTaggedConfig : Fenwa::Node {
  static constexpr std::size_t maxNameLength = 100;

  explicit RouteListTaggedConfig(Fenwa::String input) : name(std::move(input)) {}

  // An input whose name is too long to be tagged raises the range exception.
  bool appliesTo(const RouteInput& input) const {
    Kel::checkMaxLength(maxNameLength, input.name);
    return input.name == name;
  }

  const Fenwa::String name;
  Kel::HashMap<Fenwa::String, Fenwa::Ptr<RouteKeySet>> tagToRouteKeySet;
};

}  // namespace Routing
