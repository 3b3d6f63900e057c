#pragma once

// One entry of the route table, in either of its two layouts.

#include "CliSupport/core/RouteTypeVocabulary.h"
#include "CliSupport/render/NextHops.h"
#include "CliSupport/render/ViaLines.h"

namespace Rix {

// All that an entry shows.
struct RouteEntry {
  const Lanx::IpGenPrefix& prefix;
  const RouteTypeStrings& type;
  bool isRouteCacheConnected;
  bool hardwareProgrammed;
  bool kernelProgrammed;
  const L3::VrfName* srcVrf;  // null unless the route was leaked
  Routing::RoutePreference preference;
  Routing::RouteMetric metric;
  Routing::RoutePriority priority;
  const NextHops& hops;
};

// Writes the entry as a member of the open object, and returns true. Without `detail`, the IPv4
// layout leaves out a route that has nothing to show but an unresolved address, and returns false.
bool printFormatRoute(ViaPrinter& printer, Layout layout, const RouteEntry& route);

}  // namespace Rix
