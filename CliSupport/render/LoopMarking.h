#pragma once

#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {

// Sets `loopingHfec` as following every chain of references from a route's FEC down to the depth
// limit would: on a FEC that refers to one on its chain, and on a FEC that refers to a marked one.
void markLoops(const RouteSorterCommon& sorter, CachedFec& routeFec);

}  // namespace Rix
