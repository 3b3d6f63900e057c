#pragma once

#include "CliSupport/render/RoutePrinter.h"

namespace Rix {

// Writes "defaultRouteState" and opens "routes", which it returns. IPv4 also writes the "Gateway of
// last resort" block, and then takes the default route out of the snapshot; IPv6 leaves it among
// the other routes.
template <class Family>
RendererV2::Scope printDefaultRoute(BasicRouteSorter<Family>& sorter, RendererV2& out,
                                    RoutePrinter<Family>& printer);

}  // namespace Rix
