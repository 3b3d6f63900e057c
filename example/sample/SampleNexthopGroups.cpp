/*
 * Fills a router with seven sample nexthop groups, ids 1 to 7, of plain IP, IP-in-IP, GRE, MPLS
 * and MPLS-over-UDP types. `addSampleNexthopGroups` sets the hardware capabilities and then runs
 * one function per kind, each describing its groups through `NexthopGroupBuilder`. The tunnel,
 * MPLS and UDP groups share two resolutions, one over each spine.
 */
#include "example/sample/SampleNexthopGroups.h"

#include "example/router/NexthopGroupBuilder.h"

namespace demo {
namespace {

NexthopGroupVia overSpine1() {
  return resolved("10.0.1.2", "Ethernet1", "198.51.100.0/24");
}

NexthopGroupVia overSpine2() {
  return resolved("10.0.2.2", "Ethernet2", "203.0.113.0/24");
}

void addCapabilities(Router& router) {
  Routing::Hardware::Status& hardware = *router.ipv4.hardwareStatus;
  hardware.nexthopGroupCountersSupported = true;
  hardware.maxFecLevels = 2;
  hardware.hierarchicalNexthopGroupSupported = true;
}

void addIpGroups(Router& router) {
  // Packets and bytes agree on 1280 bytes a packet: 1200 of them make 1,536,000.
  NexthopGroupBuilder(router, 1, "spines", GroupType::ip)
      .entry(0, destination("10.0.1.2"), resolved("10.0.1.2", "Ethernet1", "10.0.1.0/24"))
      .entry(1, destination("10.0.2.2"), resolved("10.0.2.2", "Ethernet2", "10.0.2.0/24"))
      .counter(0, {.counterIndex = 1, .packets = 1200, .bytes = 1'536'000})
      .counter(1, {.counterIndex = 2, .packets = 1100, .bytes = 1'408'000});

  NexthopGroupBuilder fabric(router, 2, "fabric", GroupType::ip);
  fabric.config().hierarchicalFecsEnabled = true;
  // The 1 in this FEC id is the id of "spines" above, so the name and both numbers must change
  // together.
  fabric.entry(0, nextLevelGroup("spines"),
               resolved(FecId(Kyto::Fib::AdjType::nexthopGroupAdj, 1), "10.0.0.0/16"));
  // No group named "border" is added here, and the entry is given no resolution.
  fabric.entry(1, nextLevelGroup("border"));

  NexthopGroupBuilder standby(router, 7, "standby", GroupType::ip);
  // Two entries are declared but only entry 0 is filled in, without a resolution.
  standby.config().size = 2;
  standby.entry(0, destination("2001:db8:3::2"));
}

// Both groups lead to 198.51.100.7, and share its counter.
void addIpTunnelGroups(Router& router) {
  const FlexCounters::KytoFlexCounter shared{.counterIndex = 3, .packets = 75, .bytes = 9600};

  NexthopGroupBuilder scrubbers(router, 3, "scrubbers", GroupType::ipInIp);
  // The source is configured as an interface, and its address goes into the adjacency separately;
  // "collectors" configures the address directly.
  scrubbers.config().sourceIntf = Lanx::IntfId("Loopback0");
  scrubbers.adjacency().sourceIp = Lanx::IpGenAddr("192.0.2.1");
  scrubbers.entry(0, destination("198.51.100.7"), overSpine1()).counter(0, shared);

  NexthopGroupBuilder collectors(router, 4, "collectors", GroupType::gre);
  collectors.config().size = 2;
  collectors.config().tos = {32};
  collectors.config().greKeyType = Lanx::GreKeyType::ingressIntf;
  collectors.config().sourceIp = Lanx::IpGenAddr("192.0.2.1");
  collectors.entry(0, destination("198.51.100.7"), overSpine1()).counter(0, shared);
}

void addMplsGroup(Router& router) {
  NexthopGroupBuilder backbone(router, 5, "backbone", GroupType::mpls);
  backbone.config().perEntryBackups = true;
  // The primary leaves over spine 1 and its backup over spine 2; index 0 ties backup and counter
  // to the entry.
  backbone.entry(0, destination("198.51.100.9", {16009, 24005}), overSpine1())
      .backup(0, destination("203.0.113.9", {16019}), inactive(overSpine2()))
      .counter(0, {.counterIndex = 4, .packets = 98'000, .bytes = 125'440'000});
}

void addUdpGroup(Router& router) {
  // The UDP port is set per payload type for the whole router, not in the group's own
  // configuration.
  router.udpDestinationPorts->port[L3::Tunnel::PayloadType::mpls] = 6635;
  NexthopGroupBuilder overlay(router, 6, "overlay", GroupType::mplsOverUdp);
  overlay.config().sourceIp = Lanx::IpGenAddr("192.0.2.1");
  overlay.entry(0, destination("203.0.113.20", {30020}), overSpine2());
}

}  // namespace

void addSampleNexthopGroups(Router& router) {
  addCapabilities(router);
  addIpGroups(router);
  addIpTunnelGroups(router);
  addMplsGroup(router);
  addUdpGroup(router);
}

}  // namespace demo
