#pragma once

// The two numbers of "Displaying 7 of 10 IPv6 routing table entries". IPv4 has no such line.

#include "CliSupport/core/RouteSorter.h"

namespace Rix {

// How many of the snapshot's routes count as not shown.
U32 getFilteredRoutesCount(const Route6Sorter& sorter);

// The routes of the FIB, and those of the VRF's route cache that the FIB lacks.
std::size_t tableSize(const Route6Sorter& sorter);

}  // namespace Rix
