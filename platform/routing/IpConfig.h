#pragma once

// The addresses that are configured on the interfaces, and the VRFs' route distinguishers.

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/IntfId.h"
#include "platform/net/Prefix.h"
#include "platform/net/RouteDistinguisher.h"
#include "platform/routing/Vrf.h"

namespace Ip {

// An address that is not set is 0.0.0.0/0.
struct IpIntfConfig {
  L3::VrfName vrf;
  Lanx::IpAddrWithMask addrWithMask;
  Kel::OrderedSet<Lanx::IpAddrWithMask> secondaryWithMask;
  Lanx::IpAddrWithMask virtualAddrWithMask;
  Kel::OrderedSet<Lanx::IpAddrWithMask> virtualSecondaryWithMask;
};

struct Config : Fenwa::Node {
  Kel::OrderedMap<Lanx::IntfId, IpIntfConfig> ipIntfConfig;
};

// The route distinguishers that one agent gives to VRFs.
struct RouteDistinguisherInput : Fenwa::Node {
  Kel::OrderedMap<L3::VrfName, Lanx::RouteDistinguisher> routeDistinguisher;
};

}  // namespace Ip

namespace Ip6 {

struct IntfConfig {
  L3::VrfName vrf;
  Kel::OrderedSet<Lanx::Ip6AddrWithMask> addr;
  Kel::OrderedSet<Lanx::Ip6AddrWithMask> virtualAddr;
};

struct Config : Fenwa::Node {
  Kel::OrderedMap<Lanx::IntfId, IntfConfig> intf;
};

}  // namespace Ip6
