#pragma once

// Filling a cached FEC's display maps for its vias over dynamic tunnels. Both operations read the
// tunnel tables afresh and allocate, so they belong to the FEC and not to each of its routes.

#include "platform/base/Types.h"

namespace Rix {

class CachedFec;
class CachedVia;
class RouteSorterCommon;

// Fills position `index` for `via`: its own attributes, the tunnel's record and, if the tunnel FIB
// holds the tunnel, its backup record and any SR-TE policies. Leaves `numEntries` to the caller,
// and may extend the FEC cache.
void updateTunSortedViaHierarchyEntry(CachedFec& fec, RouteSorterCommon& sorter,
                                      const CachedVia& via, U16 index);

// Flattens the FEC: its tunnels' primary next hops become its own entries, from position 0, and
// `numEntries` counts them. They correspond to no via of its via set. Each via's weight is shared
// among its tunnel's next hops, up to the hardware's limit.
void updateTunSortedVia(CachedFec& fec, RouteSorterCommon& sorter);

}  // namespace Rix
