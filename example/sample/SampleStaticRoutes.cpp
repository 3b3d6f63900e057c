/*
 * Describes static routes as data, one list per family, and hands each list to configureAll with
 * that family's input. A route distinguisher for blue is stored afterwards in a separate input.
 * The blue VRF must be on the router by then, as its name is looked up there.
 */
#include "example/sample/SampleStaticRoutes.h"

#include "example/router/StaticRoute.h"

namespace demo {
namespace {

using Routing::RouteType;

constexpr U32 noExport = 0xffffff01;

// A const router is enough because the write goes through its rdConfigInputs pointer.
void addRouteDistinguisher(const Router& router) {
  const auto input = Fenwa::make<Ip::RouteDistinguisherInput>();
  input->routeDistinguisher[router.vrf("blue").name] = Lanx::RouteDistinguisher("65000:1");
  router.rdConfigInputs->entity["bgp"] = input;
}

}  // namespace

void addStaticConfiguration(Router& router) {
  const std::vector<StaticRoute> ipv4Routes{
      {.prefix = "0.0.0.0/0", .hop = "10.0.1.2", .intf = "Ethernet1", .bfd = true},
      {.prefix = "0.0.0.0/0", .hop = "10.0.3.2", .preference = 250, .name = "backup"},
      {.prefix = "172.16.0.0/16", .hop = "10.0.1.2", .intf = "Ethernet1", .weight = 3},
      {.prefix = "172.16.0.0/16", .hop = "10.0.2.2", .intf = "Ethernet2", .weight = 1},
      {.prefix = "172.17.0.0/16", .hop = "10.0.4.2", .egressVrf = "blue"},
      {.prefix = "172.18.0.0/16", .type = RouteType::nexthopGroup, .nexthopGroup = "spines"},
      {.prefix = "172.19.0.0/16",
       .vtep = "192.0.2.9",
       .vni = 10019,
       .routerMac = "02:00:00:00:00:09"},
      {.prefix = "198.51.100.0/24",
       .type = RouteType::drop,
       .tag = 666,
       .name = "blackhole",
       .attributes = {{noExport}}},
  };
  const std::vector<StaticRoute> ipv6Routes{
      {.prefix = "::/0", .hop = "2001:db8:1::2", .intf = "Ethernet1"},
      {.prefix = "2001:db8:100::/48", .hop = "2001:db8:2::2", .label = 16100},
  };
  configureAll(router, router.ipv4.staticRoutes, ipv4Routes);
  configureAll(router, router.ipv6.staticRoutes, ipv6Routes);
  addRouteDistinguisher(router);
}

}  // namespace demo
