// Routes over SR-TE policies, and class-based forwarding.

#include "platform/base/Toggle.h"
#include "tests/CliSupport/tunnel/TunnelFixture.h"

namespace test {
namespace {

using testing::HasSubstr;

// Every test starts with segment list 1 published, because policy() refers to it. A test that
// needs other segment lists publishes them itself before it prints.
class PolicyRoute : public TunnelFixture {
protected:
  // Segment list 1 has a primary hop over Ethernet1 and a backup over Ethernet3. The expected
  // texts show just the primary below a policy, so a backup line that turned up there would fail
  // them.
  PolicyRoute() { tunnel(router, segmentList(1), "", {labelled(eth1, {100}), eth3.backup()}); }

  FecId policy(U32 color) {
    return srTePolicy(router, "192.0.2.9", color, {via("", segmentList(1))});
  }
};

// The weights 1, 2 and 1 add up to 4, which gives 1/4, 2/4 and 1/4 across ordinary hops and
// policies alike. The segment lists are given as 2, 1, 3 but come out sorted by index.
TEST_F(PolicyRoute, ShowsOrdinaryNextHopsAndThenEachPolicyWithItsSegmentLists) {
  // The tunnel has a single via to a FEC with two hops. Both hops therefore show the tunnel's
  // labels 200 201, and both carry the link bandwidth mark that comes from ucmpEligible.
  tunnel(router, segmentList(2), "", {labelled(via("", router.fec({eth2, eth3})), {200, 201})},
         {.ucmpEligible = true});
  // Segment list 3 is not published, so the policy shows two lists although it has three. The
  // weights 3 and 1 within the policy print as they are, not as shares of a total.
  const FecId twoLists = srTePolicy(router, "192.0.2.8", 10,
                                    {via("", segmentList(2)).weight(3).label(7),
                                     via("", segmentList(1)), via("", segmentList(3))});
  route({eth3, via("", twoLists).weight(2).label(24001), via("", policy(20))});
  expectLines(R"(
           via 10.0.3.2, Ethernet3, weight 1/4
           via SR-TE Policy 192.0.2.8, color 10, weight 2/4, label 24001
              via SR-TE tunnel index 1, weight 1
                 via 10.0.1.2, Ethernet1, label 100
              via SR-TE tunnel index 2, label 7, weight 3
                 via 10.0.2.2, Ethernet2, label 200 201, weight link bandwidth
                 via 10.0.3.2, Ethernet3, label 200 201, weight link bandwidth
           via SR-TE Policy 192.0.2.9, color 20, weight 1/4
              via SR-TE tunnel index 1, weight 1
                 via 10.0.1.2, Ethernet1, label 100
)");
  // The two kinds of next hop go to separate JSON members, "vias" and "srTePolicy", yet their
  // weights share the total of 4. A policy's label is a string here, not a number.
  expectJson("vias",
             R"([{"nexthopAddr": "10.0.3.2", "interface": "Ethernet3", "viaWeight": "1/4"}])");
  expectJson("srTePolicy", R"([
    {"endpoint": "192.0.2.8", "color": 10, "weight": "2/4", "label": "24001"},
    {"endpoint": "192.0.2.9", "color": 20, "weight": "1/4"}])");
}

// The via has weight 2 and label 24001, so both would be there to show. With the toggle off the
// weight is gone from text and JSON, and the label stays in the text alone.
TEST_F(PolicyRoute, ShowsTheLabelInTextOnlyAndNoWeightWithTheToggleOff) {
  // The toggle is set in a process of its own, before the route is built and printed, so the
  // setting ends with that process and does not carry over to other tests.
  inFreshProcess([&] {
    setToggleState("SrTeMplsVpnUcmp", "IpRibLib.json", false);
    route({via("", policy(10)).weight(2).label(24001)});
    EXPECT_THAT(lines<Ipv4>(), HasSubstr("via SR-TE Policy 192.0.2.9, color 10, label 24001\n"));
    expectJson("srTePolicy", R"([{"endpoint": "192.0.2.9", "color": 10}])");
  });
}

// The policy's segment list is an LDP tunnel over another LDP tunnel that ends in two FECs. The
// text follows all of these levels, while the JSON stops at the endpoint and color.
TEST_F(PolicyRoute, WritesNoJsonBelowASegmentListOfAnyTunnelType) {
  tunnel(router, ldp(2), "",
         {via("10.0.0.1", router.fec({eth1})), via("10.0.0.2", router.fec({eth2, eth3}))});
  // Though ucmpEligible is set, no line shows a link bandwidth weight: the tunnel's own via leads
  // to another tunnel, and the hops further down belong to that one.
  tunnel(router, ldp(1), "", {labelled(via("", ldp(2)), {100})}, {.ucmpEligible = true});
  route(srTePolicy(router, "192.0.2.9", 10, {via("", ldp(1))}));
  expectLines(R"(
           via SR-TE Policy 192.0.2.9, color 10
              via LDP tunnel index 1, weight 1
                 via LDP tunnel index 2, label 100
                    via 10.0.0.1
                       via 10.0.1.2, Ethernet1
                    via 10.0.0.2
                       via 10.0.2.2, Ethernet2
                       via 10.0.3.2, Ethernet3
)");
  expectJson("srTePolicy", R"([{"endpoint": "192.0.2.9", "color": 10}])");
}

// A via to the missing policy gives no line of its own, but it must not take its neighbours with
// it. The route keeps the action "forward" as long as something else is left, and becomes "drop"
// when nothing is.
TEST_F(PolicyRoute, KeepsTheOrdinaryNextHopsWhenThePolicyIsNotPublished) {
  // The FEC id has the policy type, but no policy is ever stored under it.
  const Hop unpublished = via("", router.newFecId(AdjType::srTePolicyAdj));
  const Hop fallback =
      via("0.0.0.0").action(Kyto::Fib::ForwardingAction::vrfLookup, router.addVrf("red").id);
  const std::pair<std::vector<Hop>, std::string> cases[] = {
      {{eth2, unpublished}, "via 10.0.2.2, Ethernet2\n"},
      {{eth2, via("0.0.0.0", router.fec({unpublished}))}, "via 10.0.2.2, Ethernet2\n"},
      {{fallback, unpublished}, "via fallback VRF red\n"},
      {{via("0.0.0.0", router.fec({eth2, unpublished}))},
       "via 0.0.0.0\n              via 10.0.2.2, Ethernet2\n"},
      {{via("10.9.0.1", router.fec({via("10.9.0.2", unpublished.record.fecId())}))},
       "via 10.9.0.1\n              via 10.9.0.2\n"},
  };
  for (const auto& [hops, text] : cases) {
    route(hops);
    expectLines("\n           " + text);
    expectJson("routeAction", R"("forward")");
  }

  router.nexthopGroupId("spines", 5);
  route({via("0.0.0.0", "Ethernet2"), viaNexthopGroup(0), viaNexthopGroup(5), unpublished});
  EXPECT_EQ(lines<Ipv4>(), R"(
           directly connected, Ethernet2
           via spines, Nexthop Group ID 5
)");
  expectJson("directlyConnected", "true");

  route({via("", router.fec({unpublished}))});
  expectJson("routeAction", R"("drop")");

  // The one hop left goes over Ethernet2, so a filter for Ethernet1 matches nothing and the whole
  // route is left out, not just its hop.
  route({eth2, unpublished});
  filterByInterface("Ethernet1");
  EXPECT_EQ(routeLines(), "\n");
}

// The legacy tunnel's weight 6 is above the limit of 4, so its hop gets no line and the policy
// follows the route's own line directly. The total still counts both vias: 6 + 2 = 8, hence 2/8.
TEST_F(PolicyRoute, PrintsTheSameAgainWhenFlatteningMetTheWeightLimit) {
  router.l3Config->protocolAgentModel = L3::Config::ribd;
  router.ipv6.hardwareStatus->maxUcmpWeight = 4;
  const TunnelId legacy = tunnel(router, tunnelId(TunnelType::legacyMplsTunnel, 1), "", {eth1});
  route({via("", legacy).weight(6), via("", policy(10)).weight(2)});
  // Both prints use this one sorter. A new sorter for the second print would hide anything that
  // the first one leaves behind. It has to be the IPv6 sorter, since the limit is set for that
  // family alone.
  const Fenwa::Value snapshot = sorter<Ipv6>();
  const std::string first = print(snapshot, textFormat);
  EXPECT_THAT(first,
              HasSubstr("[200/0]\n           via SR-TE Policy 192.0.2.9, color 10, weight 2/8"));
  EXPECT_EQ(print(snapshot, textFormat), first);
}

TEST_F(PolicyRoute, ShowsAPolicyBelowAnAddressInTheIpv4LayoutOnly) {
  route({via("10.9.0.1", router.fec({via("10.9.0.2", policy(10))}))});
  EXPECT_EQ(lines<Ipv4>(), R"(
           via 10.9.0.1
              via SR-TE Policy 192.0.2.9, color 10
                 via SR-TE tunnel index 1, weight 1
                    via 10.0.1.2, Ethernet1, label 100
)");
  EXPECT_EQ(member<Ipv4>("vias"), compactJson(R"([{"nexthopAddr": "10.9.0.1", "resolvedVias": [
      {"srTePolicy": [{"endpoint": "192.0.2.9", "color": 10}], "resolvedVias": []}]}])"));
  EXPECT_EQ(lines<Ipv6>(), "\n           via 10.9.0.1\n              via 10.9.0.2\n");

  // What a layout does not show cannot end its table.
  const FecId broken = srTePolicy(router, "192.0.2.9", 20, {via("", segmentList(1)).weight(0)});
  // A segment list weight of 0 is accepted when the policy is stored and raises when it is read
  // for printing. The IPv6 layout does not read it here, so it still reaches the Ethernet2 hop.
  route({via("10.9.0.1", router.fec({eth2, via("", broken)}))});
  EXPECT_THAT([&] { table(); }, raises<Fenwa::RangeException>("SrTePolicy::Weight"));
  EXPECT_THAT(lines<Ipv6>(), HasSubstr("Ethernet2"));
}

// The tunnel has a published policy, a missing one and a backup. The missing policy adds no line,
// and the backup comes after everything that is expanded below the policy.
TEST_F(PolicyRoute, ShowsATunnelsPoliciesOnceAndItsBackupsAfterThem) {
  const FecId gold = policy(10);
  const FecId unpublished = router.newFecId(AdjType::srTePolicyAdj);
  tunnel(router, ldp(1), "", {labelled(via("", gold), {7}), via("", unpublished), eth2.backup()});
  const FecId direct = router.fec({via("", ldp(1))});
  // The second FEC does nothing but refer to the first. Both must give the same lines and JSON, so
  // the extra step may not print the policy twice or lose the backup.
  for (const FecId fec : {direct, router.fec({via("", direct)})}) {
    route(fec);
    expectLines(R"(
           via LDP tunnel index 1
              via SR-TE Policy 192.0.2.9, color 10, label 7
                 via SR-TE tunnel index 1, weight 1
                    via 10.0.1.2, Ethernet1, label 100
              backup via 10.0.2.2, Ethernet2
)");
    expectJson("vias", R"([{"tunnelDescriptor": {"tunnelType": "LDP", "tunnelIndex": 1},
      "vias": [{"resolvingTunnel": {"tunnelType": "SR-TE Policy", "tunnelIndex": 1},
                "srTePolicyId": {"endpoint": "192.0.2.9", "color": 10}, "labelStack": [7]}],
      "tunViaBackupVias": [{"nexthopAddr": "10.0.2.2", "interface": "Ethernet2"}]}])");
  }
}

// Whatever a walk leaves on a FEC must not change how the FEC's own route looks later. The route
// is therefore recorded alone first and compared after each new way of reaching its FEC.
TEST_F(PolicyRoute, LooksTheSameAfterItsFecWasPrintedBelowAViaOrATunnel) {
  const FecId fec = route({eth3, via("", policy(10))});
  const std::string alone = routeJson(prefix<Ipv4>);

  router.route("1.0.0.0/8", ibgp, {via("10.0.0.9", fec)});
  EXPECT_EQ(routeJson(prefix<Ipv4>), alone);

  tunnel(router, ldp(2), "", {via("10.0.0.9", fec)});
  router.route("1.0.0.0/8", ibgp, {via("", tunnel(router, ldp(1), "", {via("", ldp(2))}))});
  // Shows that the walk really got through both tunnels to the FEC. Without this the comparison
  // that follows could pass for want of a walk.
  EXPECT_THAT(routeJson("1.0.0.0/8"), HasSubstr("Ethernet3"));
  EXPECT_EQ(routeJson(prefix<Ipv4>), alone);
}

// The route over Ethernet3 exists before a test body runs, so a test just attaches overrides to
// its FEC and checks what follows the one ordinary hop.
class Cbf : public PolicyRoute {
protected:
  // The lines after the route's own next hop.
  void expectOverrides(const std::string& expected) const {
    // The hop's line is added without its line end, so the expected text has to begin with a
    // newline. A lone newline means that nothing follows the hop.
    expectLines("\n           via 10.0.3.2, Ethernet3" + expected);
  }

  const FecId fec = route({eth3});
};

// The text joins the values 10, 11, 12 into 10-12, while the JSON lists each one. The label 24001
// is in the text alone.
TEST_F(Cbf, ShowsAPolicyTarget) {
  cbfOverride(router, fec,
              {.target = router.fec({via("", policy(10)).label(24001)}), .dscp = {10, 11, 12, 20}});
  const std::string text = R"(
           CBF for DSCP 10-12, 20
              via SR-TE Policy 192.0.2.9, color 10, label 24001
                 via SR-TE tunnel index 1, weight 1
                    via 10.0.1.2, Ethernet1, label 100
)";
  // This tail closes the object and the list that the caller's part opens, so it fits behind
  // either beginning.
  const std::string target = R"("coloredEndpoints": [{"endpoint": "192.0.2.9", "color": 10}],
                                "tunnelSource": "SR-TE Policy"}])";
  expectOverrides(text);
  expectJson("cbfVias", R"([{"dscpValues": [10, 11, 12, 20],)" + target);

  // The degraded model adds an "srTePolicy" member with an empty endpoint and the largest U32 as
  // color. The text and the other members stay as they were.
  query.degradeCbfViasModel = true;
  expectOverrides(text);
  expectJson("cbfVias", R"([{"dscpValues": [10, 11, 12, 20],
                             "srTePolicy": {"endpoint": "", "color": 4294967295},)" +
                            target);
}

// Two neighbours are enough for a range, as in 7-8. DSCP values and traffic classes form one
// sequence, so 5 and 6 join under the DSCP heading. 255 and 0 stay apart, although 255 + 1 wraps
// to 0 in eight bits.
TEST_F(Cbf, JoinsConsecutiveClassesIntoRanges) {
  const struct {
    std::vector<U8> dscp, trafficClasses;
    std::string line, member;
  } cases[] = {
      {{46}, {}, "DSCP 46", R"("dscpValues": [46],)"},
      {{1, 2, 3, 5, 7, 8}, {}, "DSCP 1-3, 5, 7-8", R"("dscpValues": [1, 2, 3, 5, 7, 8],)"},
      {{}, {0, 1, 2, 5}, "traffic class 0-2, 5", R"("tcValues": [0, 1, 2, 5],)"},
      {{5}, {6}, "DSCP 5-6", R"("dscpValues": [5, 6],)"},
      {{255}, {0}, "DSCP 255, 0", R"("dscpValues": [255, 0],)"},
      {{}, {}, "", ""},
  };
  const FecId target = srTePolicy(router, "192.0.2.9", 10, {});
  for (const auto& each : cases) {
    cbfOverride(router, fec, {target, each.dscp, each.trafficClasses});
    // Without any class the heading line is missing, but the target keeps its indentation, as if
    // the heading were there.
    expectOverrides((each.line.empty() ? "" : "\n           CBF for " + each.line) +
                    "\n              via SR-TE Policy 192.0.2.9, color 10\n");
    expectJson("cbfVias", "[{" + each.member + R"(
      "coloredEndpoints": [{"endpoint": "192.0.2.9", "color": 10}],
      "tunnelSource": "SR-TE Policy"}])");
  }
}

TEST_F(Cbf, ShowsRsvpTunnelsWithTheirBackupsAndEachJsonMemberOnce) {
  tunnel(router, ldp(1), "", {via("10.0.0.9", router.fec({eth1}))});
  tunnel(router, rsvp(1), "192.0.2.8/32",
         {labelled(eth1, {100}), labelled(via("", ldp(1)).backup(), {101})}, {.name = "west"});
  tunnel(router, rsvp(2), "192.0.2.9/32", {via("", ldp(1)), eth2.backup()});
  tunnel(router, rsvp(3), "192.0.2.9/32", {});
  // This one reaches none of the endpoints, so its algorithm is not theirs.
  const TunnelId flex =
      tunnel(router, tunnelId(TunnelType::isisFlexAlgoTunnel, 1, 128), "192.0.2.7/32", {eth1});
  cbfOverride(router, fec,
              {.target = router.fec({via("", flex), via("", rsvp(1)).label(11),
                                     via("", rsvp(2)).label(22), via("", rsvp(3))}),
               .trafficClasses = {5},
               .endpoints = {{"192.0.2.9/32", 2}, {"192.0.2.8/32", 1}, {"192.0.2.6/32", 3}}});
  expectOverrides(R"(
           CBF for traffic class 5
              via 192.0.2.8/32, RSVP LER tunnel index 1, name west, color 1, label 11
                 via 10.0.1.2, Ethernet1, label 100
                 backup via LDP tunnel index 1, label 101
                    via 10.0.0.9
                       via 10.0.1.2, Ethernet1
              via 192.0.2.9/32, RSVP LER tunnel index 2, color 2, label 22
                 via LDP tunnel index 1
                    via 10.0.0.9
                       via 10.0.1.2, Ethernet1
                 backup via 10.0.2.2, Ethernet2
              via 192.0.2.9/32, RSVP LER tunnel index 3, color 2
)");
  expectJson("cbfVias", R"([{"tcValues": [5],
    "coloredEndpoints": [{"endpoint": "192.0.2.8/32", "color": 1},
                         {"endpoint": "192.0.2.9/32", "color": 2}],
    "tunnelSource": "RSVP LER", "labelStack": [22],
    "vias": [{"nexthopAddr": "10.0.1.2", "interface": "Ethernet1"},
             {"nexthopAddr": "10.0.1.2", "interface": "Ethernet1"}]}])");
}

TEST_F(Cbf, ExpandsTheRoutesOwnFecBelowAnOverride) {
  // Points both routes at a new FEC, which then appears twice in one walk: as the route itself and
  // below the override's tunnel. The second time must not pass for a loop, so both hops are
  // expected again.
  const FecId own = route({eth1, eth2});
  tunnel(router, ldp(1), "", {via("10.0.0.9", own)});
  tunnel(router, rsvp(1), "192.0.2.9/32", {via("", ldp(1))});
  cbfOverride(
      router, own,
      {.target = router.fec({via("", rsvp(1))}), .dscp = {46}, .endpoints = {{"192.0.2.9/32", 1}}});
  expectLines(R"(
           via 10.0.1.2, Ethernet1
           via 10.0.2.2, Ethernet2
           CBF for DSCP 46
              via 192.0.2.9/32, RSVP LER tunnel index 1, color 1
                 via LDP tunnel index 1
                    via 10.0.0.9
                       via 10.0.1.2, Ethernet1
                       via 10.0.2.2, Ethernet2
)");
}

// The RSVP tunnel matches a colored endpoint too, but is left out because the others have an
// algorithm. Algorithm 128 has a name and 1 has none, so that one prints as a number. The source
// in the JSON is that of the first endpoint shown.
TEST_F(Cbf, ShowsOnlyTheEndpointsWithAnAlgorithmIfThereAreAny) {
  router.flexAlgoConfig->name[FlexAlgo::AlgoId(128)] = "fast";
  tunnel(router, rsvp(1), "192.0.2.7/32", {eth1});
  // The backup over Ethernet2 has no line in the expected text, unlike the backups of RSVP tunnels
  // below an override.
  const TunnelId flex = tunnel(router, tunnelId(TunnelType::isisFlexAlgoTunnel, 1, 128),
                               "192.0.2.8/32", {eth1, eth2.backup()});
  const TunnelId srv6 =
      tunnel(router, tunnelId(TunnelType::isisSrv6IgpTunnel, 1, 1), "fc00:9::/48", {eth2});
  cbfOverride(router, fec,
              {.target = router.fec({via("", rsvp(1)), via("", flex), via("", srv6)}),
               .dscp = {46},
               .endpoints = {{"192.0.2.7/32", 1}, {"192.0.2.8/32", 2}, {"fc00:9::/48", 3}}});
  expectOverrides(R"(
           CBF for DSCP 46
              via 192.0.2.8/32, algorithm fast, IS-IS FlexAlgo tunnel index 1, color 2
                 via 10.0.1.2, Ethernet1
              via fc00:9::/48, algorithm 1, IS-IS SRv6 tunnel index 1, color 3
                 via 10.0.2.2, Ethernet2
)");
  expectJson("cbfVias", R"([{"dscpValues": [46],
    "coloredEndpoints": [{"endpoint": "192.0.2.8/32", "color": 2, "algorithm": "fast"},
                         {"endpoint": "fc00:9::/48", "color": 3, "algorithm": "1"}],
    "tunnelSource": "IS-IS FlexAlgo"}])");
}

// Silver is stored before gold but printed after it, so the groups are sorted by name. The classes
// 46-47 and 8 come from the selection policies; the override's own class 1 does not show.
TEST_F(Cbf, GroupsOverridesByTheVrfSelectionPoliciesOfTheRoutesFamily) {
  router.addVrf("red");
  const FecId target = router.fec({via("", srTePolicy(router, "192.0.2.9", 10, {}))});
  cbfOverride(router, fec, {.target = target, .dscp = {1}, .vrf = "red"});
  vrfSelectionPolicy(router, Ipv4::af, "silver", "red", {8});
  vrfSelectionPolicy(router, Ipv4::af, "gold", "red", {46, 47});
  EXPECT_EQ(lines<Ipv4>(), R"(
           via 10.0.3.2, Ethernet3
           Using VRF Selection Policy gold
           CBF for DSCP 46-47 in VRF red
              via SR-TE Policy 192.0.2.9, color 10
           Using VRF Selection Policy silver
           CBF for DSCP 8 in VRF red
              via SR-TE Policy 192.0.2.9, color 10
)");
  // Both selection policies are for IPv4, so the IPv6 route has no "cbfVias" member at all, not
  // even an empty list.
  EXPECT_EQ(member<Ipv6>("cbfVias"), "absent");

  vrfSelectionPolicy(router, Ipv6::af, "six", "red", {6});
  EXPECT_EQ(member<Ipv6>("cbfVias"), compactJson(R"([{
    "vrfSelectionInfo": {"vrfName": "red", "policyName": "six"}, "dscpValues": [6],
    "coloredEndpoints": [{"endpoint": "192.0.2.9", "color": 10}],
    "tunnelSource": "SR-TE Policy"}])"));
}

// Here an override does apply to the route, but its target FEC is not published. That gives an
// empty JSON list and no text, not even the heading for DSCP 46.
TEST_F(Cbf, GivesAnEmptyListWhenNoOverrideHasATarget) {
  cbfOverride(router, fec, {.target = router.newFecId(), .dscp = {46}});
  expectOverrides("\n");
  expectJson("cbfVias", "[]");
}

}  // namespace
}  // namespace test
