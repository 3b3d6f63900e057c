#pragma once

// The walks that fill a sorter's `sortedRoute`. They add and never remove.

#include "CliSupport/core/RouteSorter.h"

namespace Rix {

// Enters the accepted routes of the FIB, and those of the route cache that the FIB lacks: all of
// them, those that the command's prefix covers, or its longest match. Only the first of these
// yields.
template <class Family>
void filterPrefixes(BasicRouteSorter<Family>& sorter);

// Enters the host routes of the route cache, the FIB and the attached hosts, without asking whether
// they are accepted.
template <class Family>
void filterHostPrefixes(BasicRouteSorter<Family>& sorter);

}  // namespace Rix
