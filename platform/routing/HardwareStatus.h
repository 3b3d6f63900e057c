#pragma once

#include <limits>

#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace Routing::Hardware {

// What the forwarding hardware can do, for one address family.
struct StatusGen : Fenwa::Node {
  // Either flag makes the route cache part of the route table.
  bool routeCacheEnabled = false;
  bool routeCacheFallbackEnabled = false;

  // With more than one, a VXLAN next hop shows which it uses.
  U8 maxVxlanInterfaces = 1;

  // The most that the weights of a FEC's entries may add up to.
  U32 maxUcmpWeight = std::numeric_limits<U32>::max();

  U32 maxNexthopGroupSize = 1024;
  bool nexthopGroupCountersSupported = false;

  // How many FECs a packet can pass through, and whether a nexthop group can lead into another.
  U8 maxFecLevels = 1;
  bool hierarchicalNexthopGroupSupported = false;
  // A second-level FEC is programmed under the id that tunnels use for it.
  bool tunnelPlatformFec = false;

  bool hierarchicalFecSupported() const { return maxFecLevels > 1; }
};

struct Status : StatusGen {
  // The most vias that one static route may hold; 0 for no limit.
  U32 maxEcmp = 0;
};

}  // namespace Routing::Hardware

namespace Routing6::Hardware {

struct Status : Routing::Hardware::StatusGen {};

}  // namespace Routing6::Hardware
