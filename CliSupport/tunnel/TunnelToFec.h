#pragma once

#include "platform/tunnel/SortedTunVia.h"

namespace Rix {

class RouteSorterCommon;

// A tunnel's vias, with each primary via that leads to a FEC replaced by the primary next hops
// below that FEC, under its own encapsulation. Extends the FEC cache; never null.
Fenwa::Ptr<const Tunnel::CliSupport::SortedTunViaSet> resolveTunnelToFec(
    RouteSorterCommon& sorter, Tunnel::TunnelTable::TunnelId tunnelId);

}  // namespace Rix
