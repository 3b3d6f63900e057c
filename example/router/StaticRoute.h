#pragma once

#include <optional>
#include <string>
#include <vector>

#include "example/router/Router.h"

namespace demo {

// One `ip route` or `ipv6 route` command, as a CLI has parsed it. An empty text is "not given".
struct StaticRoute {
  std::string prefix;
  Routing::RouteType type = Routing::RouteType::forward;
  std::string hop;
  std::string intf;
  std::string nexthopGroup;
  std::string egressVrf;
  bool autoDiscoverNeighbor = false;
  std::optional<U32> label;
  bool bfd = false;
  std::string localAddr;
  std::string vtep;
  std::optional<U32> vni;
  std::string routerMac;
  std::string vxlanIntf;
  bool ribBypass = false;
  bool vtepValidation = false;
  U16 preference = Routing::defaultStaticPreference;
  U32 tag = 0;
  std::string name;
  Routing::RouteMetric metric = 0;
  U32 weight = 0;
  Routing::RouteAttributes attributes;
  std::string leakToVrf;
  Routing::Rib::ResolutionRibProfileConfig resolution;
  std::string vrf = "default";
};

// Has `helper`, a `Rix::IpRouteCliPluginHelper`, apply the command. Returns its refusal, which is
// empty if it accepted.
std::string configure(const Fenwa::Value& helper, const Fenwa::Ptr<Routing::RouteList>& list,
                      const StaticRoute& route);

// Applies commands that are known to be good; a refusal raises.
void configureAll(const Router& router, const Fenwa::Ptr<Routing::RouteList>& list,
                  const std::vector<StaticRoute>& routes);

// A `Rix::RoutingConsts` with the defaults of `StaticRoute`.
Fenwa::Value staticRouteDefaults();

// The router's configured routes of both families, displayed and as configuration lines.
void dumpStaticRoutes(const Router& router, U32 fd, U32 fmt);
std::string savedStaticRoutes(const Router& router);

}  // namespace demo
