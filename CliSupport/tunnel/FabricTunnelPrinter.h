#pragma once

#include "CliSupport/tunnel/TunnelPrinting.h"
#include "platform/tunnel/CachedTunVia.h"

namespace Rix {

// Where a VOQ fabric tunnel leads, and its rewrite index: the rest of a line that the caller has
// begun, and one entry of the open JSON list.
void printDsfTunnelInfo(const RouteSorterCommon& sorter, RendererV2& out,
                        const Tunnel::CliSupport::CachedTunVia& tunVia);

}  // namespace Rix
