#pragma once

// Fills a sorter's FEC cache.

#include <vector>

#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {

// A stack of next-level FECs that are still to be copied.
using PendingFecs = std::vector<FecId>;

// Caches a FEC and every FEC below it. One that is cached already is not read again, and one that
// the table lacks is cached without vias.
void copyAdjacency(RouteSorterCommon& sorter, FecId fecId);

// Caches `fec` under `fecId`, replacing what is there, and pushes its uncached next-level FECs. A
// route-cache FEC is built from the RIB-bypass sources instead, if there are any.
void cachedFecIs(RouteSorterCommon& sorter, FecId fecId, const Kyto::FibGen::Fec& fec,
                 PendingFecs& pending);

}  // namespace Rix
