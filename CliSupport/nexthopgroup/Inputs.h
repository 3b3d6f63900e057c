#pragma once

// Short names for the state that the nexthop-group commands are handed.

#include "platform/nexthopgroup/Config.h"
#include "platform/nexthopgroup/HardwareStatus.h"
#include "platform/nexthopgroup/UdpPorts.h"
#include "platform/routing/HardwareStatus.h"
#include "platform/routing/NexthopGroupEntryStatus.h"

namespace Rix {

using Routing::Hardware::NexthopGroupAdj;
using Routing::Hardware::NexthopGroupVia;
using Routing::Hardware::NexthopGroupVrfStatus;
using Routing::NexthopGroup::NexthopGroupConfigEntry;
using Routing::NexthopGroup::NexthopGroupId;
using Routing::NexthopGroup::NexthopGroupType;
using Routing::NexthopGroup::TunnelPayloadTypeHelper;

using NhgConfigPtr = Fenwa::Ptr<const Routing::NexthopGroup::Config>;
using NhgConfigEntryPtr = Fenwa::Ptr<const NexthopGroupConfigEntry>;
using NhgEntryStatusPtr = Fenwa::Ptr<const NexthopGroup::EntryStatus>;
using NhgHwStatusPtr = Fenwa::Ptr<const Routing::Hardware::NexthopGroupStatus>;
using RoutingHwStatusPtr = Fenwa::Ptr<const Routing::Hardware::Status>;
using CmClientStatusPtr = Fenwa::Ptr<const ConnectivityMonitor::StatusDir>;
using UdpDstPortConfigPtr = Fenwa::Ptr<const L3::Tunnel::UdpDestinationPortConfig>;

// What the hardware has programmed in a VRF; null for one that it does not know.
inline const NexthopGroupVrfStatus* findVrfStatus(const NhgHwStatusPtr& nhgHwStatus,
                                                  const L3::VrfName& vrfName) {
  return Kel::find(Kel::required(nhgHwStatus, "nhgHwStatus").vrfStatus, vrfName);
}

}  // namespace Rix
