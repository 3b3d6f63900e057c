#pragma once

// Fragments that several route and via lines share. Each begins with its own separator, and adds
// its members to the open JSON object.

#include <string_view>

#include "CliSupport/core/RenderCommand.h"
#include "platform/net/EthAddr.h"
#include "platform/net/IntfId.h"
#include "platform/net/IpAddr.h"
#include "platform/routing/RouteType.h"
#include "platform/routing/Vrf.h"
#include "platform/tunnel/EvpnVxlanTunnelTable.h"

namespace Rix {

inline constexpr std::string_view multipleSourceVrfsName = "multiple source VRFs";

// A new line that begins with "via".
void startViaLine(RendererV2& out, unsigned indent);

void printNexthopGroup(RendererV2& out, std::string_view name, U32 id);

void printEgressVrf(RendererV2& out, const L3::VrfName& vrfName);
void printSourceVrf(RendererV2& out, const L3::VrfName& vrfName);

// Nothing for an empty name.
inline void maybePrintEgressVrf(RendererV2& out, const L3::VrfName& vrfName) {
  if (!vrfName.empty()) printEgressVrf(out, vrfName);
}

// The interface if it is to be shown, else the unset id.
inline Lanx::IntfId maybeGetVxlanLocalIntf(Lanx::IntfId intfId, bool show) {
  return show ? intfId : Lanx::IntfId();
}

// An unset `localIntf` is left out.
void printVxlanEntry(RendererV2& out, const Lanx::IpGenAddr& vtepAddr, U32 vni,
                     Lanx::EthAddr routerMac, Lanx::IntfId localIntf);
void printVxlanEntry(RendererV2& out, const Tunnel::TunnelTable::EvpnVxlanTunnelEntry& entry,
                     bool showLocalIntf);

// With `detail`, the codes for the route's priority and for a route whose FEC loops.
void maybeAddRoutePriorityAndLoopStatus(RendererV2& out, Routing::RoutePriority priority,
                                        bool loops, bool detail);

}  // namespace Rix
