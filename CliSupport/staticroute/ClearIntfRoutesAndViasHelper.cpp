/*
 * Takes an interface out of a static route configuration. It first strips the interface's vias
 * from each route and notes the routes to be dropped, then deletes those in a second pass.
 */
#include "CliSupport/staticroute/ClearIntfRoutesAndViasHelper.h"

#include <vector>

#include "platform/registry/Describe.h"

namespace Rix {
namespace {

// Returns whether the route had anything on the interface.
bool removeViasOn(Routing::Route& route, Lanx::IntfId intf) {
  // The interface is part of the key in both via maps, so one test serves the two.
  const auto isOnIntf = [&](const auto& entry) { return entry.first.intfId == intf; };
  // The counts are added rather than joined with `||`, which would skip the second erase whenever
  // the first removed something.
  return std::erase_if(route.via, isOnIntf) + std::erase_if(route.viaNextHopName, isOnIntf) != 0;
}

}  // namespace

void ClearIntfRoutesAndViasHelper::clearIntfRoutesAndViasHelper(
    const Fenwa::Ptr<Routing::RouteList>& config, const Fenwa::String& intfName) const {
  Routing::RouteList& list = Kel::required(config, "config");
  const Lanx::IntfId intf(intfName);
  // An unset id would match vias that have no interface of their own.
  if (!intf) return;

  // Deleting inside the loop would change the map that is being walked, so the keys are copied and
  // used afterwards.
  std::vector<Routing::RouteKey> emptied;
  for (const auto& [key, route] : list.route) {
    // A route that had nothing on the interface is left alone, even if it has no vias.
    if (!route || !removeViasOn(*route, intf)) continue;
    // A drop route is complete without vias, so it stays.
    if (route->via.empty() && route->routeType != Routing::RouteType::drop) emptied.push_back(key);
  }
  for (const Routing::RouteKey& key : emptied) list.routeDel(key);
}

const Fenwa::TypeData& ClearIntfRoutesAndViasHelper::describe() {
  using Self = ClearIntfRoutesAndViasHelper;
  static const auto type = Fenwa::Describe<Self>("Rix::ClearIntfRoutesAndViasHelper")
                               .operation("clearIntfRoutesAndViasHelper",
                                          &Self::clearIntfRoutesAndViasHelper, "config", "intfName")
                               .constructor<>();
  return type;
}

}  // namespace Rix
