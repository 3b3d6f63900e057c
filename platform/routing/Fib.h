#pragma once

// The FIB's route tables, one for each VRF and address family.

#include "platform/base/Node.h"
#include "platform/net/FecId.h"
#include "platform/net/Prefix.h"
#include "platform/routing/RouteType.h"
#include "platform/routing/Vrf.h"
#include "platform/tables/Table.h"

namespace Kyto {

// A snapshot holds a million of these; the fields are in the order that packs an IPv4 route best.
template <class Prefix, class RouteType>
struct BasicRoute {
  static constexpr std::string_view typeName =
      std::same_as<Prefix, Lanx::Prefix> ? "Kyto::Fib::Route" : "Kyto::Fib6::Route";

  Prefix prefix;
  RouteType routeType = RouteType::invalid;
  Routing::RoutePreference preference = 0;
  Routing::RoutePriority priority = Routing::RoutePriority::undefined;
  Routing::RouteMetric metric = 0;
  Vrf::VrfIdMap::VrfId srcVrfId;  // set on a leaked route
  Fib::FecId fecId;

  const Prefix& key() const { return prefix; }
  bool operator==(const BasicRoute&) const = default;
};

template <class Prefix>
struct BasicUnprogrammedRouteKey {
  Vrf::VrfIdMap::VrfId vrfId;
  Prefix prefix;

  bool operator==(const BasicUnprogrammedRouteKey&) const = default;
  friend std::size_t hash_value(const BasicUnprogrammedRouteKey& key) {
    return boost::hash_value(std::pair(key.vrfId, key.prefix));
  }
};

// The presence of a record is all that it says.
struct HardwareRefusal {};

struct UnprogrammedRouteCount {
  U32 count = 0;
};

// The routes that the hardware has refused, of all VRFs.
template <class Prefix>
struct BasicUnprogrammedRouteStatus : Fenwa::Node {
  Table<BasicUnprogrammedRouteKey<Prefix>, HardwareRefusal> route;
  Table<Vrf::VrfIdMap::VrfId, UnprogrammedRouteCount> countByVrf;
};

// The entities are types, not aliases, because the registry lists them by these names.
namespace Fib {

using Route = BasicRoute<Lanx::Prefix, Routing::Fib::RouteType>;

struct RouteStatus : Fenwa::Node {
  Table<Lanx::Prefix, Route> route;
};

struct UnprogrammedRouteStatus : BasicUnprogrammedRouteStatus<Lanx::Prefix> {};

}  // namespace Fib

namespace Fib6 {

using Route = BasicRoute<Lanx::Ip6Prefix, Routing6::Fib::RouteType>;

struct RouteStatus : Fenwa::Node {
  Table<Lanx::Ip6Prefix, Route> route;
};

struct UnprogrammedRouteStatus : BasicUnprogrammedRouteStatus<Lanx::Ip6Prefix> {};

}  // namespace Fib6
}  // namespace Kyto
