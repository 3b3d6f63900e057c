#pragma once

// What each protocol publishes about its own tunnels. Their next hops are in the tunnel FIB.

#include <optional>
#include <vector>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/Prefix.h"
#include "platform/net/TunnelId.h"
#include "platform/tables/Table.h"

namespace Tunnel::TunnelTable {

struct TunnelTableEntry {
  static constexpr std::size_t maxTeps = 16;
  static constexpr std::size_t maxBgpLuVias = 600;

  TunnelId tunnelId;
  // The endpoints that the tunnel reaches; it is known by the first.
  std::vector<Lanx::IpGenPrefix> teps;
  std::optional<U32> metric;
  U32 viaCount = 0;

  Lanx::IpGenPrefix tep() const { return teps.empty() ? Lanx::IpGenPrefix() : teps.front(); }

  // Raises the array range error for a record that shared memory could not hold.
  void checkBounds() const {
    Kel::checkArrayBound(maxTeps, teps.size());
    if (tunnelId.tunnelType() == TunnelType::bgpLuTunnel)
      Kel::checkArrayBound(maxBgpLuVias, viaCount);
  }

  TunnelId key() const { return tunnelId; }
};

struct ProtocolTunnelTable : Fenwa::Node {
  Kyto::Table<TunnelId, TunnelTableEntry> entry;
};

struct IsisSrTunnelTable : ProtocolTunnelTable {};
struct StaticTunnelTable : ProtocolTunnelTable {};
struct LdpTunnelTable : ProtocolTunnelTable {};
struct BgpLuTunnelTable : ProtocolTunnelTable {};
struct NexthopGroupTunnelTable : ProtocolTunnelTable {};
struct RsvpLerTunnelTable : ProtocolTunnelTable {};
struct IsisFlexAlgoTunnelTable : ProtocolTunnelTable {};
struct Srv6TransportTunnelTable : ProtocolTunnelTable {};
struct OspfSrTunnelTable : ProtocolTunnelTable {};
struct Srv6IgpTunnelTable : ProtocolTunnelTable {};

struct TunnelNameStatus {
  Kel::HashMap<TunnelId, Fenwa::String> tunnelIdToName;
};

// The names that protocols have given to their tunnels.
struct ProtocolTunnelNameStatus : Fenwa::Node {
  Kel::HashMap<TunnelType, TunnelNameStatus> localTunnelNameStatus;
};

struct ColoredTunnelEndpoint {
  Lanx::IpGenPrefix endpoint;
  U32 color = 0;

  auto operator<=>(const ColoredTunnelEndpoint&) const = default;
};

}  // namespace Tunnel::TunnelTable
