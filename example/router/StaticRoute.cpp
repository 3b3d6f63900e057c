/*
 * Applies parsed static-route commands and prints configured routes back, driving `Rix` classes by
 * name through the registry. `configureAll` builds one helper and feeds it each command through
 * `configure`, along with the list its caller chose. `dumpStaticRoutes` and `savedStaticRoutes`
 * instead read the router's own `staticRoutes` of both families, and both pass on the values from
 * `staticRouteDefaults`.
 */
#include "example/router/StaticRoute.h"

#include <stdexcept>

#include "platform/registry/Registry.h"

namespace demo {

std::string configure(const Fenwa::Value& helper, const Fenwa::Ptr<Routing::RouteList>& list,
                      const StaticRoute& route) {
  // Arguments go by position, and neighbours such as `leakToVrf` and `intf` are both strings, so
  // the compiler can't catch a swap. Label and VNI each travel as a flag and a number: label 0
  // gives true and 0, no label gives false and 0.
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
  // `errorMsg` is read only after a refusal; whatever it holds after an accepted call is ignored.
  return accepted ? "" : helper.get("errorMsg").as<std::string>();
}

void configureAll(const Router& router, const Fenwa::Ptr<Routing::RouteList>& list,
                  const std::vector<StaticRoute>& routes) {
  const Fenwa::Value helper =
      Fenwa::construct("Rix::IpRouteCliPluginHelper", {router.ipv4.hardwareStatus});
  for (const StaticRoute& route : routes) {
    const std::string refusal = configure(helper, list, route);
    // The first refusal ends the loop, and commands applied before it are not undone here.
    if (!refusal.empty()) throw std::logic_error(route.prefix + ": " + refusal);
  }
}

Fenwa::Value staticRouteDefaults() {
  // Reading a default `StaticRoute` keeps its member initializers the one place to change these
  // values.
  const StaticRoute plain;
  return Fenwa::construct("Rix::RoutingConsts",
                          {plain.preference, plain.tag, plain.name, plain.metric, plain.weight});
}

void dumpStaticRoutes(const Router& router, U32 fd, U32 fmt) {
  constexpr U32 jsonRevision = 2;
  const Fenwa::Value display =
      Fenwa::construct("Rix::StaticRoutesRibCommon", {router.allIntfConfig});
  // The descriptor, format and both route inputs must be in place before `dump`, whose arguments
  // don't carry them.
  display.set("dynamic", false);
  display.set("fd", fd);
  display.set("fmt", fmt);
  display.insert("routeInputConf", {router.ipv4.staticRoutes});
  display.insert("routeInputConf", {router.ipv6.staticRoutes});
  display.call("dump", {staticRouteDefaults(), "", router.commandTags, jsonRevision});
}

std::string savedStaticRoutes(const Router& router) {
  const auto save = [&](const Fenwa::Value& routes, std::string_view command) {
    constexpr bool saveAll = false;
    return Fenwa::construct("Rix::StaticRoutesCliSaver")
        .call("save",
              {routes, saveAll, command, staticRouteDefaults(), "default", router.commandTags})
        .as<std::string>();
  };
  return save(router.ipv4.staticRoutes, "ip route ") +
         save(router.ipv6.staticRoutes, "ipv6 route ");
}

}  // namespace demo
