#pragma once

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/core/RouteSorter.h"

namespace Rix {

// The table of a sorter that was built with `host`: all of it but the VRF line.
template <class Family>
void formatHostRouteOutput(BasicRouteSorter<Family>& sorter, RendererV2& out);

}  // namespace Rix
