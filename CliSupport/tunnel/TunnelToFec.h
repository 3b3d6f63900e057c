#pragma once

#include "platform/net/FecId.h"
#include "platform/tunnel/SortedTunVia.h"

namespace Rix {

class RouteSorterCommon;

// The FEC that a tunnel's via leads to, under the id by which the FIB knows it.
Kyto::Fib::FecId originalFecId(Lanx::IntfId intfId);

// A tunnel's vias, with each primary via that leads to a FEC replaced by the primary next hops
// below that FEC, under its own encapsulation. Extends the FEC cache; never null.
Fenwa::Ptr<const Tunnel::CliSupport::SortedTunViaSet> resolveTunnelToFec(
    RouteSorterCommon& sorter, Tunnel::TunnelTable::TunnelId tunnelId);

}  // namespace Rix
