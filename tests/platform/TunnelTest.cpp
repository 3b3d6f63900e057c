/*
 * Checks how tunnel ids pack their fields and how a tunnel's next hops are sorted, merged and
 * nested. The tests publish a tunnel into a router's state first and then build the sorted set
 * from the tunnel FIB, since the set is derived from what was published. The expected order is
 * written out as one ascending list.
 */
#include <gmock/gmock.h>

#include "example/router/TunnelState.h"
#include "platform/tunnel/SortedTunVia.h"

namespace {

using namespace demo;
using namespace Tunnel;
using CliSupport::SortedTunViaSet;

constexpr TunnelId ldp = tunnelId(TunnelType::ldpTunnel, 1);

TEST(TunnelId, KeepsItsIndexApartFromItsAlgorithmAndFamily) {
  const TunnelId flex = tunnelId(TunnelType::isisFlexAlgoTunnel, 7, 255);
  EXPECT_EQ(flex.tunnelIndex(), 7U);
  EXPECT_EQ(flex.extractFlexAlgoId(), 255);
  // Offers 44 one-bits as the value. The index keeps 43 of them for LDP but only 35 for the SRv6
  // type, so the other bits must not leak into it.
  const U64 allBits = (U64{1} << 44) - 1;
  EXPECT_EQ(TunnelId::convertToTunnelValue(TunnelType::isisSrv6IgpTunnel, allBits).tunnelIndex(),
            0x7ffffffffU);
  EXPECT_EQ(TunnelId::convertToTunnelValue(TunnelType::ldpTunnel, allBits).tunnelIndex(),
            0x7ffffffffffU);
}

TEST(SortedTunVia, OrdersByNextHopInterfaceEncapsulationTypeAndThenItsContents) {
  const Hop hop = via("10.0.0.1", "Ethernet2");
  const L3TunnelInfo low = outerHeader("10.0.0.1", "10.0.0.9");
  const L3TunnelInfo high = outerHeader("10.0.0.2", "10.0.0.8");
  // Neighbouring entries differ so as to show which field decides. Key 1 with mtu 9 precedes key 2
  // with mtu 1, so GRE compares key before mtu; Ethernet2 precedes Ethernet10, so interfaces sort
  // by number.
  const std::vector<TunnelHop> ascending = {
      hop,
      {hop, GreTunnelInfo{.l3 = high}},  // GRE goes by the destination first
      {hop, GreTunnelInfo{.l3 = low, .mtu = 9, .key = 1}},
      {hop, GreTunnelInfo{.l3 = low, .mtu = 1, .key = 2}},
      {hop, IpsecVtiTunnelInfo{low, 3}},
      {hop, IpsecVtiTunnelInfo{low, 9}},
      {hop, IpsecGreTunnelInfo{{high}, 9}},
      {hop, IpsecGreTunnelInfo{{low}, 3}},
      labelled(hop, {100}),
      labelled(hop, {200}),
      {hop, low},
      {hop, high},
      segmentRouted(hop, {"fc00:1::"}),
      segmentRouted(hop, {"fc00:1::", "fc00:2::"}),
      {hop, GueTunnelInfo{low, 0}},
      {hop, GueTunnelInfo{low, 1}},
      via("10.0.0.1", "Ethernet10"),
      via("10.0.0.2", "Ethernet1"),
  };
  // Published backwards, so that the encapsulations' ids descend.
  Router router;
  tunnel(router, ldp, "", {ascending.rbegin(), ascending.rend()});
  const auto published = router.tunnelFib->entry(ldp).via;
  const auto set = SortedTunViaSet::SortedTunViaSetIs(ldp, router.tunnelFib);

  // This must stop the test on failure, because the loop below advances both sequences together
  // and would run past the shorter one.
  ASSERT_EQ(set->via.size(), ascending.size());
  // Reading the published hops backwards restores the ascending order.
  auto expected = published.rbegin();
  for (const auto& each : set->via) {
    EXPECT_TRUE(each.encapId == expected->encapId && each.intfId == expected->intfId)
        << "position " << expected - published.rbegin();
    ++expected;
  }
}

TEST(SortedTunVia, MergesEqualEncapsulationsAndTellsTheUnorderedOnesApartById) {
  Router router;
  const Hop hop = via("10.0.0.1", "Ethernet1");
  tunnel(router, ldp, "",
         {labelled(hop, {100}), labelled(hop, {100}), acrossFabric(1U, 0), acrossFabric(1U, 0)});
  const auto set = SortedTunViaSet::SortedTunViaSetIs(ldp, router.tunnelFib);
  // The two equal label stacks merge into one, while the two equal fabric hops stay separate: 1 +
  // 2 = 3.
  EXPECT_EQ(set->via.size(), 3U);

  auto nested = *set->via.begin();
  EXPECT_TRUE(nested == *set->via.begin());
  // The nested set counts for equality but not for ordering, so contains() still finds the changed
  // copy although == tells it apart.
  nested.nestedTunViaSet = set;
  EXPECT_TRUE(set->via.contains(nested));
  EXPECT_FALSE(nested == *set->via.begin());
}

TEST(SortedTunViaSet, ReadsALoopWithFanOutPromptlyAndSixteenLevelsDeep) {
  Router router;
  std::vector<TunnelHop> hops;
  // All eight hops lead back into the same tunnel. Expanding every branch separately for 16 levels
  // would mean 8^16, or 2^48, paths, so the test finishes only if that work is avoided.
  for (U32 label = 100; label < 108; ++label) hops.push_back(labelled(via("", ldp), {label}));
  tunnel(router, ldp, "", hops);

  unsigned levels = 0;
  // Following the last hop at each level is enough to measure depth; the chain ends with a null
  // set.
  for (Fenwa::Ptr<const SortedTunViaSet> set =
           SortedTunViaSet::SortedTunViaSetIs(ldp, router.tunnelFib);
       set; set = set->via.rbegin()->nestedTunViaSet)
    ++levels;
  EXPECT_EQ(levels, 16U);
}

}  // namespace
