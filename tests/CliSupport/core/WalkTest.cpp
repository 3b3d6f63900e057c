/*
 * Checks which prefixes the sorter's walks return, and in what order, for queries by prefix, host,
 * protocol, VRF and detail. RandomTable compares the walks with brute force over 600 random
 * prefixes held as bit strings. The Walk tests set up tables by hand from FIB routes, cached
 * routes and attached hosts, and some corrupt rows or edit them while a walk has yielded. Results
 * come in post-order, so a longer prefix precedes the shorter one that contains it.
 */
#include <algorithm>
#include <random>

#include "CliSupport/core/PrefixHelpers.h"
#include "tests/CliSupport/core/SnapshotTest.h"

namespace test {
namespace {

using Routing::Rib::RoutingProtocol;

// A prefix as a string of '0' and '1', on which containment and order are easy to get right.
using Bits = std::string;

template <class Family>
struct RandomTable : SnapshotTest {
  static constexpr std::size_t maxLen = Family::Addr::maxLen;

  RandomTable() {
    const FecId fec = router.fec({via("10.0.0.1", "Ethernet1")});
    while (table.size() < 600) {
      const Bits bits = randomBits();
      if (std::ranges::count(table, bits) == 0) table.push_back(bits);
    }
    // Routes go in before the sort, so the walk cannot owe its order to insertion. In the sort
    // below, "10" compares as "102" and its child "101" as "1012", which puts the child first.
    for (const Bits& bits : table) router.route(text(bits), ebgp, fec);
    // Post-order: a prefix sorts as if a digit above '1' followed it.
    std::ranges::sort(table, {}, [](const Bits& bits) { return bits + '2'; });
  }

  // Mostly a variation of an earlier prefix, so that many nest.
  Bits randomBits() {
    Bits bits = table.empty() ? "" : table[random() % table.size()];
    bits.resize(random() % (bits.size() + 1));
    // One draw in four asks for a full host prefix. A length below the number of digits kept adds
    // nothing, which leaves an ancestor of the earlier prefix, or that prefix itself.
    const std::size_t length = random() % 4 == 0 ? maxLen : random() % (maxLen + 1);
    while (bits.size() < length) bits += random() % 2 != 0 ? '1' : '0';
    return bits;
  }

  static std::string text(const Bits& bits) {
    // Zeroed, so the bits past the prefix length stay 0. The first digit is the top bit of byte 0,
    // and the digit at index 9 lands in byte 1 as 1 << 6.
    typename Family::Addr::Bytes bytes{};
    for (std::size_t i = 0; i < bits.size(); ++i)
      bytes[i / 8] |= static_cast<U8>((bits[i] - '0') << (7 - i % 8));
    return fmt::format("{}/{}", typename Family::Addr(bytes), bits.size());
  }

  Texts where(auto wanted) const {
    Texts texts;
    for (const Bits& bits : table) {
      if (wanted(bits)) texts.push_back(text(bits));
    }
    return texts;
  }

  // The fixed seed gives each run the same prefixes. The generator is ready before the constructor
  // body, which already draws from it.
  std::mt19937 random{7};
  std::vector<Bits> table;
};

using Families = testing::Types<Ipv4, Ipv6>;
TYPED_TEST_SUITE(RandomTable, Families, );

TYPED_TEST(RandomTable, EveryWalkAgreesWithBruteForce) {
  const auto shown = [this](const RouteQuery& query) {
    return this->template shown<TypeParam>(query);
  };
  EXPECT_EQ(shown({}), this->where([](const Bits&) { return true; }));
  EXPECT_EQ(shown({.host = true}),
            this->where([](const Bits& b) { return b.size() == TestFixture::maxLen; }));

  for (int i = 0; i < 60; ++i) {
    const Bits asked = this->randomBits();
    const std::string prefix = this->text(asked);
    // The asked prefix itself counts among its longer prefixes when it is in the table.
    EXPECT_EQ(shown({.prefix = prefix, .longerPrefixes = true}),
              this->where([&](const Bits& b) { return b.starts_with(asked); }));

    // Post-order puts the longest covering prefix at the front, hence covering.front() below.
    const Texts covering = this->where([&](const Bits& b) { return asked.starts_with(b); });
    const auto sorter = this->template sorter<TypeParam>({.prefix = prefix});
    EXPECT_EQ(sorter->longestPrefixMatch().stringValue(),
              covering.empty() ? TypeParam::Prefix::nullPrefix().stringValue() : covering.front());
  }
}

struct Walk : SnapshotTest {
  const FecId fec = router.fec({via("10.0.0.1", "Ethernet1")});
  Kyto::Table<Lanx::Prefix, Kyto::Fib::Route>& fib = router.vrf().ipv4.fib->route;
};

TEST_F(Walk, LongestMatchPassesOverHiddenRoutesAndOnesWithoutFec) {
  router.route("10.0.0.0/8", staticRoute, fec);
  router.route("10.1.0.0/16", ebgp, fec);
  router.route("10.1.2.0/24", nexthopGroupRoute, FecId());
  router.cachedRoute("10.1.2.0/24", {});
  router.cachedRoute("10.1.3.0/24", {});
  // The /24 in the FIB has no fec, and the cached copy of the same prefix does not stand in for
  // it, so the match falls back to the /16. With protocol S the /16 is hidden too and the /8 wins.
  EXPECT_THAT(shown({.prefix = "10.1.2.3/32"}), ElementsAre("10.1.0.0/16"));
  EXPECT_THAT(shown({.prefix = "10.1.2.3/32", .protocol = "S"}), ElementsAre("10.0.0.0/8"));
  EXPECT_THAT(shown({.prefix = "10.1.3.3/32"}), ElementsAre("10.1.3.0/24"));
  EXPECT_TRUE(sorter({.prefix = "11.0.0.0/8"})->longestPrefixMatch().isNullPrefix());
  EXPECT_DEATH(sorter()->longestPrefixMatch(),
               "!prefix\\(\\).isNullPrefix\\(\\) && !longerPrefixes");
}

TEST_F(Walk, RouteCacheAddsWhatTheFibLacksOfThisVrfAndFamily) {
  router.addVrf("red");
  router.route("10.1.0.0/16", ebgp, fec);
  for (const char* prefix : {"10.1.0.0/16", "10.2.0.0/16", "11.0.0.9/32", "a00::/32", "a00::1/128"})
    router.cachedRoute(prefix, {});
  router.cachedRoute("10.3.0.0/16", {}, "red");
  // A source without tables must be passed over without harm to the others.
  router.routeCache[RoutingProtocol::connected].routes.reset();
  router.routeCache[RoutingProtocol::connected].vias.reset();

  EXPECT_THAT(shown(), ElementsAre("10.1.0.0/16", "10.2.0.0/16", "11.0.0.9/32"));
  EXPECT_THAT(shown({.prefix = "10.0.0.0/8", .longerPrefixes = true}),
              ElementsAre("10.1.0.0/16", "10.2.0.0/16"));
  EXPECT_THAT(shown({.prefix = "10.2.3.4/32"}), ElementsAre("10.2.0.0/16"));
  EXPECT_THAT(shown({.host = true}), ElementsAre("11.0.0.9/32"));
  EXPECT_THAT(shown({.vrf = "red"}), ElementsAre("10.3.0.0/16"));
  EXPECT_THAT(shown<Ipv6>(), ElementsAre("a00::1/128", "a00::/32"));
  EXPECT_THAT(shown<Ipv6>({.host = true}), ElementsAre("a00::1/128"));
  EXPECT_EQ(sorter()->sortedRoute(Lanx::Prefix("10.1.0.0/16")).fecId, fec);

  router.ipv4.hardwareStatus->routeCacheEnabled = false;
  EXPECT_THAT(shown(), ElementsAre("10.1.0.0/16"));
  // The fallback flag alone is enough, as routeCacheEnabled is still false.
  router.ipv4.hardwareStatus->routeCacheFallbackEnabled = true;
  EXPECT_EQ(shown().size(), 3U);
}

TEST_F(Walk, APrefixOfTwoSourcesIsCountedTwiceAndShownFromTheLater) {
  router.cachedRoute("10.2.0.0/16", {}, "default", RoutingProtocol::staticConfig);
  router.cachedRoute("10.2.0.0/16", {}, "default", RoutingProtocol::bgp);
  const auto all = sorter();
  // Both sources count, though the map keeps one entry. The full walk ends with the fec id ending
  // in 2, whereas the query for that one prefix returns the id ending in 1.
  EXPECT_EQ(all->printCount(), 2);
  EXPECT_EQ(all->sortedRoute(Lanx::Prefix("10.2.0.0/16")).fecId, FecId(0x1100000000000002));
  EXPECT_EQ(sorter({.prefix = "10.2.0.0/16"})->sortedRoute().begin()->second.fecId,
            FecId(0x1100000000000001));
}

TEST_F(Walk, HostViewMergesAttachedHostsAndAppliesNoAcceptance) {
  router.addVrf("red");
  const FecId own = router.route("10.0.0.1/32", receive, {via("0.0.0.0", "Ethernet2").weight(3)});
  router.route("10.0.0.2/32", {Ipv4::RouteType::invalid}, fec);
  router.route("10.0.0.3/32", {Ipv4::RouteType::martian}, fec);
  router.attachedHost("10.0.0.1", "Ethernet1");
  router.attachedHost("10.0.0.4", "Vlan2");
  router.attachedHost("10.0.0.4", "Vlan1");
  router.attachedHost("10.0.0.5", "Management1");
  router.attachedHost("10.0.0.6", "Ethernet2", "red");
  auto& attached = router.ipv4.attachedRoutes->route;
  attached.set({VrfId(0), Lanx::IpGenAddr("10.0.0.7"), Lanx::IntfId("Vlan1")}, {.inUse = false});
  attached.set({VrfId(0), Lanx::IpGenAddr("a00::"), Lanx::IntfId("Vlan1")}, {.inUse = true});

  const auto hosts = sorter({.host = true, .protocol = "B"});
  EXPECT_THAT(prefixesOf(*hosts), ElementsAre("10.0.0.1/32", "10.0.0.3/32", "10.0.0.4/32"));
  // The attached interface joins the fec the route already has; its empty address leaves the
  // leading space.
  EXPECT_THAT(viasOf(*hosts->fec(own)), ElementsAre(" Ethernet1", "0.0.0.0 Ethernet2 *3"));
  const Kyto::Fib::Route& route = hosts->sortedRoute(Lanx::Prefix("10.0.0.4/32"));
  EXPECT_EQ(route.routeType, Ipv4::RouteType::attached);
  EXPECT_EQ(route.fecId.value() >> 56, 4U);
  // Two attachments of one host become one route, its vias ordered by interface and not by
  // insertion.
  EXPECT_THAT(viasOf(*hosts->fec(route.fecId)), ElementsAre(" Vlan1", " Vlan2"));
  EXPECT_EQ(hosts->printCount(), 0);
  EXPECT_FALSE(hosts->kernelUnprogrammedRouteCount());
}

TEST_F(Walk, CorruptionIsReportedAndEndsOnlyThePassThatMetIt) {
  for (const char* prefix : {"10.0.0.1/32", "10.0.0.2/32", "10.0.0.3/32", "10.0.0.0/8"})
    router.route(prefix, ebgp, fec);
  router.cachedRoute("11.0.0.1/32", {});
  router.cachedRoute("11.0.0.2/32", {});
  router.cachedRoute("11.0.0.3/32", {}, "default", RoutingProtocol::bgp);
  router.attachedHost("12.0.0.1", "Vlan1");
  router.attachedHost("12.0.0.2", "Vlan1");
  fib.corrupt(Lanx::Prefix("10.0.0.2/32"));
  router.routeCache[RoutingProtocol::staticConfig].routes->route.corrupt(
      {VrfId(0), Lanx::IpGenPrefix("11.0.0.1/32")});
  router.ipv4.attachedRoutes->route.corrupt(
      {VrfId(0), Lanx::IpGenAddr("12.0.0.1"), Lanx::IntfId("Vlan1")}, 1);

  EXPECT_THAT(shown(), ElementsAre("10.0.0.1/32", "11.0.0.3/32"));
  EXPECT_THAT(shown({.host = true}), ElementsAre("10.0.0.1/32", "11.0.0.3/32", "12.0.0.2/32"));
  // A lookup goes past the corrupt row to the next shorter prefix.
  EXPECT_THAT(shown({.prefix = "10.0.0.2/32"}), ElementsAre("10.0.0.0/8"));
  // Once for each of the three queries above.
  EXPECT_EQ(fib.corruptionCount(), 3U);
}

TEST_F(Walk, SurvivesEditsByAnotherThreadWhileItHasYielded) {
  constexpr U32 lasting = 20'000;
  const auto host = [](U32 network, U32 i) { return Rix::pfx(network << 24 | i, 32); };
  for (U32 i = 0; i < lasting; ++i) {
    router.route(host(10, i), ebgp, fec);
    router.route(host(11, i), ebgp, fec);
  }

  Texts prefixes;
  test::repeatUntilEditedAtAYield(
      [&] {
        for (U32 i = 0; i < lasting; ++i) fib.erase(host(11, i));
        // Takes the table from 20,000 rows to 80,000 in the middle of a walk, so a position kept
        // across the yield may no longer be valid.
        for (U32 i = 0; i < 3 * lasting; ++i) router.route(host(12, i), ebgp, fec);
      },
      [&] { prefixes = shown(); });

  // Only network 10 is left alone by the edits, so only its count is certain.
  EXPECT_EQ(
      std::ranges::count_if(prefixes, [](const std::string& p) { return p.starts_with("10."); }),
      lasting);
}

// The walk yields between the first 2001 hosts and the last two.
TEST_F(Walk, HostViewReadsEachAttachedHostAsItEntersIt) {
  for (U32 i = 0; i < 2001; ++i) {
    router.attachedHost(fmt::format("10.0.{}.{}", i / 256, i % 256), "Vlan1");
  }
  router.attachedHost("10.9.9.8", "Vlan1");
  router.attachedHost("10.9.9.9", "Vlan1");
  auto& attached = router.ipv4.attachedRoutes->route;
  const Routing::AttachedRouteKey comesIntoUse{VrfId(0), Lanx::IpGenAddr("10.9.9.8"),
                                               Lanx::IntfId("Vlan1")};
  const Routing::AttachedRouteKey goesAway{VrfId(0), Lanx::IpGenAddr("10.9.9.9"),
                                           Lanx::IntfId("Vlan1")};
  attached.set(comesIntoUse, {.inUse = false});

  Texts prefixes;
  test::repeatUntilEditedAtAYield(
      [&] {
        attached.set(comesIntoUse, {.inUse = true});
        attached.erase(goesAway);
      },
      [&] { prefixes = shown({.host = true}); });
  // The 2001 hosts plus the one that came into use; the erased one must not appear.
  EXPECT_EQ(prefixes.size(), 2002U);
  EXPECT_EQ(prefixes.back(), "10.9.9.8/32");
}

TEST_F(Walk, AcceptsByTypeProtocolAndNextHops) {
  using Type = Ipv4::RouteType;
  router.route("1.0.0.0/8", {Type::ospfExternal2}, fec);
  router.route("2.0.0.0/8", {Type::ospfv3}, fec);
  router.route("3.0.0.0/8", {Type::martian}, fec);
  router.route("4.0.0.0/8", {Type::attached}, fec);
  router.route("5.0.0.0/8", ebgp, FecId());
  router.route("6.0.0.0/8", nexthopGroupRoute, FecId());
  router.route("7.0.0.0/8", ebgp, {via("10.0.0.1")});
  router.route("8.0.0.0/8", dropRoute, std::vector<Hop>());
  router.route("9.0.0.0/8", {Type::gribi}, {via("").action(Rix::ForwardingAction::decap)});
  router.route("10.0.0.0/8", {Type{40}}, fec);

  // Hidden are martian, attached, ebgp without a fec and ebgp whose via has no interface. A
  // nexthop group route shows without a fec and a drop route without vias.
  EXPECT_THAT(shown(), ElementsAre("1.0.0.0/8", "2.0.0.0/8", "6.0.0.0/8", "8.0.0.0/8", "9.0.0.0/8",
                                   "10.0.0.0/8"));
  EXPECT_THAT(shown({.detail = true, .protocol = "B"}), ElementsAre("7.0.0.0/8"));
  EXPECT_THAT(shown({.detail = true, .protocol = "M"}), ElementsAre("3.0.0.0/8"));
  EXPECT_THAT(shown({.protocol = "O"}), ElementsAre("1.0.0.0/8"));
  EXPECT_THAT(shown({.protocol = "S"}), ElementsAre("6.0.0.0/8", "8.0.0.0/8"));
  // The filter goes by code and not by word: O finds ospfExternal2 but leaves ospfv3 out, and ospf
  // matches nothing.
  EXPECT_THAT(shown({.protocol = "ospf"}), IsEmpty());
}

TEST_F(Walk, ShowsReceiveRoutesOnlyForInterfaceAddresses) {
  const VrfId red = router.addVrf("red").id;
  router.interface("Loopback0", {"1.0.0.1/32", "1.0.0.2/32"});
  router.interface("Loopback1", {"2.0.0.1/32", "2.0.0.2/32", "2.0.0.4/31"}, "red");
  router.interface("Ethernet1", {"3.0.0.1/32", "3::1/128"}, "red");
  for (const char* prefix : {"1.0.0.2/32", "1.0.0.3/32", "2.0.0.2/32", "fe80::/10", "fe80::/64"})
    router.route(prefix, receive, fec);
  for (const char* prefix : {"2.0.0.1/32", "2.0.0.4/31", "3.0.0.1/32", "3::1/128"})
    router.route(prefix, receive, fec, {.leakedFrom = red});

  EXPECT_THAT(shown({.detail = true}), ElementsAre("1.0.0.2/32", "2.0.0.1/32"));
  EXPECT_THAT(shown<Ipv6>(), ElementsAre("3::1/128"));
  EXPECT_THAT(shown<Ipv6>({.detail = true}), ElementsAre("3::1/128", "fe80::/10"));
}

TEST_F(Walk, FilterAllStopsOnlyTheIpv4Walk) {
  router.route("10.0.0.0/8", ebgp, fec);
  router.route("a00::/8", ebgp, fec);
  EXPECT_THAT(shown({.filterAll = true}), IsEmpty());
  EXPECT_THAT(shown<Ipv6>({.filterAll = true}), ElementsAre("a00::/8"));
}

TEST(Pfx, MasksAndRefusesLengthsThatDoNotExist) {
  EXPECT_EQ(Rix::pfx(0x0A010203, 9).stringValue(), "10.0.0.0/9");
  EXPECT_EQ(Rix::pfx(Lanx::Ip6Addr("2001:db8::ffff"), 120).stringValue(), "2001:db8::ff00/120");
  EXPECT_TRUE(Rix::pfx(0x0A010203, 255).isNullPrefix());
  // Cut to eight bits, 256, 264 and 511 would pass as 0, 8 and 255, so the check must see the full
  // value.
  for (const unsigned length : {129U, 256U, 264U, 511U}) {
    EXPECT_THAT([&] { Rix::pfx(0U, length); },
                raises<Fenwa::RangeException>("Lanx::Prefix::validAsPrefix != true not allowed"));
    EXPECT_THAT(
        [&] { Rix::pfx(Lanx::Ip6Addr(), length); },
        raises<Fenwa::RangeException>("Lanx::Ip6Prefix::validAsPrefix != true not allowed"));
  }
}

}  // namespace
}  // namespace test
