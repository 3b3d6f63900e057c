/*
 * Fills the router with the same set of routes for each address family by running one function
 * over two tables of address formats. A port or network number is put into a format, so both
 * families get matching entries. Link routes come first, then routes whose hops are the neighbours
 * on those links, several of them sharing one FEC.
 */
#include "example/sample/SampleRoutes.h"

namespace demo {
namespace {

// Must stay the number of the group that the static configuration calls "spines".
constexpr U32 spinesGroupId = 1;

// How one family spells the sample's addresses.
struct AddressPlan {
  std::string_view unspecified;
  std::string_view loopback;
  std::string_view link;     // and the next three: formats that take a number
  std::string_view own;      // this router on that link
  std::string_view peer;     // its neighbour there
  std::string_view network;  // somewhere beyond
  std::string_view remoteRouter;
};

// The own and loopback addresses must match those that SampleRouter.cpp gives to the interfaces.
constexpr AddressPlan ipv4Plan{.unspecified = "0.0.0.0",
                               .loopback = "192.0.2.1",
                               .link = "10.0.{}.0/24",
                               .own = "10.0.{}.1",
                               .peer = "10.0.{}.2",
                               .network = "10.{}.0.0/16",
                               .remoteRouter = "192.0.2.2"};

constexpr AddressPlan ipv6Plan{.unspecified = "::",
                               .loopback = "2001:db8::1",
                               .link = "2001:db8:{}::/64",
                               .own = "2001:db8:{}::1",
                               .peer = "2001:db8:{}::2",
                               .network = "2001:db8:{}::/48",
                               .remoteRouter = "2001:db8::2"};

std::string numbered(std::string_view format, unsigned number) {
  return fmt::format(fmt::runtime(format), number);
}

std::string hostPrefix(std::string_view address) {
  return fmt::format("{}/{}", address, Lanx::IpGenAddr(address).af() == Ipv4::af ? 32 : 128);
}

void addLink(Router& router, const AddressPlan& plan, unsigned port, std::string_view vrf) {
  const std::string intf = numbered("Ethernet{}", port);
  router.route(numbered(plan.link, port), connected, {via(plan.unspecified, intf)}, {.vrf = vrf});
  router.route(hostPrefix(numbered(plan.own, port)), receive, {via(plan.unspecified)},
               {.vrf = vrf});
  router.attachedHost(numbered(plan.peer, port), intf, vrf);
}

void addRoutes(Router& router, const AddressPlan& plan) {
  const auto network = [&](unsigned n) { return numbered(plan.network, n); };
  const auto peer = [&](unsigned port) {
    return via(numbered(plan.peer, port), numbered("Ethernet{}", port));
  };

  for (const unsigned port : {1, 2, 3}) addLink(router, plan, port, "default");
  addLink(router, plan, 4, "blue");
  router.route(hostPrefix(plan.loopback), receive, {via(plan.unspecified)});

  router.route(fmt::format("{}/0", plan.unspecified), staticRoute, {peer(1)});
  router.route(network(10), staticRoute, {peer(3)});
  router.route(network(11), dropRoute, router.fec({}));
  router.route(network(12), nexthopGroupRoute, {viaNexthopGroup(spinesGroupId)});

  const FecId spines = router.fec({peer(1), peer(2)});
  router.route(hostPrefix(plan.remoteRouter), ospf, spines, {.metric = 20});
  router.route(network(20), ebgp, spines, {.priority = Routing::RoutePriority::high});
  router.route(network(21), ebgp, {peer(1).weight(3), peer(2)});
  router.route(network(22), isis, {peer(1), peer(3).backup()}, {.metric = 30});
  // This hop is the remote router itself, resolved through the same FEC as the OSPF route to that
  // router above.
  router.route(network(23), ibgp, {via(plan.remoteRouter, spines)});

  // The blue route must be added first, because the leaked copy of the same prefix below reuses
  // its FEC and is marked with blue's id.
  const FecId inBlue = router.route(network(30), ebgp, {peer(4)}, {.vrf = "blue"});
  router.route(network(30), ebgp, inBlue, {.leakedFrom = router.vrf("blue").id});
  router.route(network(31), ebgp, spines, {.inHardware = false});
  router.route(network(32), ebgp, spines, {.inKernel = false});
}

}  // namespace

void addSampleRoutes(Router& router) {
  addRoutes(router, ipv4Plan);
  addRoutes(router, ipv6Plan);
}

}  // namespace demo
