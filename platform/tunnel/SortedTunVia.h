#pragma once

// A tunnel's next hops in the order in which they are shown.

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/tunnel/TunnelFib.h"

namespace Tunnel::CliSupport {

// How many levels of tunnels and FECs within one another are followed.
inline constexpr unsigned maxNestingDepth = 16;

struct SortedTunViaSet;

struct SortedTunVia {
  Lanx::IpGenAddr nexthop;
  Lanx::IntfId intfId;
  TunnelTable::EncapId encapId;
  // The vias of the further tunnel that this one enters, where they have been read.
  Fenwa::Ptr<const SortedTunViaSet> nestedTunViaSet;
  // Where the encapsulation is found; never null.
  Fenwa::Ptr<const TunnelFib::UnifiedTunnelFibView> view;

  bool entersTunnel() const { return Lanx::DynamicTunnelIntfId::isDynamicTunnelIntfId(intfId); }

  // Each is empty when the encapsulation is of another type.
  Lanx::UnboundedMplsLabelOperation labelStack() const;
  Srv6::SegmentList segmentList() const;

  // By next hop, interface id, encapsulation type and then what the encapsulation does, which is
  // read for both sides through this via's view.
  bool operator<(const SortedTunVia& other) const;
  // Neither is less, and they share their nested set.
  bool operator==(const SortedTunVia& other) const;
};

struct SortedTunViaSet : Fenwa::Node {
  // The vias of a tunnel, with those of the tunnels below it down to `maxNestingDepth`. The set is
  // empty if there is no view or the view lacks the tunnel.
  static Fenwa::Ptr<SortedTunViaSet> SortedTunViaSetIs(
      TunnelTable::TunnelId tunnelId,
      const Fenwa::Ptr<const TunnelFib::UnifiedTunnelFibView>& view);

  std::size_t size() const { return via.size() + backupVia.size(); }

  Kel::OrderedSet<SortedTunVia> via;
  Kel::OrderedSet<SortedTunVia> backupVia;
};

}  // namespace Tunnel::CliSupport
