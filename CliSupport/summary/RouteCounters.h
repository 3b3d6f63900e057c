#pragma once

#include <array>

#include "CliSupport/summary/RouteSummary.h"

namespace Rix {

// What one pass counts into, so that a route costs neither a map update nor an allocation.
template <class Family>
struct BaseRouteCounters {
  using RouteType = typename Family::RouteType;

  static constexpr U32 maxType = Kel::enumValue(RouteType::reserved);
  static constexpr U32 maxLength = Family::Addr::maxLen;

  // Other agents publish the routes, so this is to be asked before one is counted.
  static constexpr bool canCount(RouteType routeType, U32 length) {
    return Kel::enumValue(routeType) <= maxType && length <= maxLength;
  }

  // Counts one route by its type, by its length and in the total.
  void incrementRoute(RouteType routeType, U32 length);
  // Counts one route in the subtotal of its protocol, if that has one.
  void incrementProtocolTotal(RouteType routeType);

  // Adds the counts that are not zero to the summary's results.
  void apply(BasicRouteSummary<Family>& summary) const;

  std::array<U32, maxType + 1> countByType{};
  std::array<U32, maxLength + 1> countByLength{};
  U32 total = 0;
  U32 staticPersistent = 0;
  U32 staticNonPersistent = 0;
  U32 bgpTotal = 0;
  U32 ospfTotal = 0;
  U32 ospfv3Total = 0;
  U32 isisTotal = 0;
};

using Route4Counters = BaseRouteCounters<Routing::Ipv4>;
using Route6Counters = BaseRouteCounters<Routing::Ipv6>;

extern template struct BaseRouteCounters<Routing::Ipv4>;
extern template struct BaseRouteCounters<Routing::Ipv6>;

}  // namespace Rix
