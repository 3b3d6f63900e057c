// Lists of vias, and the FECs below them.

#include <algorithm>

#include <gmock/gmock.h>

#include "example/router/TunnelState.h"
#include "platform/base/Toggle.h"
#include "tests/support/Process.h"
#include "tests/support/RouteTableTest.h"

namespace test {
namespace {

using namespace demo;
using Kyto::Fib::ForwardingAction;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Checks the text and JSON printed for the next hops of a route, down through nested FECs,
// tunnels, nexthop groups and fallback VRFs. A test fills the fixture's router, picks a layout,
// interface filter or detail if it needs one, then prints and compares whole blocks, so indents
// and line order count as much as the words. Publishing the same prefix again replaces the earlier
// route, which lets one test try several shapes. Some tests keep one snapshot across prints and
// erase entries from it, to show what happens when cached data shrinks or goes.
constexpr std::string_view prefix = "10.1.0.0/16";

class ViaLines : public RouteTableTest {
protected:
  // The lines below the first route's own.
  std::string viaLines() const {
    // The route text opens with a newline, so the search starts at 1 and finds the one that ends
    // the first route's line. That newline is kept, which is why the expected blocks begin with an
    // empty line. Routes printed after the first are included too.
    const std::string lines = routeLines();
    return lines.substr(lines.find('\n', 1));
  }

  // Runs the checks first and switches layout afterwards, so the first round sees the layout the
  // test started with. The fixture stays in the IPv6 layout on return, and later checks in the
  // same test see that one. The JSON has to be the same in both rounds.
  void expectInBothLayouts(std::string_view lines, std::string_view vias) {
    for (const char* layout : {"IPv4", "IPv6"}) {
      EXPECT_EQ(viaLines(), lines) << layout;
      EXPECT_EQ(viasJson(prefix), compactJson(vias)) << layout;
      useIpv6Layout();
    }
  }

  // Takes off the newline that ends the route's own line: two vias give three newlines, hence 2.
  // It counts the lines of all the routes printed, so it suits tests with a single route.
  std::ptrdiff_t viaLineCount() const { return std::ranges::count(viaLines(), '\n') - 1; }

  // Each tunnel gets the same next hop, so tests tell tunnels apart by index. The type can be
  // changed to publish another kind under the same shape.
  TunnelId ldpTunnel(U64 index, TunnelType type = TunnelType::ldpTunnel) {
    return tunnel(router, tunnelId(type, index), "", {via("10.0.9.9", "Ethernet9")});
  }
};

// The weights are 3 for the first via and 1 by default for the second, so the shares are out of 4.
// The backup's 9 stays out of that total, and the backup shows no weight. The expected order is
// not the order given, and the backup comes last. Ethernet1 is in the route's own VRF and so names
// no egress VRF.
TEST_F(ViaLines, ShowWeightsLabelsVrfsAndBackupsInViaOrder) {
  router.addVrf("blue");
  router.interface("Ethernet1", {});
  router.interface("Ethernet10", {}, "blue");
  router.route(prefix, ebgp,
               {via("10.0.0.1", "Ethernet10").weight(3), via("10.0.0.2", "Ethernet2").label(20),
                via("10.0.0.3", "Ethernet1").weight(9).backup()});
  expectInBothLayouts(R"(
           via 10.0.0.2, Ethernet2, label 20, weight 1/4
           via 10.0.0.1, Ethernet10 (egress VRF blue), weight 3/4
           via 10.0.0.3, Ethernet1, backup
)",
                      R"([
      {"nexthopAddr": "10.0.0.2", "interface": "Ethernet2", "labelStack": [20], "viaWeight": "1/4",
       "viaType": "active"},
      {"nexthopAddr": "10.0.0.1", "interface": "Ethernet10", "egressVrf": "blue",
       "viaWeight": "3/4", "viaType": "active"},
      {"nexthopAddr": "10.0.0.3", "interface": "Ethernet1", "viaType": "backup"}])");
}

TEST_F(ViaLines, GiveADirectlyConnectedViaAWeightOnlyUnderUcmp) {
  // The connected via prints no weight here, yet its 2 still counts in the total, which makes the
  // other share 1/3.
  const std::vector<Hop> hops{via("0.0.0.0", "Ethernet1").weight(2), via("10.0.0.2", "Ethernet2")};
  const FecId fec = router.route(prefix, staticRoute, hops);
  EXPECT_EQ(viaLines(), R"(
           directly connected, Ethernet1
           via 10.0.0.2, Ethernet2, weight 1/3
)");
  EXPECT_EQ(jsonAt(routeJson(prefix), {"directlyConnected"}), "true");

  // Speeds now scale the weights: 1 x 40,000 against 1 x 10,000 gives 4/5 and 1/5.
  router.intfSpeeds->speedMbps = {{Lanx::IntfId("Ethernet1"), 40'000},
                                  {Lanx::IntfId("Ethernet2"), 10'000}};
  // Reusing the id replaces the contents of the FEC the route already points to, so the route need
  // not be published again.
  router.fec({.fecId = fec, .ucmpEligible = true}, {hops[0].weight(1), hops[1]});
  EXPECT_EQ(viasJson(prefix), compactJson(R"([
      {"interface": "Ethernet1", "ucmpGenerationMode": "linkBandwidth", "viaWeight": "4/5"},
      {"nexthopAddr": "10.0.0.2", "interface": "Ethernet2", "viaWeight": "1/5",
       "ucmpGenerationMode": "linkBandwidth"}])"));
  useIpv6Layout();
  EXPECT_EQ(viaLines(), R"(
           via Ethernet1, directly connected, weight 4/5
           via 10.0.0.2, Ethernet2, weight 1/5
)");
}

TEST_F(ViaLines, SayLinkBandwidthWhereAUcmpFecHasNoWeights) {
  inFreshProcess([&] {
    // With the toggle off, and no speeds or weights given by the test, there is no fraction to
    // print and the words take its place. The toggle has to be set before the first print here.
    setToggleState("LinkBandwidthUcmpShowIpRoute", "Rix.json", false);
    router.route(prefix, ebgp,
                 router.fec({.fecId = router.newFecId(), .ucmpEligible = true},
                            {via("0.0.0.0", "Ethernet1"), via("10.0.0.2", "Ethernet2")}));
    EXPECT_EQ(viaLines(), R"(
           directly connected, Ethernet1, weight link bandwidth
           via 10.0.0.2, Ethernet2, weight link bandwidth
)");
  });
}

TEST_F(ViaLines, NameNexthopGroupsAndLeaveOutGroupZero) {
  router.nexthopGroupId("spines", 5);
  // Group 0 gets no line, but its weight of 1 stays in the total: 1 + 2 + 1 = 4, so the others
  // show 2/4 and 1/4. Group 6 was given no name and falls back to the placeholder.
  router.route(prefix, ebgp,
               {viaNexthopGroup(0), viaNexthopGroup(5).weight(2), viaNexthopGroup(6)});
  expectInBothLayouts(R"(
           via spines, Nexthop Group ID 5, weight 2/4
           via NexthopGroupUnknown, Nexthop Group ID 6, weight 1/4
)",
                      R"([
      {"nexthopGroup": {"groupName": "spines", "groupId": 5}, "viaWeight": "2/4"},
      {"nexthopGroup": {"groupName": "NexthopGroupUnknown", "groupId": 6}, "viaWeight": "1/4"}])");

  const TraceCapture trace(8);
  json();
  EXPECT_THAT(trace.texts, testing::Contains("Skipping route for 10.1.0.0/16 because nhgId is 0"));
}

TEST_F(ViaLines, EndWhenTheHostErasesAGroupsViaBetweenTwoPrints) {
  const FecId fec = router.route(prefix, ebgp, {viaNexthopGroup(5), viaNexthopGroup(6)});
  const Fenwa::Value snapshot = sorter();
  // The first print makes the snapshot resolve the FEC, so the erase below takes a via away from
  // data that has already been used.
  print(snapshot, textFormat);
  const Fenwa::Value cached = snapshot.get("fec", fec);
  cached.erase("via", {cached.keys("via").back()});

  // Capturing starts after the first print. A via that has gone must end the list quietly and not
  // be taken for one with group id 0, which would be traced as skipped.
  const TraceCapture trace(8);
  EXPECT_THAT(print(snapshot, textFormat), HasSubstr("Nexthop Group ID 5\n"));
  EXPECT_THAT(trace.texts, Not(testing::Contains(HasSubstr("Skipping"))));
}

TEST_F(ViaLines, RecogniseAGroupAmongOtherViasInTheIpv4LayoutOnly) {
  router.nexthopGroupId("spines", 5);
  const FecId mixed =
      router.route(prefix, ebgp, {via("10.0.0.1", "Ethernet1"), viaNexthopGroup(5)});
  // A nexthop-group route shows only the groups, and leaves the FEC intact for the others.
  router.route("10.2.0.0/16", nexthopGroupRoute, mixed);
  router.route("10.3.0.0/16", ebgp, mixed);
  EXPECT_EQ(viaLines(), R"(
           via 10.0.0.1, Ethernet1
           via spines, Nexthop Group ID 5
 NG       10.2.0.0/16 [1/0]
           via spines, Nexthop Group ID 5
 B E      10.3.0.0/16 [200/0]
           via 10.0.0.1, Ethernet1
           via spines, Nexthop Group ID 5
)");
  useIpv6Layout();
  EXPECT_THAT(viaLines(), EndsWith(" via, NexthopGroup5\n"));
}

TEST_F(ViaLines, ShowAFallbackVrfInPlaceOfTheFecThatLeadsThere) {
  // The route's second via has no address and just leads to this FEC, so the FEC's fallback VRF is
  // printed at the route's own indent and not one level further in.
  const VrfId red = router.addVrf("red").id;
  const FecId below = router.fec({via("0.0.0.0").action(ForwardingAction::vrfLookup, red)});
  router.route(prefix, staticRoute,
               {via("0.0.0.0").action(ForwardingAction::decapAndVrfLookup, red), via("", below)});
  expectInBothLayouts(R"(
           via IP-in-IP decapsulation, fallback VRF red
           via fallback VRF red
)",
                      R"([{"decapActionType": "decapIpInIp", "fallbackVrf": "red"},
                          {"fallbackVrf": "red"}])");
  // Pointing the route straight at the FEC gives the same line as reaching it through an empty
  // via. The IPv6 layout is in force by now.
  router.route(prefix, staticRoute, below);
  EXPECT_EQ(viaLines(), "\n           via fallback VRF red\n");
}

TEST_F(ViaLines, ShowAFecThatOnlyDecapsulates) {
  router.route(prefix, {Ipv4::RouteType::gribi}, {via("0.0.0.0").action(ForwardingAction::decap)});
  EXPECT_EQ(viaLines(), "\n           via IP-in-IP decapsulation\n");
  EXPECT_EQ(viasJson(prefix), R"([{"decapActionType":"decapIpInIp"}])");
}

TEST_F(ViaLines, NestResolvedViasWithoutTheBackupsOfAHierarchicalFec) {
  const FecId leaf =
      router.fec({via("10.0.0.1", "Ethernet1"), via("10.0.0.2", "Ethernet2").backup()});
  const FecId middle = router.fec({via("10.8.0.1", leaf), via("10.8.0.2", leaf).backup()});
  router.route(prefix, ibgp, {via("10.9.0.1", middle), via("10.9.0.2", router.fec({})).backup()});
  expectInBothLayouts(R"(
           via 10.9.0.1
              via 10.8.0.1
                 via 10.0.0.1, Ethernet1
                 via 10.0.0.2, Ethernet2, backup
           via 10.9.0.2, backup
)",
                      R"([
      {"nexthopAddr": "10.9.0.1", "viaType": "active", "resolvedVias": [
        {"nexthopAddr": "10.8.0.1", "viaType": "active", "resolvedVias": [
          {"nexthopAddr": "10.0.0.1", "interface": "Ethernet1", "viaType": "active"},
          {"nexthopAddr": "10.0.0.2", "interface": "Ethernet2", "viaType": "backup"}]}]},
      {"nexthopAddr": "10.9.0.2", "viaType": "backup", "resolvedVias": []}])");
}

TEST_F(ViaLines, CountOnlyTheRoutesOwnViasAsDirectlyConnected) {
  // The connected via sits one level below the route. It is printed as connected, but the route's
  // JSON flag must stay false, since the route itself goes through 10.9.0.1.
  router.route(prefix, ibgp, {via("10.9.0.1", router.fec({via("0.0.0.0", "Vlan10")}))});
  EXPECT_THAT(viaLines(), EndsWith("\n              directly connected, Vlan10\n"));
  EXPECT_EQ(jsonAt(routeJson(prefix), {"directlyConnected"}), "false");
}

TEST_F(ViaLines, EndAtAFecThatIsNotCached) {
  const FecId below = router.fec({via("10.0.0.1", "Ethernet1")});
  router.route(prefix, ibgp, {via("10.9.0.1", below)});
  for (const char* ending : {"[200/0]\n\n", "[200/0]\n           via\n\n"}) {
    // A new snapshot is needed for each layout, because the erase changes the snapshot and has to
    // come before its first print. The IPv4 layout then prints no via at all and the IPv6 layout a
    // bare one, while the JSON holds one empty object in both.
    const Fenwa::Value snapshot = sorter();
    snapshot.erase("fec", {below});
    EXPECT_THAT(print(snapshot, textFormat), EndsWith(ending));
    EXPECT_EQ(jsonAt(print(snapshot, jsonFormat), {"routes", prefix, "vias"}), "[{}]");
    useIpv6Layout();
  }
}

TEST_F(ViaLines, FollowAChainOrAPlainLoopSixteenLevelsDown) {
  query.detail = true;
  FecId chain = router.fec({via("10.0.0.1", "Ethernet1")});
  // Twenty levels on top of the leaf pass the limit of sixteen. The first line is indented by 11
  // and each level adds 3, so the last one printed has 11 + 3 * 15 = 56 spaces. Depth alone must
  // not mark the route as looping.
  for (int level = 0; level < 20; ++level) chain = router.fec({via("10.9.0.1", chain)});
  router.route(prefix, ibgp, chain);
  EXPECT_EQ(viaLineCount(), 16);
  EXPECT_THAT(viaLines(), EndsWith("\n" + std::string(11 + 3 * 15, ' ') + "via 10.9.0.1\n"));
  EXPECT_THAT(routeJson(prefix), Not(HasSubstr("loopingRoute")));

  // The id is reserved before the FEC has contents, so that the inner FEC can point back to it and
  // close the loop.
  const FecId a = router.newFecId();
  router.fec({.fecId = a}, {via("10.9.0.1", router.fec({via("10.9.0.2", a)}))});
  router.route(prefix, ibgp, {via("10.9.0.3", a)}, {.priority = Routing::RoutePriority::low});
  EXPECT_EQ(viaLineCount(), 16);
  EXPECT_THAT(routeLines(), HasSubstr(" [200/0] PL, LR\n"));
  EXPECT_THAT(routeJson(prefix), HasSubstr(R"("routePriority":"low","loopingRoute":true,)"));
}

// Four vias at each of sixteen levels would end in 4^16, over four billion lines. The walk
// therefore stops where the loop comes back to its start: 4 lines for the first FEC and 4 below
// each of them make 20. A route that enters the same loop at the other FEC is marked as well.
TEST_F(ViaLines, DoNotMultiplyALoopWithFanOut) {
  query.detail = true;
  const auto fourViasInto = [](FecId next) {
    return std::vector{via("10.9.0.1", next), via("10.9.0.2", next), via("10.9.0.3", next),
                       via("10.9.0.4", next)};
  };
  const FecId a = router.newFecId();
  const FecId b = router.fec(fourViasInto(a));
  router.route(prefix, ibgp, router.fec({.fecId = a}, fourViasInto(b)));
  EXPECT_EQ(viaLineCount(), 4 + 4 * 4);
  router.route("10.2.0.0/16", ibgp, b);
  EXPECT_THAT(routeLines(), HasSubstr("10.1.0.0/16 [200/0] LR\n"));
  EXPECT_THAT(routeLines(), HasSubstr("10.2.0.0/16 [200/0] LR\n"));

  // Nor when the host has erased all but one of the vias that were resolved.
  const Fenwa::Value snapshot = sorter();
  const std::string first = print(snapshot, textFormat);
  for (const FecId id : {a, b}) {
    const Fenwa::Value cached = snapshot.get("fec", id);
    // One via is left in each FEC, which now looks like the plain loop that is followed sixteen
    // levels down. The second print must still match the first, so the change may not alter how
    // far the walk goes.
    for (int i = 0; i < 3; ++i) cached.erase("via", {cached.keys("via").back()});
  }
  EXPECT_EQ(print(snapshot, textFormat), first);
}

TEST_F(ViaLines, ResolveAFecAgainWhenAShorterPathReachesFurtherBelowIt) {
  query.detail = true;
  const FecId entrance = router.newFecId();
  const FecId shared = router.newFecId();
  router.fec({.fecId = shared}, {via("10.9.0.1", router.fec({via("10.0.0.1", "Ethernet1")}))});
  FecId detour = shared;
  for (int level = 0; level < 13; ++level) detour = router.fec({via("10.9.0.2", detour)});
  router.fec({.fecId = entrance}, {via("10.9.0.2", detour)});
  router.route(prefix, ibgp, {via("10.9.0.3", entrance), via("10.9.0.4", shared)});
  EXPECT_THAT(viaLines(), EndsWith(R"(
           via 10.9.0.4
              via 10.9.0.1
                 via 10.0.0.1, Ethernet1
)"));
  EXPECT_THAT(routeJson(prefix), Not(HasSubstr("loopingRoute")));
}

TEST_F(ViaLines, MarkALoopThatTheDepthLimitCutShortOnTheFirstWalk) {
  query.detail = true;
  const auto [detour, first] = ringAndDetour();

  // Through the detour alone the route carries no mark. Adding a via that enters the ring directly
  // must set LR, even though the detour is still walked first and its result is already known.
  router.route(prefix, ibgp, {via("10.9.0.2", detour)});
  EXPECT_THAT(routeLines(), HasSubstr(" [200/0]\n"));
  router.route(prefix, ibgp, {via("10.9.0.2", detour), via("10.9.0.3", first)});
  EXPECT_THAT(routeLines(), HasSubstr(" [200/0] LR\n           via 10.9.0.2\n"));
}

TEST_F(ViaLines, KeepTheirOwnWeightAndRoleWhenTheInterfaceFilterSkipsOthers) {
  router.route(prefix, ebgp,
               {via("10.0.0.1", "Ethernet1").weight(5), via("10.0.0.2", "Ethernet2").weight(2),
                via("10.9.0.1", router.fec({via("10.0.0.4", "Ethernet2")})),
                via("10.0.0.3", "Ethernet2").backup()});
  router.route("10.2.0.0/16", ebgp, {via("10.0.0.1", "Ethernet1"), via("10.0.0.5", "Ethernet5")});
  router.route("10.3.0.0/16", ebgp, {via("10.0.0.1", "Ethernet1")});
  router.route("10.4.0.0/16", dropRoute, router.fec({}));
  filterByInterface("Ethernet2");
  EXPECT_EQ(viaLines(), R"(
           via 10.0.0.2, Ethernet2, weight 2/8
           via 10.0.0.3, Ethernet2, backup
)");
}

TEST_F(ViaLines, GiveWayToTheTunnelsBelowWhenTheyHaveNoAddress) {
  const TunnelId unknown = tunnelId(TunnelType::ldpTunnel, 1);
  // The first tunnel id has no tunnel behind it and yields no line. The outer via has no address
  // either, so the tunnels move up to its indent, and its label 30 appears with the last of them.
  const FecId tunnels = router.fec(
      {via("", unknown), via("", ldpTunnel(2)).label(21), via("", ldpTunnel(3)).label(22)});
  router.route(prefix, ibgp, {via("", tunnels).label(30)});
  // The label stack stands before the vias in one entry and after them in the other, so the text
  // for each side is passed in, together with its own comma. Doubled braces are literal ones to
  // fmt.
  const auto entry = [](int index, std::string_view before, std::string_view after) {
    return fmt::format(R"({{"tunnelDescriptor": {{"tunnelType": "LDP", "tunnelIndex": {}}}, {}
        "vias": [{{"nexthopAddr": "10.0.9.9", "interface": "Ethernet9"}}],
        "tunViaBackupVias": [] {}}})",
                       index, before, after);
  };
  expectInBothLayouts(R"(
           via LDP tunnel index 2, label 21
              via 10.0.9.9, Ethernet9
           via LDP tunnel index 3, label 22
              via 10.0.9.9, Ethernet9, label 30
)",
                      fmt::format("[{}, {}]", entry(2, R"("labelStack": [21],)", ""),
                                  entry(3, "", R"(, "labelStack": [30])")));
}

TEST_F(ViaLines, DescribeATunnelInterfaceBelowAReferenceOnce) {
  const Hop gre =
      viaTunnelInterface(router, "10.7.0.2", "Tunnel5",
                         Tunnel::GreTunnelInfo{outerHeader("", "192.0.2.9")}, {.name = "core"});
  FecId chain = router.route(prefix, ibgp, {via("10.9.0.1", router.fec({gre}))});
  const auto expected = [](std::size_t tunnelViaIndent) {
    return R"(
           via 10.9.0.1
              via Static Interface tunnel index 5, name core, GRE, destination 192.0.2.9
)" + std::string(tunnelViaIndent, ' ') +
           "via (no address)\n";
  };
  const std::string vias = R"([{"nexthopAddr": "10.9.0.1", "resolvedVias": [{
      "tunnelDescriptor": {"tunnelType": "Static Interface", "tunnelIndex": 5, "tunnelName": "core"},
      "tunnelEncap": {"encapType": "gre", "destination": "192.0.2.9"},
      "vias": [{"nexthopAddr": ""}], "tunViaBackupVias": []}]}])";
  EXPECT_EQ(viaLines(), expected(17));
  EXPECT_EQ(viasJson(prefix), compactJson(vias));

  // An earlier route comes upon the tunnel just beyond the depth limit.
  for (int level = 0; level < 15; ++level) chain = router.fec({via("10.9.0.2", chain)});
  router.route("1.0.0.0/8", ibgp, chain);
  EXPECT_THAT(routeLines(), EndsWith(expected(17)));

  // This layout puts a tunnel's next hops at the same indent below every depth.
  useIpv6Layout();
  EXPECT_THAT(routeLines(), EndsWith(expected(14)));
  EXPECT_EQ(viasJson(prefix), compactJson(vias));
}

TEST_F(ViaLines, CountATunnelThatTheRoutingModelLeavesUnresolved) {
  router.l3Config->protocolAgentModel = "other";
  // Under this model the legacy tunnel is not followed, but its via still takes a bare line of its
  // own and does not hide the LDP tunnel after it.
  router.route(prefix, ibgp,
               {via("", ldpTunnel(1, TunnelType::legacyMplsTunnel)), via("", ldpTunnel(2))});
  EXPECT_EQ(viaLines(), R"(
           via
           via LDP tunnel index 2
              via 10.0.9.9, Ethernet9
)");
}

TEST_F(ViaLines, ShowAFlattenedHierarchicalFecFromItsTunnelsAlone) {
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  const TunnelId legacy = tunnel(
      router, tunnelId(TunnelType::legacyMplsTunnel, 1), "",
      {via("10.0.0.1", "Ethernet1"), via("10.0.0.2", "Ethernet2"), via("10.0.0.3", "Ethernet3")});
  // Under ribd the legacy tunnel's three next hops are printed as if they were the route's own, at
  // the first indent. The via through the ordinary FEC is left out, so two vias become three
  // lines.
  router.route(prefix, ibgp,
               {via("", legacy), via("10.9.0.1", router.fec({via("10.0.0.4", "Ethernet4")}))});
  EXPECT_EQ(viaLines(), R"(
           via 10.0.0.1, Ethernet1
           via 10.0.0.2, Ethernet2
           via 10.0.0.3, Ethernet3
)");
}

TEST_F(ViaLines, EndWhenAFlattenedFecFillsEveryPosition) {
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  std::vector<TunnelHop> nexthops;
  for (int i = 0; i < 256; ++i) nexthops.push_back(via(fmt::format("10.0.{}.1", i), "Ethernet1"));
  const TunnelId legacy = tunnel(router, tunnelId(TunnelType::legacyMplsTunnel, 1), "", nexthops);
  std::vector<Hop> hops;
  // 256 vias, each into a tunnel with 256 next hops, flatten to 65,536 lines. The print has to
  // come to an end after the last one. The expected count adds one newline for the route's line
  // and one for the blank line that closes the list.
  for (int i = 0; i < 256; ++i) hops.push_back(via(fmt::format("10.9.{}.1", i), legacy));
  router.route(prefix, ibgp, hops);
  const std::string text = print(sorter(), textFormat);
  EXPECT_EQ(std::ranges::count(text.substr(text.find(prefix)), '\n'), 1 + 256 * 256 + 1);
}

TEST_F(ViaLines, KeepTheOrdinaryViasOfARouteWhosePolicyIsNotPublished) {
  // The id is reserved but no FEC is published under it. Its via is passed over while an ordinary
  // one remains, and a route with nothing else shows Null0.
  const FecId policy = router.newFecId(Kyto::Fib::AdjType::srTePolicyAdj);
  router.route(prefix, ibgp, {via("10.0.0.1", "Ethernet1"), via("", policy)});
  expectInBothLayouts("\n           via 10.0.0.1, Ethernet1\n",
                      R"([{"nexthopAddr": "10.0.0.1", "interface": "Ethernet1"}])");
  router.route(prefix, ibgp, {via("", policy)});
  EXPECT_EQ(viaLines(), "\n           Null0\n");
}

}  // namespace
}  // namespace test
