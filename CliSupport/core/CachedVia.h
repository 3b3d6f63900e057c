#pragma once

#include "platform/net/Prefix.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/Fec.h"
#include "platform/routing/NexthopGroupEntryStatus.h"
#include "platform/routing/Rib.h"

namespace Rix {

using Kyto::Fib::AdjType;
using Kyto::Fib::FecId;
using Kyto::Fib::ForwardingAction;
using Routing::NexthopGroup::NexthopGroupId;
using Tunnel::TunnelTable::TunnelId;
using Tunnel::TunnelTable::TunnelType;
using Vrf::VrfIdMap::VrfId;

// One next hop of a cached FEC.
class CachedVia {
  KEL_VALUE(CachedVia);
  CachedVia() = default;

  KEL_STATE(hop, Lanx::IpGenAddr);
  KEL_STATE(vrfId, VrfId);
  KEL_STATE(vrfName, L3::VrfName);
  KEL_STATE(intfId, Lanx::IntfId);
  KEL_STATE(viaWeight, Fenwa::String);
  KEL_STATE(viaLabel, Lanx::MplsLabel);
  KEL_STATE(viaIndex, U16);
  KEL_STATE(isBackup, bool);
  KEL_STATE(forwardingAction, ForwardingAction);

  // These three are carried in `intfId`, and read as none when it carries something else.
  TunnelId tunnelId() const;
  void tunnelIdIs(TunnelId id);
  FecId fecId() const;
  void fecIdIs(FecId id);
  VrfId forwardingVrf() const;
  void forwardingVrfIs(VrfId id);

  bool isForwardingVrfAction() const { return Kyto::Fib::isForwardingVrfAction(forwardingAction_); }

  // The display order of next hops, in which all primary vias come before the backups.
  bool operator<(const CachedVia& other) const;
};

// A via that hands the packet to another VRF.
class CachedFallbackVia {
  KEL_VALUE(CachedFallbackVia);
  CachedFallbackVia() = default;
  CachedFallbackVia(Routing::Rib::DecapActionType decapType, L3::VrfName vrfName)
      : decapType_(decapType), vrfName_(std::move(vrfName)) {}

  KEL_STATE(decapType, Routing::Rib::DecapActionType);
  KEL_STATE(vrfName, L3::VrfName);
};

// A via that is a nexthop group.
class CachedNhgVia {
  KEL_VALUE(CachedNhgVia);
  CachedNhgVia() = default;
  CachedNhgVia(NexthopGroupId nhgId, Fenwa::String nhgName)
      : nhgId_(nhgId), nhgName_(std::move(nhgName)) {}

  KEL_STATE(nhgId, NexthopGroupId, Routing::NexthopGroup::noNexthopGroupId);
  KEL_STATE(nhgName, Fenwa::String);
};

// Whether the via leads into a tunnel that is resolved through the tunnel tables.
bool isValidDynamicTunnel(const CachedVia& via);

// Whether a tunnel of this type is shown even when it has no via.
bool shouldOutputForMissingVia(TunnelType type);

NexthopGroupId nexthopGroupIdFromIntfId(Lanx::IntfId intfId);

// Whether a via with this next-hop text is shown as directly connected: it has the zero address, or
// the address of the host route itself.
bool isDirectlyConnected(const Lanx::IpGenPrefix& prefix, std::string_view nexthop);

}  // namespace Rix
