/*
 * Gives templates one parameter that selects a whole family: `Ipv4` and `Ipv6` define the same
 * names, so addresses, routes and statuses cannot be mixed by accident. A name added to one is
 * needed in the other before shared code can use it.
 */
#pragma once

// The types in which the two address families differ, for code that serves both.

#include "platform/routing/Fib.h"
#include "platform/routing/HardwareStatus.h"
#include "platform/routing/IpStatus.h"

namespace Routing {

struct Ipv4 {
  static constexpr bool isIpv4 = true;
  static constexpr Lanx::AddressFamily af = Lanx::AddressFamily::ipv4;
  using Addr = Lanx::IpAddr;
  using Prefix = Lanx::Prefix;
  using AddrWithMask = Lanx::IpAddrWithMask;
  using RouteType = Routing::Fib::RouteType;
  using Route = Kyto::Fib::Route;
  using RouteStatus = Kyto::Fib::RouteStatus;
  using UnprogrammedRouteStatus = Kyto::Fib::UnprogrammedRouteStatus;
  using HardwareStatus = Routing::Hardware::Status;
  using IpStatus = Ip::Status;
};

// The statuses behind the shared names differ: `maxEcmp` exists only in the IPv4 hardware status,
// so shared code must reach it under `if constexpr (isIpv4)`.
struct Ipv6 {
  static constexpr bool isIpv4 = false;
  static constexpr Lanx::AddressFamily af = Lanx::AddressFamily::ipv6;
  using Addr = Lanx::Ip6Addr;
  using Prefix = Lanx::Ip6Prefix;
  using AddrWithMask = Lanx::Ip6AddrWithMask;
  using RouteType = Routing6::Fib::RouteType;
  using Route = Kyto::Fib6::Route;
  using RouteStatus = Kyto::Fib6::RouteStatus;
  using UnprogrammedRouteStatus = Kyto::Fib6::UnprogrammedRouteStatus;
  using HardwareStatus = Routing6::Hardware::Status;
  using IpStatus = Ip6::Status;
};

}  // namespace Routing
