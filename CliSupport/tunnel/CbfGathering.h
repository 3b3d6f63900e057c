#pragma once

#include "CliSupport/tunnel/CbfInfo.h"

namespace Rix {

class CachedFec;
class RouteSorterCommon;

// The overrides of a route over `fec`, with their tunnels resolved, which may extend the FEC cache.
// A FEC without overrides costs one lookup and no allocation.
CbfOverrideInfo copyCbfOverrideInfo(RouteSorterCommon& sorter, const CachedFec& fec);

}  // namespace Rix
