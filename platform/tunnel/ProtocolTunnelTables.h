#pragma once

#include "platform/base/Node.h"

namespace Tunnel::TunnelTable {

struct IsisSrTunnelTable : Fenwa::Node {};
struct StaticTunnelTable : Fenwa::Node {};
struct LdpTunnelTable : Fenwa::Node {};
struct BgpLuTunnelTable : Fenwa::Node {};
struct NexthopGroupTunnelTable : Fenwa::Node {};
struct RsvpLerTunnelTable : Fenwa::Node {};
struct IsisFlexAlgoTunnelTable : Fenwa::Node {};
struct Srv6TransportTunnelTable : Fenwa::Node {};
struct OspfSrTunnelTable : Fenwa::Node {};
struct Srv6IgpTunnelTable : Fenwa::Node {};

struct ProtocolTunnelNameStatus : Fenwa::Node {};

}  // namespace Tunnel::TunnelTable
