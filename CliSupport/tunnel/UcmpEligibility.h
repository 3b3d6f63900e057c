#pragma once

// Whether the next hops of a segment-routing tunnel share its traffic unequally. Both tests are
// false for a tunnel of another type, and while the toggle "UcmpEligibleMpls" is off.

#include "platform/net/TunnelId.h"

namespace Rix {

class RouteSorterCommon;

// For an IS-IS segment-routing tunnel.
bool getUcmpEligibleSr(const RouteSorterCommon& sorter, Tunnel::TunnelTable::TunnelId tunnelId);

// For a segment-list tunnel of an SR-TE policy.
bool checkUcmpEligibleSrTe(const RouteSorterCommon& sorter, Tunnel::TunnelTable::TunnelId tunnelId);

}  // namespace Rix
