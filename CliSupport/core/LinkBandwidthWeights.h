#pragma once

#include "CliSupport/core/CachedFec.h"
#include "platform/routing/Ucmp.h"

namespace Rix {

// Gives the vias weights in the ratio of their links' bandwidth. Only the links of vias without a
// weight are weighed, and if that leaves any via without one, the FEC shows no weights at all.
void assignLinkBandwidthWeights(const Routing::Ucmp::LinkBwWeightCalculator& calculator,
                                CachedFec& fec);

}  // namespace Rix
