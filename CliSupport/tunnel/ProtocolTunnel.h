#pragma once

// What a tunnel's own protocol knows of it.

#include <optional>

#include "platform/tunnel/ProtocolTunnelTables.h"

namespace Rix {

class RouteSorterCommon;

// The entry in the table of the tunnel's type, if there is such a table and it holds one.
std::optional<Tunnel::TunnelTable::TunnelTableEntry> protocolTunnelEntry(
    const RouteSorterCommon& sorter, Tunnel::TunnelTable::TunnelId tunnelId);

// Whether the tunnel is of a type that can serve a colored endpoint. Only these have a metric.
inline bool isColoredTunnel(Tunnel::TunnelTable::TunnelId tunnelId) {
  return tunnelId.hasAlgorithm() ||
         tunnelId.tunnelType() == Tunnel::TunnelTable::TunnelType::rsvpLerTunnel;
}

// Empty for a tunnel without an algorithm. A standard algorithm shows as its number on an SRv6
// tunnel, and raises the range exception on a flexible-algorithm tunnel.
Fenwa::String algorithmName(const RouteSorterCommon& sorter,
                            Tunnel::TunnelTable::TunnelId tunnelId);

}  // namespace Rix
