// What resolution and gathering find, where no printer shows it.

#include "CliSupport/core/FecCopy.h"
#include "CliSupport/tunnel/CbfGathering.h"
#include "CliSupport/tunnel/IpEncap.h"
#include "CliSupport/tunnel/PolicyGathering.h"
#include "CliSupport/tunnel/TunnelResolution.h"
#include "CliSupport/tunnel/TunnelToFec.h"
#include "CliSupport/tunnel/UcmpEligibility.h"
#include "platform/base/Toggle.h"
#include "platform/registry/Registry.h"
#include "tests/CliSupport/tunnel/TunnelFixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class Gathering : public TunnelFixture {
protected:
  Rix::RouteSorterCommon& newSorter() {
    sorter_ = sorter().as<Fenwa::Ptr<Rix::RouteSorterCommon>>();
    return *sorter_;
  }

  Rix::CachedFec& cached(FecId id) {
    copyAdjacency(newSorter(), id);
    return *sorter_->fec(id);
  }

  Rix::CbfOverrideInfo overrides(FecId id) {
    const Rix::CachedFec& fec = cached(id);
    return copyCbfOverrideInfo(*sorter_, fec);
  }

  Rix::PolicyInfoSet policies(FecId id) {
    const Rix::CachedFec& fec = cached(id);
    return copySrTePolicyInfoSet(*sorter_, fec);
  }

  std::vector<std::string> resolved(TunnelId id) {
    std::vector<std::string> vias;
    const auto set = resolveTunnelToFec(newSorter(), id);
    for (const auto& via : set->via)
      vias.push_back(fmt::format("{} {}", via.intfId, via.labelStack()));
    return vias;
  }

  FecId ucmpFec(bool eligible) {
    return router.fec({.fecId = router.newFecId(), .ucmpEligible = eligible}, {eth1});
  }

  Fenwa::Ptr<Rix::RouteSorterCommon> sorter_;
};

TEST_F(Gathering, ReplacesAViaToAFecByItsPrimaryNextHopsUnderTheViasEncapsulation) {
  const FecId fec = router.fec({eth1, via("", router.fec({eth2})), eth3.backup()});
  const FecId group = router.fec({.fecId = router.newFecId(AdjType::nexthopGroupAdj)}, {eth3});
  tunnel(
      router, ldp(1), "",
      {labelled(via("", FecId::convertFecIdForUseByTunnel(fec)), {100}),
       labelled(via("", fec), {200}), labelled(via("", group), {300}), via("", router.newFecId())});
  EXPECT_THAT(resolved(ldp(1)),
              ElementsAre(fmt::format("Fec{} push 300", group), "Ethernet1 push 100",
                          "Ethernet1 push 200", "Ethernet2 push 100", "Ethernet2 push 200"));
}

TEST_F(Gathering, FollowsFecsSixteenDeepAndEndsPromptlyWhenTheyLoop) {
  const FecId top = router.newFecId();
  FecId below = top;
  for (int level = 19; level >= 0; --level) {
    std::vector<Hop> hops = {via("10.0.0.1", fmt::format("Ethernet{}", level + 1))};
    for (int i = 1; i <= 4; ++i) {
      hops.push_back(via(fmt::format("10.1.0.{}", i), below));
      hops.push_back(via(fmt::format("10.2.0.{}", i), top));
    }
    below = router.fec({.fecId = level == 0 ? top : router.newFecId()}, hops);
  }
  tunnel(router, ldp(1), "", {via("", top)});
  EXPECT_EQ(resolved(ldp(1)).size(), 16U);
}

TEST_F(Gathering, DoesNotTakeAForwardingVrfForAFec) {
  const VrfId blue = router.addVrf("blue").id;
  route(router.fec({.fecId = FecId(blue.value())}, {eth2}));
  const FecId fec = router.fec({eth1, Hop().action(Kyto::Fib::ForwardingAction::vrfLookup, blue)});
  tunnel(router, ldp(1), "", {labelled(via("", fec), {100})});
  EXPECT_THAT(resolved(ldp(1)), ElementsAre("Ethernet1 push 100"));
}

TEST_F(Gathering, NumbersPoliciesByTheViasOfBothLevels) {
  const auto policy = [&](U32 color) { return srTePolicy(router, "192.0.2.9", color, {}); };
  const FecId low = router.fec({.fecId = router.newFecId(AdjType::fibV4Adj)},
                               {eth1, via("", policy(1)).label(7), via("", router.fec({eth2}))});
  const Rix::PolicyInfoSet set =
      policies(router.fec({eth1, via("10.0.0.9", low), via("", policy(2)).weight(2),
                           via("", router.newFecId(AdjType::srTePolicyAdj))}));
  ASSERT_THAT(set.policyInfo(), ElementsAre(Key(2), Key(5)));
  EXPECT_EQ(set.policyInfo(2).vpnLabel().value(), 7U);
  EXPECT_EQ(set.policyInfo(2).policyWeight(), "");
  EXPECT_EQ(set.policyInfo(5).policyWeight(), "2/5");

  // Through a next-level FEC, only a via without an address makes a policy route.
  EXPECT_THAT(policies(router.fec({via("10.0.0.9", low)})).policyInfo(), IsEmpty());
  EXPECT_THAT(policies(router.fec({via("0.0.0.0", low)})).policyInfo(), ElementsAre(Key(1)));
}

TEST_F(Gathering, RefusesASegmentListOfWeightZeroOnlyIfItsTunnelExists) {
  const FecId policy = srTePolicy(router, "192.0.2.9", 1, {via("", segmentList(1)).weight(0)});
  EXPECT_THAT(policies(policy).policyInfo(0).sortedVia(), IsEmpty());
  tunnel(router, segmentList(1), "", {eth1});
  EXPECT_THAT([&] { policies(policy); }, raises<Fenwa::RangeException>("SrTePolicy::Weight"));
}

TEST_F(Gathering, CountsEveryClassListAndKeepsThoseWithATarget) {
  const FecId fec = router.fec({eth1});
  EXPECT_FALSE(overrides(fec));

  cbfOverride(router, fec, {.target = srTePolicy(router, "192.0.2.9", 1, {})});
  cbfOverride(router, fec, {.target = router.newFecId(AdjType::srTePolicyAdj)});
  cbfOverride(router, fec, {.target = router.newFecId()});
  const FecId overPolicy = router.fec({via("", srTePolicy(router, "192.0.2.9", 2, {}))});
  cbfOverride(router, fec, {.target = overPolicy});
  EXPECT_THAT(overrides(fec).cbfInfoSetCol("non-vrf-selection-policy").cbfInfo(),
              ElementsAre(Key(0), Key(3)));

  // Unflattened, the hardware's view of the override FEC decides.
  auto record = router.forwardingStatus->fec.lookup(overPolicy);
  record.aleVias.via = {eth1.record};
  router.forwardingStatus->fec.set(record);
  query.flattened = false;
  EXPECT_THAT(overrides(fec).cbfInfoSetCol("non-vrf-selection-policy").cbfInfo(),
              ElementsAre(Key(0)));
}

TEST_F(Gathering, LetsTheLastClassListDecideAndTracesAPolicyWithoutClasses) {
  router.addVrf("red");
  const FecId fec = router.fec({eth1});
  const FecId policy = srTePolicy(router, "192.0.2.9", 1, {});
  cbfOverride(router, fec, {.target = policy, .dscp = {1}});
  cbfOverride(router, fec, {.target = router.fec({via("", policy)}), .vrf = "red"});
  vrfSelectionPolicy(router, Ipv4::af, "gold", "red", {46});
  router.vrfSelectionPolicyMap->policyMapPerAf[Ipv4::af]
      .vrfToPolicyNameMap[L3::VrfName("red")]
      .policyName.insert("bare");

  const TraceCapture traces(8);
  EXPECT_TRUE(overrides(fec).isVrfSelectionCbf());
  EXPECT_THAT(overrides(fec).cbfInfoSetCol(), ElementsAre(Key("gold")));
  EXPECT_THAT(traces.texts,
              testing::Contains(testing::EndsWith(" vrfToDscpMap is NULL, returning. VRF:red")));

  cbfOverride(router, fec, {.target = router.newFecId()});
  EXPECT_FALSE(overrides(fec).isVrfSelectionCbf());
  EXPECT_THAT(overrides(fec).cbfInfoSetCol(),
              ElementsAre(Key("gold"), Key("non-vrf-selection-policy")));
}

TEST_F(Gathering, TakesAColoredTunnelsLabelStackFromItsFirstViaIfItHasOne) {
  tunnel(router, rsvp(1), "192.0.2.9/32", {labelled(eth2, {200}), labelled(eth1, {100})});
  tunnel(router, rsvp(2), "192.0.2.9/32", {});
  const FecId fec = router.fec({eth1});
  cbfOverride(router, fec,
              {.target = router.fec({via("", rsvp(1)).label(7), via("", rsvp(2))}),
               .endpoints = {{"192.0.2.9/32", 1}}});
  const Rix::ColoredTepInfo info = overrides(fec)
                                       .cbfInfoSetCol("non-vrf-selection-policy")
                                       .cbfInfo(0)
                                       .ctepInfoSet()
                                       .ctepInfo({Lanx::IpGenPrefix("192.0.2.9/32"), 1});
  EXPECT_EQ(info.tunnelLabelStack(rsvp(1)).stringValue(), "push 200");
  EXPECT_EQ(info.viaLabel(rsvp(1)).label.value(), 7U);
  EXPECT_EQ(info.tunnelLabelStackGet(rsvp(2)), Lanx::UnboundedMplsLabelOperation());
}

TEST_F(Gathering, IgnoresAnOverrideFecWhoseFirstTunnelHasNoType) {
  const Hop colored = via("", tunnel(router, rsvp(1), "192.0.2.9/32", {eth1}));
  const Hop typeless = via("", tunnelId(TunnelType::invalidTunnel, 1));
  const FecId fec = router.fec({eth1});
  for (const FecId target :
       {router.fec({typeless, colored}), router.fec({eth1, colored, typeless})})
    cbfOverride(router, fec, {.target = target, .endpoints = {{"192.0.2.9/32", 1}}});
  EXPECT_THAT(overrides(fec).cbfInfoSetCol("non-vrf-selection-policy").cbfInfo(),
              ElementsAre(Key(1)));
}

TEST_F(Gathering, DecidesUcmpByTheEntryOrTheFecOfOneVia) {
  const Hop yes = via("10.0.0.2", FecId::convertFecIdForUseByTunnel(ucmpFec(true)));
  const Hop noBefore = via("10.0.0.1", ucmpFec(false));
  const Hop noAfter = via("10.0.0.3", ucmpFec(false));
  const Hop missingAfter = via("10.0.0.3", router.newFecId());
  const struct {
    std::vector<TunnelHop> hops;
    bool entryFlag, byLastFound, byFirst;
  } cases[] = {
      {{eth1}, false, false, false},
      {{noBefore}, true, true, true},
      {{noBefore, yes}, false, true, false},
      {{noAfter, yes}, false, false, true},
      {{yes, missingAfter}, false, true, true},
      {{yes.backup()}, false, false, false},
  };
  const TunnelId isisSr = tunnelId(TunnelType::isisSrTunnel, 1);
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    for (const TunnelId id : {isisSr, segmentList(1)})
      tunnel(router, id, "", each.hops, {.ucmpEligible = each.entryFlag});
    EXPECT_EQ(getUcmpEligibleSr(newSorter(), isisSr), each.byLastFound);
    EXPECT_EQ(checkUcmpEligibleSrTe(newSorter(), segmentList(1)), each.byFirst);
    EXPECT_FALSE(getUcmpEligibleSr(newSorter(), segmentList(1)));
    EXPECT_FALSE(checkUcmpEligibleSrTe(newSorter(), isisSr));
  }
}

TEST_F(Gathering, FindsNoTunnelUcmpEligibleWithTheToggleOff) {
  inFreshProcess([&] {
    setToggleState("UcmpEligibleMpls", "IpRibLib.json", false);
    tunnel(router, segmentList(1), "", {eth1}, {.ucmpEligible = true});
    EXPECT_FALSE(checkUcmpEligibleSrTe(newSorter(), segmentList(1)));
  });
}

TEST_F(Gathering, LeavesTheIpRecordEmptyForOtherEncapsulations) {
  tunnel(router, ldp(1), "", {labelled(eth1, {100})});
  tunnel(router, ldp(2), "", {});
  for (const TunnelId id : {ldp(1), ldp(2), ldp(3)})
    EXPECT_FALSE(lookupTunnelIpEncap(newSorter(), id));

  const Tunnel::TunnelTable::EncapId unknown(Tunnel::TunnelTable::EncapType{12}, 1);
  router.tunnelFib->entries.set({ldp(4), {{.encapId = unknown}}});
  EXPECT_EQ(lookupTunnelIpEncap(newSorter(), ldp(4)).encapName, "unknown");
}

TEST_F(Gathering, FlatteningKeepsTheNameOfANexthopGroup) {
  router.nexthopGroupId("west", 5);
  const TunnelId id = tunnel(router, tunnelId(TunnelType::nexthopGroupTunnel, 1), "",
                             {viaNexthopGroup(5), viaNexthopGroup(6)});
  Rix::CachedFec& fec = cached(router.fec({via("", id).label(7)}));
  updateTunSortedVia(fec, *sorter_);
  EXPECT_THAT(fec.nhgName(),
              ElementsAre(testing::Pair(0, "west"), testing::Pair(1, "NexthopGroupUnknown")));
  EXPECT_EQ(fec.interface(0), "");
  EXPECT_THAT(fec.label(), IsEmpty());
}

TEST_F(Gathering, FlatteningCallsTheNextHopsOfABackupTunnelActive) {
  tunnel(router, ldp(1), "", {eth1});
  tunnel(router, ldp(2), "", {eth2});
  Rix::CachedFec& fec = cached(router.fec({via("", ldp(1)), via("", ldp(2)).backup()}));
  updateTunSortedVia(fec, *sorter_);
  EXPECT_EQ(fec.interface(1), "Ethernet2");
  EXPECT_EQ(fec.viaTypeString(1), "active");
}

TEST(CbfValues, AreBuiltAndReadByName) {
  const Tunnel::TunnelTable::ColoredTunnelEndpoint ctep{Lanx::IpGenPrefix("192.0.2.9/32"), 7};
  const Fenwa::Value endpoint = Fenwa::construct("Rix::ColoredTepInfo", {ctep});
  endpoint.insert("vpnLabel", {rsvp(1), 24001});
  const Fenwa::Value endpoints = Fenwa::construct("Rix::ColoredTepInfoSet");
  endpoints.insert("ctepInfo", {endpoint});
  const Fenwa::Value info = Fenwa::construct("Rix::CbfInfo", {Rix::PolicyInfo(), endpoints});
  info.insert("dscpValues", {46});
  info.set("vrfName", "red");
  const Fenwa::Value set = Fenwa::construct("Rix::CbfInfoSet");
  set.insert("cbfInfo", {3, info});
  const Fenwa::Value all = Fenwa::construct("Rix::CbfOverrideInfo", {true});
  all.insert("cbfInfoSetCol", {"gold", set});

  EXPECT_TRUE(all.get("isVrfSelectionCbf").as<bool>());
  const Fenwa::Value read = all.get("cbfInfoSetCol", "gold").get("cbfInfo", 3);
  EXPECT_TRUE(read.get("dscpValues", 46).as<bool>());
  EXPECT_FALSE(read.get("tcValues", 46).as<bool>());
  const Fenwa::Value readEndpoint = read.get("ctepInfoSet").get("ctepInfo", ctep);
  EXPECT_EQ(readEndpoint.get("vpnLabel", rsvp(1)).as<Lanx::MplsLabel>().value(), 24001U);
  EXPECT_FALSE(readEndpoint.get("vpnLabel", rsvp(2)).as<Lanx::MplsLabel>());
}

}  // namespace
}  // namespace test
