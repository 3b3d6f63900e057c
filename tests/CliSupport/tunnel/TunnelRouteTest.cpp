/*
 * Checks how routes over tunnels print, from one tunnel line to nested tunnels, loops and weights.
 * Tests store tunnels and FECs in the fixture's router, point one IPv4 and one IPv6 route at them
 * with route(), and compare the text and JSON of both layouts with exact expectations. Each
 * comparison prints anew from the current router and query, so a test can change either and check
 * again. Where the layouts differ, the family is named and each is checked by itself.
 */
#include "platform/registry/Registry.h"
#include "tests/CliSupport/tunnel/TunnelFixture.h"

namespace test {
namespace {

using testing::HasSubstr;
using TunnelRoute = TunnelFixture;

// Counts overlapping matches too, since the search goes on one character after each hit: "aaa"
// holds "aa" twice.
std::size_t occurrences(std::string_view text, std::string_view word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++count;
  return count;
}

constexpr TunnelId legacy(U64 index) {
  return tunnelId(TunnelType::legacyMplsTunnel, index);
}

// Ethernet2 is stored first but printed second, so the primary hops are sorted, with the backup
// after them. Label 3 gets its name in the text and stays a plain number in the JSON. Only
// Ethernet1 has a description, so only its line shows one.
TEST_F(TunnelRoute, ShowsTheTunnelsSortedNextHopsAndThenItsBackups) {
  query.detail = true;
  router.describeInterface("Ethernet1", "to spine1");
  tunnel(router, ldp(1), "192.0.2.9/32",
         {labelled(eth2, {3}), labelled(eth1, {100}), labelled(eth3.backup(), {300, 400})});
  route({via("", ldp(1)).label(24005)});
  expectLines(R"(
           via 192.0.2.9/32, LDP tunnel index 1, label 24005
              via 10.0.1.2, Ethernet1 to spine1, label 100
              via 10.0.2.2, Ethernet2, label imp-null(3)
              backup via 10.0.3.2, Ethernet3, label 300 400
)");
  expectJson("vias", R"([{
    "tunnelDescriptor": {"tunnelEndpoint": "192.0.2.9/32", "tunnelType": "LDP", "tunnelIndex": 1},
    "labelStack": [24005],
    "vias": [{"nexthopAddr": "10.0.1.2", "interface": "Ethernet1",
              "interfaceDescription": "to spine1", "labelStack": [100]},
             {"nexthopAddr": "10.0.2.2", "interface": "Ethernet2", "labelStack": [3]}],
    "tunViaBackupVias": [
             {"nexthopAddr": "10.0.3.2", "interface": "Ethernet3", "labelStack": [300, 400]}]}])");
}

TEST_F(TunnelRoute, DescribesEachTunnelFromItsProtocolsTable) {
  router.flexAlgoConfig->name[FlexAlgo::AlgoId(128)] = "fast";
  // The table says which types show a metric; all tunnels are given metric 0, so a 0 counts as a
  // value to print. The expected algorithm is text because 128 has a name, while 129 falls back to
  // its number.
  const struct {
    TunnelType type;
    std::string name;
    bool hasMetric = false;
    U8 algorithmId = 0;
    std::string algorithm;
  } cases[] = {
      {TunnelType::bgpLuTunnel, "BGP LU"},
      {TunnelType::ldpTunnel, "LDP"},
      {TunnelType::staticTunnel, "Static"},
      {TunnelType::isisSrTunnel, "IS-IS SR"},
      {TunnelType::nexthopGroupTunnel, "Nexthop Group"},
      {TunnelType::ospfSrTunnel, "OSPF SR"},
      {TunnelType::srv6TransportTunnel, "SRv6 Transport"},
      {TunnelType::rsvpLerTunnel, "RSVP LER", true},
      {TunnelType::isisFlexAlgoTunnel, "IS-IS FlexAlgo", true, 128, "fast"},
      {TunnelType::isisFlexAlgoTunnel, "IS-IS FlexAlgo", true, 129, "129"},
      {TunnelType::isisSrv6IgpTunnel, "IS-IS SRv6", true, 128, "fast"},
      {TunnelType::isisSrv6IgpTunnel, "IS-IS SRv6", true, 0, "0"},
  };
  for (const auto& each : cases) {
    // The index is 4 for every type, so a record taken from the wrong protocol's table would not
    // be caught by its number but by the missing name and endpoint.
    const TunnelId id = tunnelId(each.type, 4, each.algorithmId);
    route({via("", tunnel(router, id, "192.0.2.9/32", {}, {.name = "west", .metric = 0}))});
    // Taken from the expected text and not from algorithmId, because the last SRv6 case shows
    // algorithm 0.
    const bool hasAlgorithm = !each.algorithm.empty();
    expectLines("\n           via 192.0.2.9/32, " +
                (hasAlgorithm ? "algorithm " + each.algorithm + ", " : "") + each.name +
                " tunnel index 4, name west" + (each.hasMetric ? ", metric 0\n" : "\n"));
    expectJson("vias", R"([{"tunnelDescriptor": {"tunnelEndpoint": "192.0.2.9/32",)" +
                           (hasAlgorithm ? R"("algorithm": ")" + each.algorithm + "\"," : "") +
                           R"("tunnelType": ")" + each.name +
                           R"(", "tunnelIndex": 4, "tunnelName": "west")" +
                           (each.hasMetric ? R"(, "metric": 0)" : "") +
                           R"(}, "vias": [], "tunViaBackupVias": []}])");
  }
}

// What a tunnel is and where it leads come from different tables. Tunnel 1 loses its endpoint but
// keeps its hop, and tunnel 2, which is in neither table, keeps its type and index. The weights
// are 3/4 and 1/4 all the same.
TEST_F(TunnelRoute, ShowsWhatIsLeftOfATunnelThatItsTablesLack) {
  tunnel(router, ldp(1), "192.0.2.9/32", {eth1});
  // Makes just the protocol's record unreadable. The hop over Ethernet1 is stored elsewhere and
  // stays.
  router.ldpTunnels->entry.corrupt(ldp(1));
  route({via("", ldp(1)).weight(3), via("", ldp(2))});
  expectLines(R"(
           via LDP tunnel index 1, weight 3/4
              via 10.0.1.2, Ethernet1
           via LDP tunnel index 2, weight 1/4
)");
  // Nothing follows the empty "vias" list, so a tunnel that was never stored has no
  // "tunViaBackupVias" member. A stored tunnel without vias has an empty one.
  EXPECT_THAT(member<Ipv4>("vias"), testing::EndsWith(R"("viaWeight":"1/4","vias":[]}])"));
  // Shows that printing did meet the corrupt record, so that the missing endpoint is due to it.
  EXPECT_NE(router.ldpTunnels->entry.corruptionCount(), 0U);
}

TEST_F(TunnelRoute, RaisesForAStandardAlgorithmOnAFlexibleTunnelAndForAnOversizedEntry) {
  // Algorithm 127 is one below 128, which the other tests print without trouble. Storing it is
  // accepted; the exception comes when the table is printed.
  const TunnelId flex = tunnelId(TunnelType::isisFlexAlgoTunnel, 1, 127);
  route({via("", tunnel(router, flex, "192.0.2.9/32", {eth1}))});
  EXPECT_THAT([&] { table(); }, raises<Fenwa::RangeException>("FlexAlgo::AlgoId"));

  const TunnelId bgpLu = tunnelId(TunnelType::bgpLuTunnel, 1);
  // The record is set directly and claims 601 vias without having any, so the count alone is
  // enough to raise, and the message names it.
  router.bgpLuTunnels->entry.set({.tunnelId = bgpLu, .viaCount = 601});
  route({via("", bgpLu)});
  EXPECT_THAT([&] { table(); }, raises<Fenwa::RangeException>("601"));
}

TEST_F(TunnelRoute, DiffersBetweenTheLayoutsInConnectedNextHopsGroupsAndSegmentLists) {
  // Only group 5 has a name. Group 6 prints as NexthopGroupUnknown in both layouts.
  router.nexthopGroupId("west", 5);
  const TunnelId isisSr = tunnel(router, tunnelId(TunnelType::isisSrTunnel, 1), "",
                                 {via("0.0.0.0", "Ethernet1")}, {.ucmpEligible = true});
  const TunnelId group =
      tunnel(router, tunnelId(TunnelType::nexthopGroupTunnel, 1), "",
             {via("0.0.0.0", "NexthopGroup5"), via("10.0.0.6", "NexthopGroup6")});
  const TunnelId srv6 = tunnel(router, tunnelId(TunnelType::srv6TransportTunnel, 1), "",
                               {segmentRouted(eth2, {"fc00:1::", "fc00:2::"})});
  route({via("", isisSr), via("", group), via("", srv6)});
  EXPECT_EQ(lines<Ipv4>(), R"(
           via IS-IS SR tunnel index 1
              directly connected, Ethernet1, weight link bandwidth
           via Nexthop Group tunnel index 1
              via nexthop group west
              via 10.0.0.6, nexthop group NexthopGroupUnknown
           via SRv6 Transport tunnel index 1
              via 10.0.2.2, Ethernet2
)");
  EXPECT_THAT(member<Ipv4>("vias"), HasSubstr(R"({"nexthopAddr":"","interface":"Ethernet1",)"
                                              R"("ucmpGenerationMode":"linkBandwidth"})"));

  route({via("", isisSr), via("", group), via("fc00:2:0:e000::", srv6)});
  EXPECT_EQ(lines<Ipv6>(), R"(
           via IS-IS SR tunnel index 1
              via 0.0.0.0, Ethernet1, weight link bandwidth
           via Nexthop Group tunnel index 1
              via nexthop group west
              via nexthop group NexthopGroupUnknown
           via SRv6 Transport tunnel index 1, SRv6 SID fc00:2:0:e000::
              via 10.0.2.2, Ethernet2, SRv6 segment list fc00:1:: fc00:2::
)");
  EXPECT_THAT(member<Ipv6>("vias"), HasSubstr(R"({"nexthopAddr":"","nexthopGroupName":"west"})"));
  EXPECT_THAT(member<Ipv6>("vias"), HasSubstr(R"(},"srv6Sid":"fc00:2:0:e000::","vias":)"));
  EXPECT_THAT(member<Ipv6>("vias"), HasSubstr(R"("srv6SegmentList":["fc00:1::","fc00:2::"])"));
}

// This tunnel shows neither a type nor an index, just its remote end, VNI and router MAC. The JSON
// keeps "nexthopAddr" as an empty string.
TEST_F(TunnelRoute, ShowsAVxlanTunnelAsItsVtep) {
  route({via("", vxlanTunnel(router, "192.0.2.9", 5000, "02:00:00:00:00:09"))});
  expectLines("\n           via VTEP 192.0.2.9 VNI 5000 router-mac 02:00:00:00:00:09\n");
  expectJson("vias", R"([{"nexthopAddr": "", "vtepAddr": "192.0.2.9", "vni": 5000,
                          "routerMac": "02:00:00:00:00:09"}])");
}

TEST_F(TunnelRoute, ShowsTheEncapsulationOfATunnelInterface) {
  Tunnel::L3TunnelInfo l3 = outerHeader("192.0.2.1", "192.0.2.9");
  // The header is given as source and then destination, but printed the other way round. An empty
  // source is left out, as in the GUE case, and TTL and ToS show just where the last case sets
  // them.
  const std::pair<Encap, std::string> cases[] = {
      {Tunnel::IpsecVtiTunnelInfo{l3}, "IPsec VTI, destination 192.0.2.9, source 192.0.2.1"},
      {Tunnel::IpsecGreTunnelInfo{{.l3 = l3, .key = 7}},
       "IPsec GRE, destination 192.0.2.9, source 192.0.2.1, key 7"},
      {l3, "IP-in-IP, destination 192.0.2.9, source 192.0.2.1"},
      {Tunnel::GueTunnelInfo{outerHeader("", "192.0.2.9")}, "GUE, destination 192.0.2.9"},
      {Tunnel::GreTunnelInfo{.l3 = {l3.source, l3.destination, 64, 32}, .key = 7},
       "GRE, destination 192.0.2.9, source 192.0.2.1, key 7, TTL 64, ToS 32"},
  };
  for (const auto& [encap, text] : cases) {
    route({viaTunnelInterface(router, "10.0.5.2", "Tunnel5", encap)});
    expectLines("\n           via 10.0.5.2, Tunnel5, Static Interface tunnel index 5, " + text +
                "\n");
  }
  // The route still has the encapsulation of the loop's last pass, so this describes the GRE case.
  // That case has to stay at the end of the table.
  expectJson("vias", R"([{"nexthopAddr": "10.0.5.2", "interface": "Tunnel5",
    "tunnelDescriptor": {"tunnelType": "Static Interface", "tunnelIndex": 5},
    "tunnelEncap": {"encapType": "gre", "destination": "192.0.2.9", "source": "192.0.2.1",
                    "key": 7, "ttl": 64, "tos": 32}}])");
}

// The gRIBI tunnel is named after its encapsulation and has the index behind a comma, while the
// BGP UDP tunnel keeps the usual form and adds the encapsulation after the index.
TEST_F(TunnelRoute, ShowsADynamicIpTunnelByItsEncapsulation) {
  const Tunnel::L3TunnelInfo l3 = outerHeader("192.0.2.1", "192.0.2.9");
  const TunnelId ipInIp = tunnel(router, tunnelId(TunnelType::gribiIpTunnel, 1), "", {{eth1, l3}});
  const TunnelId udp = tunnel(router, tunnelId(TunnelType::bgpUdpTunnel, 2), "",
                              {{eth2, Tunnel::GueTunnelInfo{l3}}});
  route({via("", ipInIp), via("", udp)});
  expectLines(R"(
           via IP-in-IP encap, tunnel index 1, destination 192.0.2.9, source 192.0.2.1
              via 10.0.1.2, Ethernet1
           via BGP UDP tunnel index 2, GUE, destination 192.0.2.9, source 192.0.2.1
              via 10.0.2.2, Ethernet2
)");
  // The action belongs to the route's via, not to the tunnel, so the same stored tunnel now reads
  // "decap and encap".
  route({via("", ipInIp).action(Kyto::Fib::ForwardingAction::decap)});
  EXPECT_THAT(lines<Ipv4>(), HasSubstr("via IP-in-IP decap and encap, tunnel index 1, dest"));
}

TEST_F(TunnelRoute, ShowsWhereAFabricTunnelLeads) {
  // System port 7 and LAG 3 in partition 1 are the only destinations with an interface. The cases
  // marked invalid are the ones that find none, or whose queue number is out of range.
  router.virtualOutputIntfs->entry.set({7, Lanx::IntfId("Ethernet3/7")});
  router.virtualOutputPortChannels->entry.set({{3, 1}, Lanx::IntfId("Port-Channel3")});
  const std::string port7 = R"("destinationId": {"systemPortId": 7}, "rewriteIndex": 171,
      "interface": "Ethernet3/7", "interfaceDescription": "fabric interface Ethernet3/7")";
  // For a queue the second number is the port, so {5, 7} reads like plain port 7. The queue 65536
  // is one more than 16 bits can hold, and is reported even though its port 7 is known. The index
  // 171 is 10 * 16 + 11, hence 0x000000ab.
  const struct {
    Dsf::DestinationId destination;
    std::string text, members;
  } cases[] = {
      {7U, "fabric interface Ethernet3/7", port7},
      {Dsf::Voq{5, 7}, "fabric interface Ethernet3/7", port7},
      {Dsf::Voq{5, 8}, "system port 8 (invalid)",
       R"("destinationId": {"systemPortId": 8}, "rewriteIndex": 171)"},
      {Dsf::Voq{65536, 7}, "port ID 7 (invalid VOQ 65536)",
       R"("destinationId": {"systemPortId": 7, "voqId": 65536}, "rewriteIndex": 171)"},
      {Dsf::LagId{3, 1}, "fabric interface Port-Channel3",
       R"("destinationId": {"lagId": 3, "lagPartition": "p1"}, "rewriteIndex": 171,
          "interface": "Port-Channel3", "interfaceDescription": "fabric interface Port-Channel3")"},
      {Dsf::LagId{3, 2}, "LAG 3/p2 (invalid)",
       R"("destinationId": {"lagId": 3, "lagPartition": "p2"}, "rewriteIndex": 171)"},
      {{}, "unknown destination (invalid)", R"("destinationId": {}, "rewriteIndex": 171)"},
  };
  const TunnelId fabric = tunnelId(TunnelType::voqFabricTunnel, 1);
  const std::string head = "\n           via VOQ Fabric tunnel index 1\n              via ";
  // Ends inside the first via's object, so what is appended must close the object and the list.
  const std::string jsonHead =
      R"([{"tunnelDescriptor": {"tunnelType": "VOQ Fabric", "tunnelIndex": 1}, "vias": [{)";
  // The route is printed before the tunnel is stored. One via line with n/a is expected even so,
  // and an empty object in the JSON. Storing the tunnel without vias does not change the text.
  route({via("", fabric)});
  expectLines(head + "n/a, rewrite index n/a\n");
  expectJson("vias", jsonHead + "}]}]");

  tunnel(router, fabric, "", {});
  expectLines(head + "n/a, rewrite index n/a\n");

  for (const auto& each : cases) {
    tunnel(router, fabric, "", {acrossFabric(each.destination, 171)});
    expectLines(head + each.text + ", rewrite index 0x000000ab\n");
    expectJson("vias", jsonHead + each.members + R"(}], "tunViaBackupVias": []}])");
  }

  // Each via repeats what the first one says.
  tunnel(router, fabric, "", {acrossFabric(8U, 1), acrossFabric(7U, 2)});
  EXPECT_EQ(occurrences(lines<Ipv4>(), "system port 8 (invalid), rewrite index 0x00000001"), 2U);
}

// Tunnel 1 goes over tunnel 2, whose backup goes over tunnel 3. The text expands all three, but
// the FEC behind the innermost backup is only named by its id. The JSON of tunnel 1 names tunnel 2
// without listing the hops below it.
TEST_F(TunnelRoute, ExpandsATunnelOverATunnelLevelByLevelOrFlattensOneLevel) {
  const FecId fec = router.fec({eth3});
  tunnel(router, ldp(3), "", {labelled(eth2, {30}), via("10.0.0.9", fec).backup()});
  tunnel(router, ldp(2), "192.0.2.2/32",
         {labelled(eth1, {20}), labelled(eth2, {21}), labelled(via("", ldp(3)).backup(), {22})},
         {.name = "core"});
  tunnel(router, ldp(1), "", {labelled(via("", ldp(2)), {10}), labelled(eth3, {11})});
  route({via("", ldp(1))});
  expectLines(fmt::format(R"(
           via LDP tunnel index 1
              via LDP tunnel index 2, name core, label 10
                 via 10.0.1.2, Ethernet1, label 20
                 via 10.0.2.2, Ethernet2, label 21
                 backup via LDP tunnel index 3, label 22
                    via 10.0.2.2, Ethernet2, label 30
                    backup via 10.0.0.9, Fec{}
              via 10.0.3.2, Ethernet3, label 11
)",
                          fec));
  expectJson("vias", R"([{"tunnelDescriptor": {"tunnelType": "LDP", "tunnelIndex": 1}, "vias": [
      {"resolvingTunnel": {"tunnelType": "LDP", "tunnelIndex": 2, "tunnelName": "core"},
       "labelStack": [10]},
      {"nexthopAddr": "10.0.3.2", "interface": "Ethernet3", "labelStack": [11]}],
    "tunViaBackupVias": []}])");

  // Tunnel 2 gives way to its primary hops, with its own label in front of the one that tunnel 1
  // adds: 20 and 10 become 20 10. Its backup over tunnel 3 drops out.
  query.flattenTunnelOverTunnel = true;
  expectLines(R"(
           via LDP tunnel index 1
              via 10.0.1.2, Ethernet1, label 20 10
              via 10.0.2.2, Ethernet2, label 21 10
              via 10.0.3.2, Ethernet3, label 11
)");
}

TEST_F(TunnelRoute, ShowsTheFecsBelowANestedTunnelAndGivesEachJsonListOnce) {
  // The FECs have two, one, two and one hops. Hops of the larger ones go to "resolvedVias" and
  // those of the single ones to "vias", so the lists alternate during the walk. Each must still be
  // written in one piece, because a repeated member would hide the earlier one from many JSON
  // readers.
  tunnel(router, ldp(2), "",
         {via("10.0.0.1", router.fec({eth1, eth2})), via("10.0.0.2", router.fec({eth1})),
          via("10.0.0.3", router.fec({eth2, eth3})), via("10.0.0.4", router.fec({eth3}))});
  route({via("", tunnel(router, ldp(1), "", {via("", ldp(2))}))});
  expectLines(R"(
           via LDP tunnel index 1
              via LDP tunnel index 2
                 via 10.0.0.1
                    via 10.0.1.2, Ethernet1
                    via 10.0.2.2, Ethernet2
                 via 10.0.0.2
                    via 10.0.1.2, Ethernet1
                 via 10.0.0.3
                    via 10.0.2.2, Ethernet2
                    via 10.0.3.2, Ethernet3
                 via 10.0.0.4
                    via 10.0.3.2, Ethernet3
)");
  expectJson("vias", R"([{"tunnelDescriptor": {"tunnelType": "LDP", "tunnelIndex": 1}, "vias": [{
      "resolvingTunnel": {"tunnelType": "LDP", "tunnelIndex": 2},
      "resolvedVias": [{"nexthopAddr": "10.0.1.2", "interface": "Ethernet1"},
                       {"nexthopAddr": "10.0.2.2", "interface": "Ethernet2"},
                       {"nexthopAddr": "10.0.2.2", "interface": "Ethernet2"},
                       {"nexthopAddr": "10.0.3.2", "interface": "Ethernet3"}],
      "vias": [{"nexthopAddr": "10.0.1.2", "interface": "Ethernet1"},
               {"nexthopAddr": "10.0.3.2", "interface": "Ethernet3"}]}],
    "tunViaBackupVias": []}])");
}

TEST_F(TunnelRoute, LeavesOutGroupZeroBelowATunnelAfterTheGroupsOwnRoute) {
  router.nexthopGroupId("spines", 5);
  const FecId groups = router.route("1.0.0.0/8", ebgp, {viaNexthopGroup(0), viaNexthopGroup(5)});
  tunnel(router, ldp(2), "", {via("10.0.0.9", groups)});
  route({via("", tunnel(router, ldp(1), "", {via("", ldp(2))}))});
  EXPECT_THAT(routeLines(), testing::EndsWith(R"(
                 via 10.0.0.9
                    via spines, Nexthop Group ID 5
)"));
}

TEST_F(TunnelRoute, IsResolvedAlthoughAnotherRouteHasPassedOverItsFec) {
  const FecId fec = route({via("", tunnel(router, ldp(1), "", {eth1}))});
  const FecId skipsItsBackup =
      router.fec({via("10.8.0.1", router.fec({eth2})), via("10.8.0.2", fec).backup()});
  router.route("1.0.0.0/8", ibgp, {via("10.9.0.1", skipsItsBackup)});
  EXPECT_THAT(routeLines(), testing::EndsWith(R"( [200/0]
           via LDP tunnel index 1
              via 10.0.1.2, Ethernet1
)"));
}

TEST_F(TunnelRoute, ShowsTheTunnelsOfAReferencedFecInItsPlace) {
  tunnel(router, ldp(1), "", {eth1});
  tunnel(router, ldp(2), "", {eth2});
  // The Ethernet3 hop gets no entry in the result; the two tunnels take the place of the via that
  // refers to them.
  const FecId referenced = router.fec({eth3, via("", ldp(1)).label(1), via("", ldp(2)).label(22)});
  // The label 99 shows once in the text, on the hop below the last tunnel. In the JSON it stands
  // in the last tunnel's label stack instead of 22, while the first tunnel keeps its 1.
  route({via("", referenced).label(99)});
  EXPECT_EQ(lines<Ipv4>(), R"(
           via LDP tunnel index 1, label 1
              via 10.0.1.2, Ethernet1
           via LDP tunnel index 2, label 22
              via 10.0.2.2, Ethernet2, label 99
)");
  EXPECT_EQ(lines<Ipv6>(), lines<Ipv4>());
  for (const std::string& vias : {member<Ipv4>("vias"), member<Ipv6>("vias")}) {
    EXPECT_EQ(jsonAt(vias, {"0", "labelStack"}), "[1]");
    EXPECT_EQ(jsonAt(vias, {"1", "labelStack"}), "[99]");
    EXPECT_EQ(jsonAt(vias, {"2"}), "absent");
  }
}

// A tunnel whose single via is itself is not recognised as a loop, so the depth limit has to end
// the walk.
TEST_F(TunnelRoute, FollowsAPlainTunnelLoopSixteenLevelsDeep) {
  route({via("", tunnel(router, ldp(1), "", {via("", ldp(1))}))});
  std::string expected;
  // Levels 0 to 16 make 17 lines, each indented three more than the one before, from 11 up to 59.
  // Below them comes a line of 62 blanks, where the walk stops.
  for (int level = 0; level <= 16; ++level)
    expected += fmt::format("\n{:{}}via LDP tunnel index 1", "", 11 + 3 * level);
  expectLines(expected + "\n" + std::string(11 + 3 * 17, ' ') + "\n");
}

TEST_F(TunnelRoute, DoesNotExpandATunnelOrAFecWithSeveralViasWithinItself) {
  // The id is needed first, because tunnel 2 refers to the FEC and the FEC refers to tunnel 1. The
  // FEC is filled in under the same id on the next line.
  const FecId fec = route(router.newFecId());
  router.fec({.fecId = fec}, {eth1, via("", ldp(1))});
  tunnel(router, ldp(1), "", {via("", ldp(2)), eth2});
  // Each of the three vias leads back to something that is being expanded: tunnel 1, tunnel 2
  // itself and the route's FEC. Each gets its own line and nothing below it, and Ethernet2 still
  // follows.
  tunnel(router, ldp(2), "", {via("", ldp(1)), via("", ldp(2)), via("10.0.0.9", fec)});
  expectLines(R"(
           via 10.0.1.2, Ethernet1
           via LDP tunnel index 1
              via LDP tunnel index 2
                 via LDP tunnel index 1
                 via LDP tunnel index 2
                 via 10.0.0.9
              via 10.0.2.2, Ethernet2
)");
}

// Tunnel 2 has a single via and the FEC below it has two. When the walk comes back to tunnel 1
// there, it names it and stops, then returns to print the second hop and the backup of the outer
// tunnel 1.
TEST_F(TunnelRoute, CountsPrimaryAndBackupViasTogetherInALoop) {
  tunnel(router, ldp(1), "", {via("", ldp(2)), eth2, eth3.backup()});
  tunnel(router, ldp(2), "", {via("10.0.0.9", router.fec({eth1, via("", ldp(1))}))});
  route({via("", ldp(1))});
  expectLines(R"(
           via LDP tunnel index 1
              via LDP tunnel index 2
                 via 10.0.0.9
                    via 10.0.1.2, Ethernet1
                    via LDP tunnel index 1
              via 10.0.2.2, Ethernet2
              backup via 10.0.3.2, Ethernet3
)");
}

TEST_F(TunnelRoute, CountsOneDepthThroughFecsAndTunnels) {
  // Each round wraps the FEC of the round before in an LDP tunnel, an RSVP tunnel and a new FEC,
  // so the last round is the outermost. Each new FEC adds one Ethernet1 hop, and the innermost has
  // none.
  FecId below = router.fec({eth2, eth3});
  for (U64 level = 1; level <= 20; ++level) {
    const TunnelId inner = tunnel(router, ldp(level), "", {via("10.0.0.9", below)});
    below = router.fec({eth1, via("", tunnel(router, rsvp(level), "", {via("", inner)}))});
  }
  route(below);
  // Of the 20 hops over Ethernet1, 16 are shown in either layout and format. The count would
  // change if the steps through FECs and through tunnels had separate limits.
  for (const std::string& shown :
       {lines<Ipv4>(), lines<Ipv6>(), member<Ipv4>("vias"), member<Ipv6>("vias")})
    EXPECT_EQ(occurrences(shown, "Ethernet1"), 16U);
}

TEST_F(TunnelRoute, FlattensLegacyTunnelsAndSharesTheirWeightsUpToTheHardwaresLimit) {
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  // The weight 100000 is split over the three primary hops: 33333 each, and the last takes the
  // remaining 1 as well. The backup gets no share. The label 99 goes behind 1 and 22 and does not
  // show on the hop without a label.
  tunnel(router, legacy(1), "",
         {labelled(eth1, {1}), labelled(eth2, {22}), eth3, labelled(eth3.backup(), {4})});
  // Weight 1 cannot be split over two hops, so each gets 1. That makes the total 100002, two more
  // than the first tunnel's weight and one more than both given weights.
  tunnel(router, legacy(2), "", {eth1, eth2});
  // The via to a FEC makes this one hierarchical, with fewer vias than entries.
  route({via("", legacy(1)).weight(100'000).label(99), via("", legacy(2)),
         via("10.0.0.9", router.fec({eth1}))});
  expectLines(R"(
           via 10.0.1.2, Ethernet1, label 1 99, weight 33333/100002
           via 10.0.2.2, Ethernet2, label 22 99, weight 33333/100002
           via 10.0.3.2, Ethernet3, weight 33334/100002
           via 10.0.1.2, Ethernet1, weight 1/100002
           via 10.0.2.2, Ethernet2, weight 1/100002
)");

  // The first two hops add up to exactly 66666 and stay; the third, with 33334, would exceed the
  // limit, so it and all later ones go. The total becomes the sum of what is left. Both families
  // need the limit, because both are checked.
  router.ipv4.hardwareStatus->maxUcmpWeight = router.ipv6.hardwareStatus->maxUcmpWeight = 66'666;
  expectJson("vias", R"([
    {"nexthopAddr": "10.0.1.2", "interface": "Ethernet1", "labelStack": [1, 99],
     "viaWeight": "33333/66666"},
    {"nexthopAddr": "10.0.2.2", "interface": "Ethernet2", "labelStack": [22, 99],
     "viaWeight": "33333/66666"}])");
}

TEST_F(TunnelRoute, InventsNoWeightsWhenEqualViasMergeOrAreFilteredOut) {
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  const Hop first = via("10.9.0.1", tunnel(router, legacy(1), "", {eth1, eth2}));
  const std::string expected = R"(
           via 10.0.1.2, Ethernet1
           via 10.0.2.2, Ethernet2
)";
  // Equal vias merge into one. No weights were given, so none may appear, although two vias went
  // in.
  route({first, first});
  expectLines(expected);

  route({first, via("10.9.0.2", tunnel(router, legacy(2), "", {eth3}))});
  query.filters = {Fenwa::construct("Rix::RouteFilterIp", {Lanx::IpGenAddr("10.9.0.1")})};
  // Removes the second via, so the route again has only the hops of the first. The filter holds an
  // IPv4 address, and only that layout is checked.
  query.discardNonMatchingVia = true;
  EXPECT_EQ(lines<Ipv4>(), expected);
}

TEST_F(TunnelRoute, FlattensAFecForItsOwnRoutesButNotBelowAVia) {
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  router.ipv4.hardwareStatus->maxUcmpWeight = 4;
  // Weight 6 over three hops is 2 each. The limit of 4 has room for two of them, so each shows 2/4
  // and Ethernet3 is left out.
  const FecId fec =
      router.fec({via("", tunnel(router, legacy(1), "", {eth1, eth2, eth3})).weight(6)});
  router.route("10.1.0.0/16", ibgp, fec);
  // Below a via the same FEC keeps its tunnel line with 6/6 and all three hops. This route sorts
  // between the other two, so the last one shows that neither form of the FEC affects the next.
  router.route("10.2.0.0/16", ibgp, {via("10.9.0.1", fec)});
  router.route("10.3.0.0/16", ibgp, fec);
  EXPECT_EQ(routeLines(), R"(
 B I      10.1.0.0/16 [200/0]
           via 10.0.1.2, Ethernet1, weight 2/4
           via 10.0.2.2, Ethernet2, weight 2/4
 B I      10.2.0.0/16 [200/0]
           via 10.9.0.1
              via MPLS tunnel index 1, weight 6/6
                 via 10.0.1.2, Ethernet1
                 via 10.0.2.2, Ethernet2
                 via 10.0.3.2, Ethernet3
 B I      10.3.0.0/16 [200/0]
           via 10.0.1.2, Ethernet1, weight 2/4
           via 10.0.2.2, Ethernet2, weight 2/4
)");
}

TEST_F(TunnelRoute, KeepsTheViaAfterALegacyTunnelThatTheRoutingModelLeavesUnresolved) {
  tunnel(router, legacy(1), "", {eth2});
  // The legacy tunnel stands between an ordinary hop and an LDP tunnel, so a walk that gave up at
  // it would lose the last via.
  route({eth1, via("", legacy(1)), via("", tunnel(router, ldp(1), "", {eth3}))});
  EXPECT_THAT(lines<Ipv4>(), HasSubstr("via MPLS tunnel index 1\n              via 10.0.2.2"));

  // With this agent model the legacy tunnel is no longer expanded. What remains of its via is a
  // bare "via" line, and the LDP tunnel after it must still be printed in full.
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  expectLines(R"(
           via 10.0.1.2, Ethernet1
           via
           via LDP tunnel index 1
              via 10.0.3.2, Ethernet3
)");
}

}  // namespace
}  // namespace test
