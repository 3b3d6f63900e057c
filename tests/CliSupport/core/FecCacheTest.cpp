#include "platform/base/Toggle.h"
#include "tests/CliSupport/core/SnapshotTest.h"

namespace test {
namespace {

using Rix::CachedVia;
using Rix::ForwardingAction;
using Rix::TunnelType;
using Routing::Rib::RoutingProtocol;

struct FecCache : SnapshotTest {
  // The cached copy of a FEC that one route uses.
  Fenwa::Ptr<Rix::CachedFec> cached(FecId id, const RouteQuery& query = {.detail = true}) {
    router.route("10.0.0.0/8", ebgp, id);
    return sorter(query)->fec(id);
  }

  FecId ucmpFec(const std::vector<Hop>& hops) {
    router.intfSpeeds->speedMbps = {{Lanx::IntfId("Ethernet1"), 100'000},
                                    {Lanx::IntfId("Ethernet2"), 40'000}};
    return router.fec({.fecId = router.newFecId(), .ucmpEligible = true}, hops);
  }

  Fenwa::Value filter(std::string_view kind, const Fenwa::Arguments& arguments) {
    return Fenwa::construct(fmt::format("Rix::RouteFilter{}", kind), arguments);
  }

  Hop vxlanVia(U32 index, std::string_view vtep) {
    const TunnelId id = TunnelId::convertToTunnelValue(TunnelType::evpnVxlanTunnel, index);
    router.evpnVxlanTunnels->entry.set({.tunnelId = id, .vtepAddr = Lanx::IpGenAddr(vtep)});
    return via("", id);
  }

  const Hop first = via("10.0.0.1", "Ethernet1");
  const Hop second = via("10.0.0.2", "Ethernet2");
  const Hop third = via("10.0.0.3", "Ethernet10");
};

TEST_F(FecCache, FilesWeightsAndActionsByDisplayPosition) {
  const FecId id = router.fec({third.weight(5).action(ForwardingAction::decap), second.weight(2),
                               first.weight(9).backup()});
  const auto fec = cached(id);
  EXPECT_THAT(viasOf(*fec), ElementsAre("10.0.0.2 Ethernet2 *2", "10.0.0.3 Ethernet10 *5",
                                        "10.0.0.1 Ethernet1 backup"));
  EXPECT_EQ(fec->weight(), 7U);
  EXPECT_EQ(fec->nPrimaryVias(), 2U);
  EXPECT_EQ(fec->viaForwardingAction(1), ForwardingAction::decap);

  const auto filtered =
      cached(id, {.filters = {filter("Ip", {"10.0.0.3"})}, .discardNonMatchingVia = true});
  EXPECT_THAT(viasOf(*filtered), ElementsAre("10.0.0.3 Ethernet10 *5"));
  EXPECT_EQ(filtered->viaForwardingAction(0), ForwardingAction::decap);
}

TEST_F(FecCache, ShowsNoWeightsUnlessTheyExceedTheViaCount) {
  EXPECT_THAT(viasOf(*cached(router.fec({first.weight(2), second.weight(0)}))),
              ElementsAre("10.0.0.1 Ethernet1", "10.0.0.2 Ethernet2"));
}

TEST_F(FecCache, EncodesWhatAViaLeadsInto) {
  const VrfId red = router.addVrf("red").id;
  router.interface("Ethernet1", {}, "red");
  const TunnelId ldp = TunnelId::convertToTunnelValue(TunnelType::ldpTunnel, 4);
  const FecId policy = router.newFecId(Rix::AdjType::srTePolicyAdj);
  const FecId notFollowed = router.fec({second});
  const FecId id = router.fec({first, first, via("", "Tunnel5"), via("", ldp),
                               via("", notFollowed).action(ForwardingAction::vrfLookup, red),
                               via("", policy), via("", policy)});
  router.route("10.0.0.0/8", ebgp, id);
  const auto snapshot = sorter();

  const std::vector<CachedVia> vias(snapshot->fec(id)->via().begin(),
                                    snapshot->fec(id)->via().end());
  ASSERT_EQ(vias.size(), 6U);  // equal vias are one, unless they lead into a policy
  EXPECT_EQ(vias[0].vrfName().stringValue(), "red");
  EXPECT_EQ(vias[1].tunnelId().value(), (U64{9} << 44) + 5);
  EXPECT_FALSE(isValidDynamicTunnel(vias[1]));
  EXPECT_TRUE(isValidDynamicTunnel(vias[2]));
  EXPECT_EQ(vias[3].forwardingVrf(), red);
  EXPECT_FALSE(vias[3].fecId());
  EXPECT_EQ(vias[5].fecId(), policy);
  EXPECT_EQ(vias[5].viaIndex(), 6);
  EXPECT_TRUE(snapshot->fec(id)->isHfec());
  EXPECT_FALSE(snapshot->fecHas(notFollowed));
  EXPECT_FALSE(snapshot->hasV6Nexthop());
}

TEST_F(FecCache, FollowsLoopsAndLongChainsAndCachesWhatIsMissingEmpty) {
  const FecId top = router.newFecId();
  const FecId missing = router.newFecId();
  const FecId corrupt = router.fec({first});
  router.forwardingStatus->fec.corrupt(corrupt);
  FecId chain =
      router.fec({via("", top), via("", missing), via("", corrupt), via("fe80::1", "Ethernet1")});
  for (int i = 0; i < 5000; ++i) chain = router.fec({via("", chain)});
  router.route("10.0.0.0/8", ebgp, router.fec({.fecId = top}, {via("", chain), via("", top)}));

  const auto snapshot = sorter();
  EXPECT_EQ(snapshot->fec().size(), 5004U);
  EXPECT_THAT(snapshot->fec(missing)->via(), IsEmpty());
  EXPECT_THAT(snapshot->fec(corrupt)->via(), IsEmpty());
  EXPECT_EQ(router.forwardingStatus->fec.corruptionCount(), 1U);
  EXPECT_TRUE(snapshot->hasV6Nexthop());
}

TEST_F(FecCache, CopiesTheViewAskedForAndRefusesOversizedRecords) {
  const FecId id = router.fec({.fecId = router.newFecId(), .aleVias = {{second.record}}}, {first});
  EXPECT_THAT(viasOf(*cached(id, {.flattened = true})), ElementsAre("10.0.0.1 Ethernet1"));
  EXPECT_THAT(viasOf(*cached(id, {.flattened = false})), ElementsAre("10.0.0.2 Ethernet2"));
  EXPECT_NO_THROW(cached(router.fec(std::vector(600, first))));
  EXPECT_THAT([&] { cached(router.fec(std::vector(601, first))); },
              raises<Fenwa::RangeException>("601 is out of range for an array of 600"));
}

TEST_F(FecCache, TakesRouteCacheViasFromTheSourceThatHoldsThem) {
  router.routeCache[RoutingProtocol::connected];
  router.routeCache[RoutingProtocol::gribi];
  router.cachedRoute("10.0.0.0/8", {{.vni = 100}, {.vni = 200}});
  const auto fec = sorter()->fec(FecId(0x1100000000000001));
  EXPECT_EQ(fec->numEntries(), 2);
  EXPECT_EQ(fec->viaEvpnEntry(1).vni, 200U);
  EXPECT_EQ(fec->viaEvpnEntry(1).tunnelId, TunnelId(1));

  router.cachedRoute("11.0.0.0/8", std::vector<Routing::Rib::RouteCache::Evpn::ViaEntry>(33));
  EXPECT_THROW(sorter(), Fenwa::RangeException);
}

TEST_F(FecCache, WeighsUcmpViasByLinkBandwidthOrNotAtAll) {
  const auto weighed = cached(ucmpFec({second, first}));
  EXPECT_THAT(viasOf(*weighed), ElementsAre("10.0.0.1 Ethernet1 *5", "10.0.0.2 Ethernet2 *2"));
  EXPECT_EQ(weighed->weight(), 7U);

  const auto unknownSpeed = cached(ucmpFec({first, third}));
  EXPECT_THAT(viasOf(*unknownSpeed), ElementsAre("10.0.0.1 Ethernet1", "10.0.0.3 Ethernet10"));
  EXPECT_EQ(unknownSpeed->weight(), 2U);

  EXPECT_THAT(viasOf(*cached(ucmpFec({first.weight(3), second}))),
              ElementsAre("10.0.0.1 Ethernet1", "10.0.0.2 Ethernet2"));
}

TEST_F(FecCache, KeepsTheFibWeightsWhenEitherToggleIsOff) {
  for (const auto& toggle : {std::pair("LinkBandwidthUcmpShowIpRoute", "Rix.json"),
                             std::pair("AutoUcmpSubIntf", "Intf.json")}) {
    inFreshProcess([&] {
      setToggleState(toggle.first, toggle.second, false);
      EXPECT_THAT(viasOf(*cached(ucmpFec({first.weight(3), second}))),
                  ElementsAre("10.0.0.1 Ethernet1 *3", "10.0.0.2 Ethernet2 *1"));
    });
  }
}

TEST_F(FecCache, EachFilterKeepsTheRoutesWithItsKindOfNextHop) {
  const FecId plain = router.route("1.0.0.0/8", ebgp, {first, second});
  router.route("2.0.0.0/8", ebgp, {via("10.0.0.9", plain)});
  router.route("3.0.0.0/8", ebgp, {third, vxlanVia(1, "192.0.2.1")});
  router.route("4.0.0.0/8", ebgp, {vxlanVia(2, "192.0.2.2")});
  router.route("5.0.0.0/8", ebgp, {third, viaNexthopGroup(7)});
  router.route("6.0.0.0/8", dropRoute, std::vector<Hop>());
  router.route("7.0.0.0/8", nexthopGroupRoute, FecId());

  const std::pair<Fenwa::Value, Texts> cases[] = {
      {filter("Ip", {"10.0.0.2"}), {"1.0.0.0/8"}},
      {filter("Ip", {"10.0.0.9"}), {"2.0.0.0/8"}},
      {filter("Intf", {Fenwa::make<Interface::IntfStatus>(Lanx::IntfId("Ethernet10"))}),
       {"3.0.0.0/8", "5.0.0.0/8"}},
      {filter("Intf", {nullptr}), {}},
      {filter("Vtep", {"192.0.2.2", false}), {"4.0.0.0/8"}},
      {filter("Vtep", {"", true}), {"3.0.0.0/8", "4.0.0.0/8"}},
      {filter("NextHopGroup", {7, false}), {"5.0.0.0/8"}},
      {filter("NextHopGroup", {8, false}), {}},
      {filter("NextHopGroup", {8, true}), {"5.0.0.0/8"}},
  };
  for (const bool discard : {false, true}) {
    for (const auto& [member, prefixes] : cases) {
      EXPECT_EQ(shown({.filters = {member}, .discardNonMatchingVia = discard}), prefixes)
          << member.type().name;
    }
  }
}

TEST_F(FecCache, DiscardModeErasesMismatchesAndTracesThem) {
  const FecId id =
      router.fec({.fecId = FecId(42)}, {first, vxlanVia(1, "192.0.2.1"), vxlanVia(2, "192.0.2.2")});
  const Fenwa::Value vtep = filter("Vtep", {"192.0.2.2", false});
  EXPECT_EQ(cached(id, {.filters = {vtep}})->via().size(), 3U);

  const TraceCapture trace(9);
  EXPECT_THAT(viasOf(*cached(id, {.filters = {vtep}, .discardNonMatchingVia = true})),
              ElementsAre("10.0.0.1 Ethernet1", " DynamicTunnel6.2"));
  EXPECT_THAT(
      trace.texts,
      ElementsAre("Deleting hop:  from fecId: 0 filtering hop is: 192.0.2.2",
                  "show ip route next-hop vxlan 192.0.2.2 matches with route with fecId: 42"));
  EXPECT_EQ(trace.records[0].operation, "filter");
}

TEST_F(FecCache, SeveralFiltersAnswerAlikeWhereverTheyLieInMemory) {
  router.route("1.0.0.0/8", ebgp, {first, viaNexthopGroup(7), vxlanVia(1, "192.0.2.1")});
  std::vector<Fenwa::Value> alive;
  for (int i = 0; i < 40; ++i) {
    const Fenwa::Value other = alive.emplace_back(i % 2 == 0 ? filter("NextHopGroup", {7, false})
                                                             : filter("Vtep", {"", true}));
    const Fenwa::Value address = alive.emplace_back(filter("Ip", {"10.0.0.1"}));
    EXPECT_THAT(shown({.filters = {other, address}}), ElementsAre("1.0.0.0/8"));
    EXPECT_THAT(shown({.filters = {other, address}, .discardNonMatchingVia = true}), IsEmpty());
  }
}

TEST(PolicyInfo, ReadsAbsentTunnelsAsDefaultsAndIsFiledByItsIndex) {
  const TunnelId tunnel(5);
  Rix::PolicyInfo policy(2, {});
  EXPECT_TRUE(policy);
  EXPECT_EQ(policy.weight(tunnel).value(), 1U);
  EXPECT_THAT(policy.viaLabel(tunnel),
              testing::FieldsAre(Lanx::MplsLabel(1048576), Lanx::MplsLabelAction::none));
  policy.sortedViaIs(tunnel,
                     Tunnel::CliSupport::SortedTunViaSet::SortedTunViaSetIs(tunnel, nullptr));
  policy.sortedViaIs(tunnel, nullptr);
  EXPECT_FALSE(policy.sortedViaHas(tunnel));

  Rix::PolicyInfoSet policies;
  policies.policyInfoIs(policy);
  policy.policyWeightIs("1/2");
  policies.policyInfoIs(policy);
  EXPECT_THAT(policies.policyInfo(), ElementsAre(testing::Pair(2, policy)));
}

CachedVia parseVia(std::string_view weight, std::string_view vrf, std::string_view label = "16") {
  const std::string text = fmt::format(
      "Rix::CachedVia(hop=10.0.0.1, vrfId=1, vrfName={}, intfId=Ethernet1, viaWeight={}, "
      "viaLabel={}, "
      "viaIndex=0, isBackup=false, forwardingAction=forward)",
      vrf, weight, label);
  Kel::CharRange range(text);
  return CachedVia(range);
}

TEST(CachedVia, OrdersWeightsAsTextAndTheDefaultVrfFirst) {
  EXPECT_TRUE(parseVia("10", "red") < parseVia("9", "red"));
  EXPECT_TRUE(parseVia("1", "default") < parseVia("1", "blue"));
  EXPECT_THAT([] { parseVia("1", "red", "8388609"); },
              raises<Fenwa::RangeException>("Rix::CachedVia.viaLabel"));
}

TEST(CachedVia, IsDirectlyConnectedForAZeroHopOrTheHostItself) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"10.0.0.0/8", "0.0.0.0", true},    {"10.0.0.0/8", "::", true},
      {"10.1.1.1/32", "10.1.1.1", true},  {"a::1/128", "a::1", true},
      {"10.1.1.0/31", "10.1.1.0", false}, {"a::/32", "a::", false},
      {"10.1.1.1/32", "", false}};
  for (const auto& [prefix, hop, expected] : cases) {
    EXPECT_EQ(Rix::isDirectlyConnected(Lanx::IpGenPrefix(prefix), hop), expected)
        << prefix << " via " << hop;
  }
}

}  // namespace
}  // namespace test
