#pragma once

#include <string_view>

#include "platform/base/Enum.h"
#include "platform/base/Types.h"

namespace Routing {

using Kel::stringValue;

// The kind of a configured route.
enum class RouteType : U8 { forward, drop, nexthopGroup, l2nexthopgroup, routeCacheConnected };

using RoutePreference = U8;
using RouteMetric = U32;

enum class RoutePriority : U8 { undefined, low, medium, high };

inline Fenwa::String toStrep(RoutePriority priority) {
  return stringValue(priority);
}

// The code of the route table's legend.
inline std::string_view toStrepShort(RoutePriority priority) {
  switch (priority) {
    case RoutePriority::low:
      return "PL";
    case RoutePriority::medium:
      return "PM";
    case RoutePriority::high:
      return "PH";
    default:
      return "";
  }
}

}  // namespace Routing

namespace Routing::Fib {

// Where a route of the IPv4 FIB came from.
enum class RouteType : U8 {
  invalid = 0,
  receive,
  receiveVirtual,
  receiveBcast,
  directedBcast,
  attached,
  staticConfig = 7,
  vcs,
  kernel,
  rip,
  connected,
  unclassified,
  bgpAggregate,
  ospfSummary,
  ospfIntraArea = 15,
  ospfInterArea,
  ospfExternal1,
  ospfExternal2,
  ospfNssaExternal1,
  ospfNssaExternal2,
  ibgp = 21,
  ibgpVpn,
  ebgp,
  ebgpVpn,
  bgpLocal,
  isisLevel1,
  isisLevel2,
  nexthopGroup,
  drop,
  ospfv3 = 30,
  ospfv3IntraArea,
  ospfv3InterArea,
  ospfv3External1,
  ospfv3External2,
  ospfv3NssaExternal1,
  ospfv3NssaExternal2,
  dhcp = 37,
  martian,
  dynamicPolicy,
  l2NexthopGroup = 41,
  routeCacheConnected,
  routeCacheForward,
  gribi,
  cbfLeaked,
  staticVyrSdk,
  reserved,
};

}  // namespace Routing::Fib

namespace Routing6::Fib {

// Where a route of the IPv6 FIB came from.
enum class RouteType : U8 {
  invalid = 0,
  receive,
  receiveVirtual,
  attached,
  staticConfig,
  kernel,
  rip,
  connected,
  unclassified,
  bgpAggregate,
  ospfSummary,
  ospfv3 = 11,
  ospfv3IntraArea,
  ospfv3InterArea,
  ospfv3External1,
  ospfv3External2,
  ospfv3NssaExternal1,
  ospfv3NssaExternal2,
  bgp = 18,
  ibgp,
  ibgpVpn,
  ebgp,
  ebgpVpn,
  bgpLocal,
  isisLevel1,
  isisLevel2,
  nexthopGroup = 26,
  drop,
  dhcp,
  martian,
  dynamicPolicy,
  l2NexthopGroup = 32,
  routeCacheConnected,
  routeCacheForward,
  gribi,
  cbfLeaked,
  staticVyrSdk,
  reserved,
};

}  // namespace Routing6::Fib
