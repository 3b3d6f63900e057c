#pragma once

// Building the display record of a tunnel.

#include "platform/tunnel/CachedTunVia.h"

namespace Rix {

class RouteSorterCommon;

// The record of a tunnel, with its name and without next hops.
Tunnel::CliSupport::CachedTunVia makeCachedTunViaWithAttrs(const RouteSorterCommon& sorter,
                                                           Tunnel::TunnelTable::TunnelId tunnelId,
                                                           Fenwa::String endpoint = {},
                                                           Fenwa::String algorithm = {},
                                                           std::optional<U32> metric = {});

// What the line of `via`, a next hop of that tunnel, shows.
Tunnel::CliSupport::CachedTunViaEntry describeTunnelVia(
    RouteSorterCommon& sorter, Tunnel::TunnelTable::TunnelId tunnelId,
    const Tunnel::CliSupport::SortedTunVia& via);

// Appends `via` to the record. If it enters a further tunnel it keeps that tunnel's vias or, under
// `flattenTunnelOverTunnel`, gives way to them.
void updateCachedTunVia(RouteSorterCommon& sorter, Tunnel::CliSupport::CachedTunVia& record,
                        const Tunnel::CliSupport::SortedTunVia& via);

}  // namespace Rix
