#include "example/StaticRoute.h"

#include "platform/registry/Registry.h"

namespace demo {

std::string configure(const Fenwa::Value& helper, const Fenwa::Ptr<Routing::RouteList>& list,
                      const StaticRoute& route) {
  const Fenwa::Arguments arguments{list,
                                   route.vrf,
                                   route.prefix,
                                   route.preference,
                                   route.type,
                                   route.leakToVrf,
                                   route.intf,
                                   route.label.has_value(),
                                   route.label.value_or(0),
                                   route.vni.has_value(),
                                   route.vni.value_or(0),
                                   route.routerMac,
                                   route.vtepValidation,
                                   route.vtep,
                                   route.ribBypass,
                                   route.tag,
                                   route.attributes,
                                   route.egressVrf,
                                   route.hop,
                                   route.name,
                                   route.bfd,
                                   route.localAddr,
                                   route.nexthopGroup,
                                   route.vxlanIntf,
                                   route.metric,
                                   route.weight,
                                   route.resolution,
                                   route.autoDiscoverNeighbor};
  const bool accepted = helper.call("manageRoute", arguments).as<bool>();
  return accepted ? "" : helper.get("errorMsg").as<std::string>();
}

Fenwa::Value staticRouteDefaults() {
  const StaticRoute plain;
  return Fenwa::construct("Rix::RoutingConsts",
                          {plain.preference, plain.tag, plain.name, plain.metric, plain.weight});
}

}  // namespace demo
