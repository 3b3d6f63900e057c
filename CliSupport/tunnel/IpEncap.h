#pragma once

#include "platform/tunnel/CachedTunVia.h"

namespace Rix {

class RouteSorterCommon;

// The IP encapsulation of the tunnel's first via. The record is empty for a tunnel that the tunnel
// FIB lacks, that has no via, or whose encapsulation is of another kind.
Tunnel::CliSupport::CachedIpTunnelInfo lookupTunnelIpEncap(const RouteSorterCommon& sorter,
                                                           Tunnel::TunnelTable::TunnelId tunnelId);

}  // namespace Rix
