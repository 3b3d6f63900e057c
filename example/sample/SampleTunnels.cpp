/*
 * Builds tunnels of many types and puts routes over them. Most steps run alike: a tunnel is added,
 * its id comes back, and a hop made from that id carries a pair of IPv4 and IPv6 routes. The pair
 * number runs from 1 to 15 across the helpers and keeps their prefixes apart. Ids of earlier
 * tunnels and FECs feed later ones, so the order within a helper matters.
 */
#include "example/sample/SampleTunnels.h"

#include <fmt/format.h>

#include "example/router/TunnelState.h"

namespace demo {
namespace {

// Serves both as the key of the algorithm's name and as part of the tunnel's id; the two must
// agree for the name to belong to that tunnel.
constexpr U8 lowDelay = 128;

Hop spine1() {
  return via("10.0.1.2", "Ethernet1");
}

Hop spine2() {
  return via("10.0.2.2", "Ethernet2");
}

// Adds 100.64.N.0/24 and 2001:db8:64:N::/64 over one FEC, which is returned.
FecId addRoutes(Router& router, unsigned n, const std::vector<Hop>& hops) {
  const FecId fec = router.route(fmt::format("100.64.{}.0/24", n), ibgp, hops);
  // Passing the id rather than the hops ties this route to the same FEC, so an override on it, as
  // in addTrafficEngineering, covers both families.
  router.route(fmt::format("2001:db8:64:{}::/64", n), ibgp, fec);
  return fec;
}

void addMplsTunnels(Router& router) {
  const TunnelId ldp = tunnel(router, tunnelId(TunnelType::ldpTunnel, 1), "192.0.2.11/32",
                              {labelled(spine1(), {100011}), labelled(spine2(), {3})});
  addRoutes(router, 1, {via("", ldp).label(24001)});

  // The backup through spine2 carries two labels and ends with 900012, the primary's only label.
  const TunnelId isisSr =
      tunnel(router, tunnelId(TunnelType::isisSrTunnel, 1), "192.0.2.12/32",
             {labelled(spine1(), {900012}), labelled(spine2().backup(), {900002, 900012})});
  addRoutes(router, 2, {via("", isisSr)});

  const TunnelId ospfSr = tunnel(router, tunnelId(TunnelType::ospfSrTunnel, 1), "192.0.2.13/32",
                                 {labelled(spine2(), {900013})});
  addRoutes(router, 3, {via("", ospfSr)});

  const TunnelId configured = tunnel(router, tunnelId(TunnelType::staticTunnel, 1), "192.0.2.14/32",
                                     {labelled(spine1(), {5014})}, {.name = "to-lab"});
  addRoutes(router, 4, {via("", configured)});

  const TunnelId overLdp = tunnel(router, tunnelId(TunnelType::bgpLuTunnel, 1), "192.0.2.15/32",
                                  {labelled(via("", ldp), {200015})});
  addRoutes(router, 5, {via("", overLdp)});

  // Kept clear of groups 1 to 7, which addSampleNexthopGroups adds. The tunnel refers to the group
  // by this number, not by its name.
  constexpr U32 groupId = 64;
  router.nexthopGroupId("to-peering", groupId);
  const TunnelId group = tunnel(router, tunnelId(TunnelType::nexthopGroupTunnel, 1),
                                "192.0.2.16/32", {viaNexthopGroup(groupId)});
  addRoutes(router, 6, {via("", group)});
}

void addIpTunnels(Router& router) {
  addRoutes(router, 7, {via("", vxlanTunnel(router, "192.0.2.17", 10017, "02:00:00:00:00:17"))});

  const Hop spine1v6 = via("2001:db8:1::2", "Ethernet1");
  const TunnelId transport =
      tunnel(router, tunnelId(TunnelType::srv6TransportTunnel, 1), "fc00:0:18::/48",
             {segmentRouted(spine1v6, {"fc00:0:2::", "fc00:0:18::"})});
  addRoutes(router, 8, {via("", transport)});

  const TunnelId srv6Igp = tunnel(router, tunnelId(TunnelType::isisSrv6IgpTunnel, 1),
                                  "fc00:0:19::/48", {spine1v6}, {.metric = 20});
  addRoutes(router, 9, {via("", srv6Igp)});

  const Tunnel::GreTunnelInfo gre{.l3 = outerHeader("192.0.2.1", "192.0.2.20"), .key = 20};
  addRoutes(router, 10, {viaTunnelInterface(router, "10.0.20.2", "Tunnel20", gre)});
}

void addFabricTunnel(Router& router) {
  // One port number ties the fabric hop to the map entry that names Ethernet5/21.
  constexpr Dsf::SystemPortId port = 1021;
  router.virtualOutputIntfs->entry.set({port, Lanx::IntfId("Ethernet5/21")});
  const TunnelId fabric =
      tunnel(router, tunnelId(TunnelType::voqFabricTunnel, 1), "", {acrossFabric(port, 0x2a)});
  addRoutes(router, 11, {via("", fabric)});
}

void addTrafficEngineering(Router& router) {
  constexpr std::string_view endpoint = "192.0.2.22/32";
  const TunnelId rsvp =
      tunnel(router, tunnelId(TunnelType::rsvpLerTunnel, 1), endpoint,
             {labelled(spine1(), {300022}), labelled(spine2().backup(), {300023})},
             {.name = "gold", .metric = 30});
  addRoutes(router, 12, {via("", rsvp)});

  router.flexAlgoConfig->name[FlexAlgo::AlgoId(lowDelay)] = "low-delay";
  const TunnelId flexAlgo = tunnel(router, tunnelId(TunnelType::isisFlexAlgoTunnel, 1, lowDelay),
                                   endpoint, {labelled(spine2(), {901022})}, {.metric = 12});
  addRoutes(router, 13, {via("", flexAlgo)});

  const TunnelId north = tunnel(router, tunnelId(TunnelType::srTeSegmentListTunnel, 1), "",
                                {labelled(spine1(), {900012, 900022})});
  // Index 2 keeps this id distinct from the other segment list, which has the same tunnel type.
  const TunnelId south = tunnel(router, tunnelId(TunnelType::srTeSegmentListTunnel, 2), "",
                                {labelled(spine2(), {900013, 900022})});
  const FecId policy =
      srTePolicy(router, "192.0.2.22", 100, {via("", north).weight(3), via("", south)});
  addRoutes(router, 14, {via("", policy).label(24014)});

  const FecId steered = addRoutes(router, 15, {spine1(), spine2()});
  // Three overrides share the steered FEC and select by different values: four DSCP values lead to
  // the policy, class 5 to RSVP, classes 6 and 7 to flex-algo. Each target is a FEC, so the
  // tunnels are wrapped with router.fec, while the policy already is one.
  cbfOverride(router, steered, {.target = policy, .dscp = {10, 11, 12, 46}});
  cbfOverride(router, steered,
              {.target = router.fec({via("", rsvp)}),
               .trafficClasses = {5},
               .endpoints = {{endpoint, 200}}});
  cbfOverride(router, steered,
              {.target = router.fec({via("", flexAlgo).label(24015)}),
               .trafficClasses = {6, 7},
               .endpoints = {{endpoint, 300}}});
}

}  // namespace

void addSampleTunnels(Router& router) {
  addMplsTunnels(router);
  addIpTunnels(router);
  addFabricTunnel(router);
  addTrafficEngineering(router);
}

}  // namespace demo
