#pragma once

// What stands above and below the routes, in the route table and the host-route table alike.

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/core/RouteSorter.h"

namespace Rix {

// Whether all routes of the sorter's VRF and family are programmed there.
struct Programmed {
  bool inHardware = true;
  bool inKernel = true;
};

template <class Family>
bool allProgrammedInHardware(const BasicRouteSorter<Family>& sorter) {
  const auto& unprogrammed = sorter.unprogrammedRouteStatus();
  return !unprogrammed || unprogrammed->countByVrf.lookup(sorter.vrfId()).count == 0;
}

// The warnings in text; in JSON, "routingDisabled" and "allRoutesProgrammedHardware".
void printRoutingState(const RouteSorterCommon& sorter, RendererV2& out, Programmed programmed);

// The closing empty line and, if the command asks for them, the timing lines.
void printFooter(const RouteSorterCommon& sorter, RendererV2& out, double printingStart);

}  // namespace Rix
