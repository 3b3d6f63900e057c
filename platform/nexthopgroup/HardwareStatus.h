#pragma once

// Nexthop groups as the hardware has programmed them.

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/EthAddr.h"
#include "platform/net/FecId.h"
#include "platform/net/Prefix.h"
#include "platform/nexthopgroup/Counters.h"
#include "platform/routing/Vrf.h"

namespace Routing::Hardware {

// How one entry was resolved. The default value is no via.
struct NexthopGroupVia {
  Lanx::IpGenPrefix route;
  Lanx::IpGenAddr nexthop;
  Lanx::IntfId l3Intf;
  U32 vlanId = 0;
  Lanx::IntfId l2Intf;
  Lanx::EthAddr macAddr;
  FlexCounters::CounterIndex counterIndex = FlexCounters::noCounter;
  Kyto::Fib::FecId nextLevelFecId;
  U64 sbfdSessionTunnelId = 0;
  bool active = false;

  bool operator==(const NexthopGroupVia&) const = default;
};

struct NexthopGroupAdj {
  // A status flag: the group is being reprogrammed, and its vias say nothing meanwhile.
  static constexpr U8 viasStale = 2;

  // By entry index.
  Kel::SmallMap<U32, NexthopGroupVia> via;
  Kel::SmallMap<U32, NexthopGroupVia> backupVia;

  U32 numProgrammedTunnels = 0;
  U32 numProgrammedBackupTunnels = 0;
  Lanx::IpGenAddr sourceIp;  // as taken from the source interface
  U8 statusFlags = 0;
  bool forwards = true;  // false for a group that is programmed as drop
};

struct NexthopGroupVrfStatus {
  Kel::HashSet<NexthopGroup::NexthopGroupId> programmed;
  Kel::OrderedMap<NexthopGroup::NexthopGroupId, NexthopGroupAdj> adjacency;

  bool nhgProgrammed(NexthopGroup::NexthopGroupId id) const { return programmed.contains(id); }
};

struct NexthopGroupStatus : Fenwa::Node {
  Kel::OrderedMap<L3::VrfName, NexthopGroupVrfStatus> vrfStatus;
};

}  // namespace Routing::Hardware
