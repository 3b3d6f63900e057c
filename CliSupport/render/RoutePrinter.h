#pragma once

#include "CliSupport/core/RouteSorter.h"
#include "CliSupport/render/NextHops.h"
#include "CliSupport/render/RouteLine.h"

namespace Rix {

// Prints the routes of one table, and remembers for the next route what it found out for the last.
template <class Family>
class RoutePrinter {
public:
  using Route = typename Family::Route;

  // The layout is the sorter's, although printing may yet cache a FEC with an IPv6 next hop.
  RoutePrinter(BasicRouteSorter<Family>& sorter, RendererV2& out);

  // Returns whether the route has an entry.
  bool printRoute(const Route& route);

private:
  bool isShown(const Route& route) const;
  Lanx::IntfId interfaceOf(const Route& route) const;
  bool isHardwareProgrammed(const Route& route) const;
  // Null for a route that was not leaked.
  const L3::VrfName* sourceVrfOf(const Route& route);

  BasicRouteSorter<Family>& sorter_;
  RendererV2& out_;
  const Layout layout_;
  ViaPrinter viaPrinter_;
  NextHopsCache nextHops_;
  Kel::HashMap<VrfId, std::optional<L3::VrfName>> sourceVrfs_;
};

}  // namespace Rix
