#pragma once

// The addresses that are active on the interfaces.

#include <vector>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/IntfId.h"
#include "platform/net/Prefix.h"
#include "platform/routing/Vrf.h"

namespace L3 {

// The VRF of an interface. The default value names none.
struct IntfVrf {
  VrfName name;
  Vrf::VrfIdMap::VrfId id;
};

}  // namespace L3

namespace Ip {

struct IpIntfStatus {
  L3::IntfVrf vrf;
  Lanx::IpAddrWithMask activeAddrWithMask;
  std::vector<Lanx::IpAddrWithMask> activeSecondaryWithMask;
};

struct Status : Fenwa::Node {
  Kel::OrderedMap<Lanx::IntfId, IpIntfStatus> intf;
};

}  // namespace Ip

namespace Ip6 {

struct IntfStatus {
  L3::IntfVrf vrf;
  std::vector<Lanx::Ip6AddrWithMask> addr;
};

struct Status : Fenwa::Node {
  Kel::OrderedMap<Lanx::IntfId, IntfStatus> intf;
};

}  // namespace Ip6
