// What surrounds the routes: header, default route, footer; and the host-route table.

#include <gmock/gmock.h>

#include "example/router/TunnelState.h"
#include "platform/base/Clock.h"
#include "platform/base/Toggle.h"
#include "platform/registry/Registry.h"
#include "tests/support/Process.h"
#include "tests/support/RouteTableTest.h"

namespace test {
namespace {

using namespace demo;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// As wide as the warning lines, which are padded to 54 characters. The first of them has 49 and so
// ends in five spaces that the comparisons include.
const std::string separator = std::string(54, '=') + "\n";
const std::string hardwareWarning =
    fmt::format("{:<54}\n{:<54}\n", "WARNING: Some of the routes are not programmed in",
                "hardware, and they are marked with '*'.");
const std::string kernelWarning =
    fmt::format("{:<54}\n{:<54}\n", "WARNING: Some of the routes are not programmed in",
                "kernel, and they are marked with '%'.");

// Helpers for whole-table tests. Those that print take a new snapshot on each call, so they see
// changes made to the router or the query in between. A test that needs the state of one moment,
// or several prints of one snapshot, keeps the result of sorter() in a variable instead.
class Table : public RouteTableTest {
protected:
  template <class Family = Ipv4>
  std::string legend() const {
    // The type of the sorter expression depends on Family, so the keyword template is needed
    // before as; without it the "<" would be read as less-than.
    return sorter<Family>().call("legend").template as<std::string>();
  }

  template <class Family = Ipv4>
  std::string defaultRouteState() const {
    return jsonAt(json<Family>(), {"defaultRouteState"});
  }

  // A snapshot prints the same whatever it printed before.
  template <class Family = Ipv4>
  void expectRepeatedPrintsAlike() const {
    // Tries all four orders of text and JSON, each on a new snapshot. The second print is compared
    // with the first print of another snapshot, so state left over from printing shows up as a
    // difference.
    for (const U32 first : {textFormat, jsonFormat}) {
      for (const U32 second : {textFormat, jsonFormat}) {
        SCOPED_TRACE(fmt::format("format {} after format {}", second, first));
        const Fenwa::Value snapshot = sorter<Family>();
        print(snapshot, first);
        EXPECT_EQ(print(snapshot, second), print(sorter<Family>(), second));
      }
    }
  }

  void configure(std::string_view prefix, Routing::RoutePreference preference) {
    // Enters the prefix in the lists of both families, whichever family it belongs to. The
    // preference is part of the key, so a call with another preference adds an entry and does not
    // replace the earlier one.
    for (const auto& list : {router.vrf().ipv4.routeList, router.vrf().ipv6.routeList})
      list->routeIs({Lanx::IpGenPrefix(prefix), preference}, Routing::RouteType::forward);
  }

  const Hop peer = via("10.0.0.1", "Ethernet1");
  // In an IPv4 table this hop is enough to switch the whole table to the IPv6 layout.
  const Hop peer6 = via("fe80::1", "Ethernet1");
  const Routing::Rib::RouteCache::Evpn::ViaEntry vtep{10, Lanx::IpGenAddr("192.0.2.8")};
};

TEST_F(Table, IsAHeaderAndAFooterWhenEmpty) {
  // The last argument asks for the VRF heading. The IPv4 table then speaks of the gateway even
  // when it is empty, while the IPv6 table opens with a count of routes and has no gateway line.
  EXPECT_EQ(print(sorter(), textFormat, true),
            "\nVRF: default\n" + legend() + "\nGateway of last resort is not set\n\n\n");
  EXPECT_EQ(table<Ipv6>(),
            "Displaying 0 of 0 IPv6 routing table entries\n" + legend<Ipv6>() + "\n\n");

  // Routing is turned off for IPv6 alone; the IPv4 table must go on reporting it as enabled.
  router.ipv6.routingConfig->routingEnabled = false;
  EXPECT_EQ(json<Ipv6>(), compactJson(R"({"routingDisabled": true,
      "allRoutesProgrammedHardware": true, "allRoutesProgrammedKernel": true,
      "defaultRouteState": "notSet", "routes": {}})"));
  EXPECT_EQ(jsonAt(json(), {"routingDisabled"}), "false");
}

TEST_F(Table, NeedsNoneOfTheOptionalInputs) {
  // Gives the sorter something to look up in the inputs dropped below: a tunnel that was not
  // entered and a source VRF with no name. The inputs go only after the route is in place, so it
  // is the sorter that has to do without them.
  router.route("10.1.0.0/16", ebgp, {peer, via("", tunnelId(TunnelType::evpnVxlanTunnel, 1))},
               {.leakedFrom = VrfId(7)});
  router.ipv4.routingConfig.reset();
  router.ipv4.hardwareStatus.reset();
  router.ipv4.unprogrammedRoutes.reset();
  router.kernelUnprogrammedRoutes.reset();
  router.vrfIdMap.reset();
  router.l3Config.reset();
  router.allIntfConfig.reset();
  router.tunnelFib.reset();
  router.evpnVxlanTunnels.reset();
  router.cbfFecOverrideMap.reset();
  query.detail = true;
  EXPECT_THAT(routeLines(), HasSubstr(" via 10.0.0.1, Ethernet1\n"));
  // Without a routing config, routing is reported as disabled.
  EXPECT_EQ(jsonAt(json(), {"routingDisabled"}), "true");
}

TEST_F(Table, HasALegendForEachFamilyAndOption) {
  EXPECT_EQ(legend(), R"(Source Codes:
       C - connected, S - static, K - kernel,
       O - OSPF, O IA - OSPF inter area, O E1 - OSPF external type 1,
       O E2 - OSPF external type 2, O N1 - OSPF NSSA external type 1,
       O N2 - OSPF NSSA external type2, O3 - OSPFv3,
       O3 IA - OSPFv3 inter area, O3 E1 - OSPFv3 external type 1,
       O3 E2 - OSPFv3 external type 2,
       O3 N1 - OSPFv3 NSSA external type 1,
       O3 N2 - OSPFv3 NSSA external type2, B - Other BGP Routes,
       B I - iBGP, B E - eBGP, R - RIP, I L1 - IS-IS level 1,
       I L2 - IS-IS level 2, A B - BGP Aggregate,
       A O - OSPF Summary, NG - Nexthop Group Static Route,
       V - VXLAN Control Service, M - Martian,
       DH - DHCP client installed default route,
       DP - Dynamic Policy Route, L - VRF Leaked,
       G  - gRIBI, RC - Route Cache Route,
       CL - CBF Leaked Route
)");
  EXPECT_EQ(legend<Ipv6>(), R"(Source Codes:
       C - connected, S - static, K - kernel, O3 - OSPFv3,
       O3 IA - OSPFv3 inter area, O3 E1 - OSPFv3 external type 1,
       O3 E2 - OSPFv3 external type 2,
       O3 N1 - OSPFv3 NSSA external type 1
       O3 N2 - OSPFv3 NSSA external type2, B - Other BGP Routes,
       A B - BGP Aggregate, R - RIP,
       I L1 - IS-IS level 1, I L2 - IS-IS level 2, DH - DHCP,
       NG - Nexthop Group Static Route, M - Martian,
       DP - Dynamic Policy Route, L - VRF Leaked,
       G  - gRIBI, RC - Route Cache Route,
       CL - CBF Leaked Route
)");
  query.detail = true;
  // The detailed IPv4 legend is checked by its length alone, so any change to its wording, even of
  // one character, means a new number here.
  EXPECT_EQ(legend().size(), 1007U);
  EXPECT_THAT(legend<Ipv6>(), EndsWith(R"(CBF Leaked Route
Priority Codes:
       PL - Priority low, PM - Priority medium, PH - Priority high
Other Codes:
       LR - Part of a recursive route resolution loop
)"));
  // Replaces the whole legend with a single line. Detail is still on at this point, yet the
  // priority codes and other codes are gone too.
  query.usingLdpRouteStatus = true;
  EXPECT_EQ(legend(), "Codes: I L1 - IS-IS level 1, I L2 - IS-IS level 2\n");
}

TEST_F(Table, WarnsOfRoutesThatAreNotProgrammed) {
  router.addVrf("blue");
  // The same prefix in another VRF. Its hardware failure must not show in the default VRF, where
  // the next assertion expects the kernel warning by itself.
  router.route("10.1.0.0/16", ebgp, {peer}, {.vrf = "blue", .inHardware = false});
  router.route("10.1.0.0/16", ebgp, {peer}, {.inKernel = false});
  EXPECT_THAT(table(), StartsWith(kernelWarning + "Source"));

  router.route("10.2.0.0/16", ebgp, {peer}, {.inHardware = false});
  // The separators come with the hardware warning: they enclose both warnings here, but were
  // absent when the kernel warning stood alone.
  EXPECT_THAT(table(), StartsWith(separator + hardwareWarning + kernelWarning + separator + "S"));
  EXPECT_THAT(json(), HasSubstr(R"(Hardware":false,"allRoutesProgrammedKernel":false,)"));
  EXPECT_THAT(table<Ipv6>(), Not(HasSubstr("WARNING")));

  // The hardware warning depends on this count for the VRF. With the entry corrupted that warning
  // and its separators disappear, while the kernel warning stays.
  router.ipv4.unprogrammedRoutes->countByVrf.corrupt(router.vrf().id);
  EXPECT_THAT(table(), StartsWith(kernelWarning));
}

TEST_F(Table, EndsWithItsTimingInTextOnly) {
  // Moves the start 1000 seconds into the past. Both times must then read 1000 to 1999 seconds,
  // which shows that they are measured from this value and leaves room for a slow run.
  query.quantify = Kel::System::currentTime() - 1000;
  // The route table and the host table both have to end with the timing lines.
  for (const bool host : {false, true}) {
    query.host = host;
    EXPECT_THAT(table(),
                testing::ContainsRegex(
                    "\n\nTime taken for the routes to be printed: 1[0-9]{3}\\.[0-9]{6} seconds.\n"
                    "Time taken to create the routeSorter: 1[0-9]{3}\\.[0-9]{6} seconds.\n$"));
    EXPECT_THAT(json(), EndsWith(R"("routes":{}})"));
  }
}

TEST_F(Table, StopsAtAnInterruptAndLeavesTheNextCommandFree) {
  const InterruptReset reset;
  router.route("10.1.0.0/16", ebgp, {peer});
  const Fenwa::Value snapshot = sorter();
  // The interrupt is already pending when printing starts, so nothing at all may reach the
  // descriptor, not even the heading.
  cliprint::setInterrupted();
  // The interrupt message goes to standard output and not to the descriptor given to printRoutes,
  // so the two are captured separately.
  testing::internal::CaptureStdout();
  const std::string output = captureOutput([&](U32 fd) {
    EXPECT_FALSE(snapshot.call("printRoutes", {fd, textFormat, true}).as<bool>());
  });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "exiting interrupted\n");
  EXPECT_EQ(output, "");
  // Succeeds only if the interrupted print has cleared the flag; otherwise this one would stop at
  // once as well.
  EXPECT_THAT(table(), HasSubstr("10.1.0.0/16"));
}

TEST_F(Table, StopsAtTheRouteInWhichAnInterruptComes) {
  const InterruptReset reset;
  router.route("10.1.0.0/16", ebgp, {peer});
  // This route gets skipped, and the trace message about the skip gives the test a fixed moment in
  // the middle of the table.
  router.route("10.2.0.0/16", ebgp, {viaNexthopGroup(0), viaNexthopGroup(5)});
  router.route("10.3.0.0/16", ebgp, {peer});
  const Fenwa::Value snapshot = sorter();
  const TraceCapture trace(8, [](std::string_view text) {
    if (text.starts_with("Skipping route for 10.2.0.0/16")) cliprint::setInterrupted();
  });
  const std::string output = captureOutput([&](U32 fd) {
    EXPECT_FALSE(snapshot.call("printRoutes", {fd, textFormat, false}).as<bool>());
  });
  // The legend was written before the interrupt came. It is the first thing in the output because
  // this call asks for no VRF heading.
  EXPECT_THAT(output, StartsWith("Source Codes:"));
  EXPECT_THAT(output, Not(HasSubstr("10.3.0.0/16")));
  EXPECT_FALSE(cliprint::interrupted());
}

TEST_F(Table, KeepsItsLayoutWhenPrintingComesUponAnIpv6NextHop) {
  // Hides the IPv6 hop behind two tunnels and a FEC: route, tunnel 1, tunnel 2, FEC, fe80::1. It
  // is not known when the layout is chosen and comes to light only as the route is printed.
  const TunnelId inner = tunnel(router, tunnelId(TunnelType::ldpTunnel, 2), "",
                                {via("10.0.0.9", router.fec({peer6}))});
  router.route("10.1.0.0/16", ebgp,
               {via("", tunnel(router, tunnelId(TunnelType::ldpTunnel, 1), "", {via("", inner)}))});
  router.route("10.2.0.0/16", dropRoute, router.fec({}));
  const Fenwa::Value snapshot = sorter();
  // "directly connected, Null0" is the IPv4 form; the IPv6 layout would print just Null0. The
  // snapshot has noted the IPv6 hop by now, yet neither this print nor a later one may change
  // layout because of it.
  EXPECT_THAT(print(snapshot, textFormat), EndsWith(" directly connected, Null0\n\n"));
  EXPECT_TRUE(snapshot.get("hasV6Nexthop").as<bool>());
  expectRepeatedPrintsAlike();
}

// Printing marks FECs that lead into a loop, and a route that its first print showed without the
// mark keeps showing it so.
TEST_F(Table, ShowsEachLoopMarkOnlyWhereItsFirstPrintShowedIt) {
  // The LR mark is part of the detailed output.
  query.detail = true;
  const auto [detour, ring] = ringAndDetour();
  // The policy route is walked again on every print. The route over the ring marks it, and the last
  // route takes that mark up to the FEC of the one over the detour alone.
  router.route("10.0.0.0/16", ibgp,
               {via("10.9.0.2", detour), via("", srTePolicy(router, "192.0.2.9", 10, {}))});
  const FecId aside = router.route("10.1.0.0/16", ibgp, {via("10.9.0.2", detour)});
  router.route("10.2.0.0/16", ibgp, ring);
  router.route("10.3.0.0/16", ibgp, {via("10.9.0.3", aside)});
  const std::string lines = routeLines();
  // The newline right after the brackets is what proves that there is no mark: " LR" would stand
  // between them.
  for (const char* unmarked : {"10.0.0.0/16 [200/0]\n", "10.1.0.0/16 [200/0]\n"})
    EXPECT_THAT(lines, HasSubstr(unmarked));
  for (const char* marked : {"10.2.0.0/16 [200/0] LR\n", "10.3.0.0/16 [200/0] LR\n"})
    EXPECT_THAT(lines, HasSubstr(marked));
  expectRepeatedPrintsAlike();
}

// A walk that the policy route takes again on a later print finds the marks that it left on the
// first, and must not carry them further up than the first print did.
TEST_F(Table, ShowsNoLoopMarkThatOnlyALaterPrintsWalkCouldFind) {
  query.detail = true;
  // Puts the given number of FECs in front of end, each leading to the one before it, and returns
  // the outermost. A length of 0 returns end itself.
  const auto chainTo = [&](FecId end, int length) {
    while (length-- > 0) end = router.fec({via("10.9.0.1", end)});
    return end;
  };
  // A ring of ten, which the long chain reaches one level too deep to come round.
  // The policy route walks the long chain first, before the ring.
  const FecId longChain = router.newFecId();
  // The id is reserved before the FEC exists because the ring has to lead back to it.
  const FecId ring = router.newFecId();
  // Nine FECs plus the ring's own make the ten.
  router.fec({.fecId = ring}, {via("10.9.0.1", chainTo(ring, 9))});
  // The long chain reaches the ring after 15 steps, its own link and the 14 FECs, and would need
  // 10 more to meet it a second time, 25 in all. From the policy route's direct via the same loop
  // closes after 11.
  router.fec({.fecId = longChain}, {via("10.9.0.1", chainTo(ring, 14))});
  router.route("10.0.0.0/16", ibgp, longChain);
  router.route("10.1.0.0/16", ibgp,
               {via("10.9.0.2", longChain), via("10.9.0.3", ring),
                via("", srTePolicy(router, "192.0.2.9", 10, {}))});
  router.route("10.2.0.0/16", ibgp, longChain);
  const std::string lines = routeLines();
  // Both routes start at the long chain, one before and one after the policy route has marked the
  // ring, and neither may show the mark.
  for (const char* unmarked : {"10.0.0.0/16 [200/0]\n", "10.2.0.0/16 [200/0]\n"})
    EXPECT_THAT(lines, HasSubstr(unmarked));
  EXPECT_THAT(lines, HasSubstr("10.1.0.0/16 [200/0] LR\n"));
  expectRepeatedPrintsAlike();
}

// A via without an interface shows that of the receive route's address, also in a FEC further down
// that other routes share.
TEST_F(Table, ShowsTheInterfaceOfEachReceiveRouteBelowItsOwnVias) {
  router.interface("Loopback0", {"192.0.2.1/32", "fd00::1/128"});
  router.interface("Loopback1", {"192.0.2.2/32", "fd00::2/128"});
  const FecId shared = router.fec({via("0.0.0.0"), via("10.5.5.5")});
  router.route("192.0.2.1/32", receive, {via("10.9.0.1", shared)});
  router.route("192.0.2.2/32", receive, {via("10.9.0.2", shared)});
  router.route("fd00::1/128", receive, {via("fe80::1", shared)});
  router.route("fd00::2/128", receive, {via("fe80::2", shared)});
  EXPECT_EQ(routeLines(), R"(
 C        192.0.2.1/32 [0/0]
           via 10.9.0.1
              directly connected, Loopback0
              via 10.5.5.5, Loopback0
 C        192.0.2.2/32 [0/0]
           via 10.9.0.2
              directly connected, Loopback1
              via 10.5.5.5, Loopback1
)");
  // An interface remembered with the shared FEC on the first print would turn up under the wrong
  // route on the second.
  expectRepeatedPrintsAlike();
  expectRepeatedPrintsAlike<Ipv6>();
}

TEST_F(Table, PutsAReachableIpv4DefaultRouteFirstAndOnlyThere) {
  router.route("0.0.0.0/0", staticRoute, {peer});
  router.route("10.1.0.0/16", dropRoute, router.fec({}));
  const TraskoCapture trace;
  // The default route stands under the gateway heading, with a blank line after it, and must not
  // come again among the other routes.
  EXPECT_EQ(belowLegend(), R"(Gateway of last resort:
 S        0.0.0.0/0 [1/0]
           via 10.0.0.1, Ethernet1

 S        10.1.0.0/16
           directly connected, Null0
)");
  // JSON has no separate gateway section: the default route is the first member of routes, and the
  // state is given beside them.
  EXPECT_THAT(json(), HasSubstr(R"("defaultRouteState":"reachable","routes":{"0.0.0.0/0":)"));
  EXPECT_THAT(trace.texts(),
              testing::IsSupersetOf(
                  {"Entering formatOutput()", "Default Route 0.0.0.0/0 is Reachable",
                   "Removing the default route 0.0.0.0/0 from the sortedRoute collection"}));
  expectRepeatedPrintsAlike();

  // With no route list the VRF has no configured default route to look up. The installed one is
  // then printed like any other route and the state stays notSet.
  router.addVrf("bare").ipv4.routeList.reset();
  router.route("0.0.0.0/0", staticRoute, {peer}, {.vrf = "bare"});
  query.vrf = "bare";
  EXPECT_THAT(belowLegend(), StartsWith(" S        0.0.0.0/0 [1/0]\n"));
  EXPECT_EQ(defaultRouteState(), R"("notSet")");
}

TEST_F(Table, SpeaksOfTheGatewayOnlyWhereTheCommandCoversIt) {
  router.route("0.0.0.0/0", staticRoute, {peer});
  router.route("10.1.0.0/16", ebgp, {via("10.0.0.2", "Ethernet2")});
  const Fenwa::Value otherHop =
      Fenwa::construct("Rix::RouteFilterIp", {Lanx::IpGenAddr("10.0.0.2")});
  const std::pair<RouteQuery, bool> cases[] = {
      {{.prefix = "10.2.0.1/32"}, true},
      {{.prefix = "0.0.0.0/0", .longerPrefixes = true}, true},
      {{.protocol = "S"}, true},
      {{.prefix = "10.1.0.1/32"}, false},
      {{.prefix = "10.0.0.0/8", .longerPrefixes = true}, false},
      {{.protocol = "B"}, false},
      {{.filters = {otherHop}}, false},
  };
  for (const auto& [command, covered] : cases) {
    // Replaces the whole query, so no option carries over from one case to the next.
    query = command;
    SCOPED_TRACE(query.prefix + query.protocol);
    EXPECT_THAT(belowLegend(), StartsWith(covered ? "Gateway of last resort:\n" : " B E "));
    // When the command does not cover the default route, the text says nothing of a gateway but
    // the JSON still reports notReachable.
    EXPECT_EQ(defaultRouteState(), covered ? R"("reachable")" : R"("notReachable")");
  }

  // The query still holds the last case, the next-hop filter. Even with the default route gone,
  // the text must not call the gateway unreachable, because the command does not cover it.
  router.vrf().ipv4.fib->route.erase(Lanx::Prefix());
  EXPECT_THAT(belowLegend(), StartsWith(" B E "));
}

TEST_F(Table, CallsAConfiguredDefaultRouteThatIsNotInstalledNotReachable) {
  // An entry with preference 5 does not count as a configured default route here and leaves the
  // state at notSet. The entries with preference 1 added below turn it into notReachable, as no
  // such route is installed.
  configure("0.0.0.0/0", 5);
  configure("::/0", 5);
  EXPECT_EQ(defaultRouteState(), R"("notSet")");
  EXPECT_EQ(defaultRouteState<Ipv6>(), R"("notSet")");
  configure("0.0.0.0/0", 1);
  configure("::/0", 1);
  EXPECT_EQ(belowLegend(), "Gateway of last resort is not reachable\n\n");
  EXPECT_EQ(defaultRouteState<Ipv6>(), R"("notReachable")");
}

TEST_F(Table, PrintsTheDefaultRouteThatItsSnapshotHolds) {
  router.route("0.0.0.0/0", staticRoute, {peer});
  const Fenwa::Value snapshot = sorter();
  // The snapshot is already built, so taking the route out of the FIB must not affect what it
  // prints.
  router.vrf().ipv4.fib->route.erase(Lanx::Prefix());
  EXPECT_THAT(print(snapshot, textFormat), HasSubstr("resort:\n S        0.0.0.0/0 [1/0]\n"));
  // The first print removed the default route from the sorted collection, so the second has to get
  // it from what else the snapshot holds.
  EXPECT_TRUE(snapshot.keys("sortedRoute").empty());
  EXPECT_THAT(print(snapshot, textFormat), HasSubstr("resort:\n S        0.0.0.0/0 [1/0]\n"));
}

TEST_F(Table, FindsTheDefaultRouteInTheRouteCacheUnderEitherFlag) {
  router.cachedRoute("0.0.0.0/0", {vtep});
  router.cachedRoute("::/0", {vtep});
  router.route("10.1.0.0/16", ebgp, {peer});
  // With the cache itself off, the fallback flag alone must be enough for the IPv4 default route
  // to be found.
  router.ipv4.hardwareStatus->routeCacheEnabled = false;
  router.ipv4.hardwareStatus->routeCacheFallbackEnabled = true;
  EXPECT_THAT(belowLegend(), StartsWith("Gateway of last resort:\n S        0.0.0.0/0 [0/0]\n"));
  EXPECT_EQ(defaultRouteState<Ipv6>(), R"("reachable")");
  // A query for another prefix does not cover the default route, and finding that route in the
  // cache makes no difference to this.
  query.prefix = "10.1.0.0/16";
  EXPECT_EQ(defaultRouteState(), R"("notReachable")");
}

TEST_F(Table, JudgesTheIpv6DefaultRouteTheSameWhateverPrefixIsAsked) {
  // The hop has no interface, so the route is installed but leads nowhere and counts as
  // notReachable.
  router.route("::/0", staticRoute, {via("fd00::9")});
  router.route("fd00:1::/64", ebgp, {peer6});
  query.prefix = "fd00:1::5/128";
  EXPECT_EQ(defaultRouteState<Ipv6>(), R"("notReachable")");
  EXPECT_THAT(table<Ipv6>(), StartsWith("Routing entry for fd00:1::5/128\nSource"));

  router.route("::/0", staticRoute, {peer6});
  // The query still asks for fd00:1::5, yet the state follows ::/0. An IPv4 query for a prefix
  // outside the default route would give notReachable here.
  EXPECT_EQ(defaultRouteState<Ipv6>(), R"("reachable")");
  query.prefix.clear();
  // IPv6 does not move the default route to the front: it comes last, after fd00:1::/64, and has
  // no gateway heading.
  EXPECT_THAT(routeLines<Ipv6>(),
              EndsWith(" S        ::/0 [1/0]\n           via fe80::1, Ethernet1\n"));
}

TEST_F(Table, CountsTheIpv6RoutesShownAmongThoseOfItsVrf) {
  router.addVrf("blue");
  router.route("fd00:1::/64", ebgp, {peer6});
  router.route("fd00:2::/64", ebgp, {peer6, via("fe80::2", "Ethernet2")});
  // Has no interface for its hop, so it is counted in the total but not among the routes shown.
  router.route("fd00:3::/64", staticRoute, {via("fd00::9")});
  router.cachedRoute("fd00:1::/64", {vtep});
  router.cachedRoute("fd00:4::/64", {vtep});
  router.cachedRoute("fd00:5::/64", {vtep}, "blue");
  router.cachedRoute("10.1.0.0/16", {vtep});
  // The total of 4 is fd00:1 to fd00:4. fd00:1 is in both the FIB and the cache but counts once,
  // while the route in "blue" and the IPv4 route do not count. Without the unresolved fd00:3, 3
  // are shown.
  EXPECT_THAT(table<Ipv6>(), StartsWith("Displaying 3 of 4 IPv6 routing table entries\n"));

  filterByInterface("Ethernet2");
  // The filter lowers the number shown but not the total.
  EXPECT_THAT(table<Ipv6>(), StartsWith("Displaying 1 of 4 "));
  EXPECT_EQ(routeLines<Ipv6>(),
            "\n B E      fd00:2::/64 [200/0]\n           via fe80::2, Ethernet2\n");
  const Fenwa::Value snapshot = sorter<Ipv6>();
  print(snapshot, jsonFormat);
  EXPECT_EQ(snapshot.get("printCount").as<int>(), 1);
  print(snapshot, textFormat);
  // Each print counts from zero; a count carried over from the JSON print would give 2.
  EXPECT_EQ(snapshot.get("printCount").as<int>(), 1);
  expectRepeatedPrintsAlike<Ipv6>();
}

TEST_F(Table, LeavesOutARouteThatTheHostEnteredAgainstTheCommand) {
  router.route("10.1.0.0/16", ebgp, {peer});
  query.protocol = "S";
  const Fenwa::Value snapshot = sorter();
  const Lanx::Prefix prefix("10.1.0.0/16");
  // Puts the route into the finished snapshot by hand. Its protocol is B and the command asks for
  // S, so printing has to test the filter again and cannot rely on the collection holding only
  // matches.
  snapshot.insert("sortedRoute", {prefix, router.vrf().ipv4.fib->route.lookup(prefix)});
  const TraskoCapture trace;
  EXPECT_THAT(print(snapshot, textFormat), Not(HasSubstr("10.1.0.0")));
  EXPECT_THAT(trace.texts(), Contains("The route 10.1.0.0/16 is not printable or doesn't match "
                                      "the protocol filter"));
}

TEST_F(Table, HasNoRouteSubtypeWhileOspfv3IsShownAsOneType) {
  inFreshProcess([&] {
    // The toggle is changed inside the new process and before the route is entered, so the setting
    // stays out of the other tests. With it off, an inter-area route shows plain O3 instead of O3
    // IA.
    setToggleState("Ospf3RouteTypesDisplay", "RoutingLib.json", false);
    router.route("fd00:1::/64", {.ipv6Type = Ipv6::RouteType::ospfv3InterArea}, {peer6});
    EXPECT_THAT(routeLines<Ipv6>(), StartsWith("\n O3       fd00:1::/64"));
    EXPECT_THAT(json<Ipv6>(), Not(HasSubstr("routeSubtype")));
  });
}

TEST_F(Table, ShowsWhereEachIpv4HostRouteGoes) {
  query.host = true;
  router.route("10.0.0.1/32", receive, {peer});
  router.attachedHost("10.0.0.2", "Ethernet1");
  router.route("10.0.0.3/32", staticRoute, {via("10.0.0.3", "Ethernet3")}, {.inHardware = false});
  router.route("10.0.0.4/32", dropRoute, router.fec({}));
  // A null FEC id gives the same bare line as the empty FEC above: a prefix with no destination.
  router.route("10.0.0.5/32", staticRoute, FecId());
  router.route("10.0.0.9/32", ebgp,
               {via("10.7.7.7"), via("0.0.0.0", "Ethernet1"), via("10.0.0.9", "Ethernet2"),
                via("10.8.8.8", tunnelId(TunnelType::evpnVxlanTunnel, 1))});
  // An unspecified address on an interface reads "on Ethernet1" for a directed broadcast, and not
  // "to cpu on Ethernet1" as in the FIB route above.
  router.route("10.0.0.255/32", {Ipv4::RouteType::directedBcast}, {via("0.0.0.0", "Ethernet1")});
  router.route("10.0.1.255/32", {Ipv4::RouteType::receiveBcast}, {peer});
  EXPECT_EQ(table(),
            separator + hardwareWarning + separator +
                R"(R - receive, B - broadcast, F - FIB, A - attached, D - directed broadcast

 R  10.0.0.1/32 to cpu
 A  10.0.0.2/32 on Ethernet1
*F  10.0.0.3/32 on Ethernet3
 F  10.0.0.4/32
 F  10.0.0.5/32
 F  10.0.0.9/32 to cpu
             to cpu on Ethernet1
             via 10.0.0.9 on Ethernet2
             via 10.8.8.8
 D  10.0.0.255/32 on Ethernet1
 B  10.0.1.255/32 to cpu

)");
  EXPECT_EQ(routeJson("10.0.0.3/32"), compactJson(R"({"hardwareProgrammed": false,
      "routeType": "FIB", "vias": [{"toCpu": false, "interface": "Ethernet3"}]})"));
  EXPECT_EQ(viasJson("10.0.0.9/32"), compactJson(R"([{"toCpu": true},
      {"toCpu": true, "interface": "Ethernet1"},
      {"nexthopAddr": "10.0.0.9", "toCpu": false, "interface": "Ethernet2"},
      {"nexthopAddr": "10.8.8.8", "toCpu": false}])"));
}

TEST_F(Table, ShowsWhereEachIpv6HostRouteGoes) {
  query.host = true;
  router.route("fd00::1/128", receive, {via("::")});
  router.attachedHost("fd00::2", "Ethernet1");
  // The IPv6 legend leaves out both broadcast kinds.
  EXPECT_EQ(table<Ipv6>(), R"(R - receive, F - FIB, A - attached

 R  fd00::1/128 to cpu
 A  fd00::2/128 on Ethernet1

)");
  // The host form of the JSON has neither the kernel summary nor the default route state that the
  // route table reports.
  EXPECT_EQ(json<Ipv6>(), compactJson(R"({"routingDisabled": false,
      "allRoutesProgrammedHardware": true, "routes": {
      "fd00::1/128": {"hardwareProgrammed": true, "routeType": "receive", "vias": [{"toCpu": true}]},
      "fd00::2/128": {"hardwareProgrammed": true, "routeType": "attached",
                      "vias": [{"toCpu": false, "interface": "Ethernet1"}]}}})"));
}

}  // namespace
}  // namespace test
