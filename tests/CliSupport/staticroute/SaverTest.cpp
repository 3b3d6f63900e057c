/*
 * Checks the configuration text that the saver writes for a list of static routes: which parts
 * appear, in what order, and what is left out. Routes are mostly added by command, and written
 * straight into the list where a command would refuse the value or could not produce the state.
 * saved() uses the fixture's defaults and router state, while saveWith() takes a saver from the
 * test, so one saver can be run more than once. The remaining tests cover the ordering of vias,
 * edits made while a save is running, and the text form of the value types.
 */
#include <algorithm>

#include "CliSupport/staticroute/StaticRoutesCliSaver.h"
#include "tests/CliSupport/staticroute/StaticRoutesFixture.h"
#include "tests/support/Process.h"

namespace test {
namespace {

using Saver = StaticRoutesFixture;

TEST_F(Saver, WritesEveryPieceOfAViaLineInOrder) {
  add({{.prefix = "10.0.0.0/8",
        .hop = "10.1.1.1",
        .intf = "Ethernet1",
        .egressVrf = "red",
        .label = 0,
        .bfd = true,
        .localAddr = "10.1.1.2",
        .vtep = "192.0.2.9",
        .vni = 5000,
        .routerMac = mac,
        .vxlanIntf = "Vxlan1",
        .ribBypass = true,
        .vtepValidation = true,
        .preference = 200,
        .tag = 4000000000,
        .name = "uplink",
        .metric = 7,
        .weight = 8,
        .attributes = {{0x10002}},
        .leakToVrf = "blue",
        .resolution = {{"tunnel-rib", "system-connected"}}}});
  // Preference is part of the key, so the route has to be fetched with 200.
  list->route.at(keyOf("10.0.0.0/8", 200))->commandTagId = 3;
  router.commandTags->tagIdToTagStr[3] = "batch";
  // The braces in the line prefix must come out unchanged, so it is not treated as a format
  // string. The community 0x10002 is written as its two 16-bit halves, 1:2, and the tag 4000000000
  // needs all 32 bits unsigned.
  EXPECT_EQ(saveWith(construct("Rix::StaticRoutesCliSaver"), false, "ip route vrf {} "),
            "ip route vrf {} 10.0.0.0/8 egress-vrf red Ethernet1 10.1.1.1 label 0 track bfd"
            " local-address 10.1.1.2 vtep 192.0.2.9 vni 5000 router-mac-address 02:00:00:00:00:01"
            " local-interface Vxlan1 rib-bypass source-vtep-validation 200 tag 4000000000"
            " name uplink metric 7 weight 8 community 1:2 leak vrf blue command-tag batch"
            " resolution ribs tunnel-rib system-connected\n");
}

// A zero address beside an interface is dropped together with its label, but without an interface
// both are written. A local address needs tracking, and an egress VRF equal to the route's own VRF
// is not repeated.
TEST_F(Saver, LeavesOutWhatAViaDoesNotHave) {
  add({
      {.prefix = "1.0.0.0/8", .hop = "0.0.0.0", .intf = "Ethernet1", .label = 16},
      {.prefix = "2.0.0.0/8", .hop = "0.0.0.0", .egressVrf = "red", .label = 16},
      {.prefix = "3.0.0.0/8", .intf = "Ethernet1", .autoDiscoverNeighbor = true},
      {.prefix = "4.0.0.0/8", .hop = "10.1.1.1", .bfd = true},
      {.prefix = "5.0.0.0/8",
       .hop = "10.1.1.1",
       .localAddr = "10.1.1.2",
       .ribBypass = true,
       .vtepValidation = true},
      {.prefix = "6.0.0.0/8", .vtep = "192.0.2.9", .vni = 1, .routerMac = mac},
      {.prefix = "7.0.0.0/8", .hop = "10.1.1.1", .egressVrf = "red", .vrf = "red"},
  });
  route("7.0.0.0/8").commandTagId = 9;  // which has no text
  // Attributes that are present but hold no community must not leave a bare keyword behind.
  route("7.0.0.0/8").routeAttributes.emplace();
  // The resolution profile that means none.
  route("7.0.0.0/8").viaResRibProfileConfig[route("7.0.0.0/8").via.begin()->first] = {};
  EXPECT_EQ(saved(), R"(
1.0.0.0/8 Ethernet1
2.0.0.0/8 egress-vrf red 0.0.0.0 label 16
3.0.0.0/8 next-hop auto p2p Ethernet1
4.0.0.0/8 10.1.1.1 track bfd
5.0.0.0/8 10.1.1.1
6.0.0.0/8 vtep 192.0.2.9 vni 1 router-mac-address 02:00:00:00:00:01
7.0.0.0/8 10.1.1.1
)");
}

TEST_F(Saver, WritesOtherKindsAsOneLineOrNone) {
  // Five of these values have names; 0xffffffff has none and is written as its halves,
  // 65535:65535.
  const Routing::RouteAttributes all{
      {0, 0xffffff01, 0xffffff02, 0xffffff03, 0xffff0000, 0xffffffff}};
  add({
      {.prefix = "1.0.0.0/8",
       .type = RouteType::drop,
       .preference = 5,
       .tag = 6,
       .name = "bin",
       .attributes = all,
       .leakToVrf = "red"},
      {.prefix = "2.0.0.0/8",
       .type = RouteType::nexthopGroup,
       .nexthopGroup = "g",
       .preference = 5,
       .tag = 6,
       .metric = 7,
       .weight = 8,
       .attributes = {{1}}},
      {.prefix = "3.0.0.0/8", .type = RouteType::nexthopGroup, .tag = 6},
      {.prefix = "4.0.0.0/8", .type = RouteType::routeCacheConnected, .preference = 5, .tag = 6},
      {.prefix = "5.0.0.0/8", .type = RouteType::l2nexthopgroup, .nexthopGroup = "g"},
      {.prefix = "6.0.0.0/8", .type = RouteType::drop},
  });
  // Dynamic routes are not written at all.
  route("6.0.0.0/8").dynamic = true;
  // A forwarding route with no via gives no line. The layer 2 group route below is written by its
  // via, while the one above without a via is left out along with its group name.
  list->routeIs(keyOf("7.0.0.0/8"), RouteType::forward);
  list->routeIs(keyOf("8.0.0.0/8"), RouteType::l2nexthopgroup)
      ->via[{.intfId = Lanx::IntfId("Vlan8")}];
  EXPECT_EQ(saved(), R"(
1.0.0.0/8 Null0 5 tag 6 name bin community internet no-export no-advertise local-as GSHUT 65535:65535
2.0.0.0/8 nexthop-group g 5 tag 6 metric 7 weight 8 community 0:1
3.0.0.0/8 nexthop-group tag 6
4.0.0.0/8 cached
8.0.0.0/8 Vlan8
)");
}

TEST_F(Saver, OmitsTheCallersDefaultsOfWhichSaveAllForcesOnlyPreferenceAndTag) {
  // The third route has tag, metric and weight 0 and preference 1. They differ from these
  // defaults, so they must be written out, or reading the line back would give 6, 7, 8 and 5.
  defaults = construct("Rix::RoutingConsts", {5, 6, "plain", 7, 8});
  add({
      {.prefix = "1.0.0.0/8",
       .hop = "10.1.1.1",
       .preference = 5,
       .tag = 6,
       .name = "plain",
       .metric = 7,
       .weight = 8},
      {.prefix = "2.0.0.0/8", .type = RouteType::drop, .preference = 5, .tag = 6, .name = "plain"},
      {.prefix = "3.0.0.0/8", .hop = "10.1.1.1"},
  });
  EXPECT_EQ(saved(), R"(
1.0.0.0/8 10.1.1.1
2.0.0.0/8 Null0
3.0.0.0/8 10.1.1.1 1 tag 0 metric 0 weight 0
)");
  // Preference and tag now appear even when they equal the defaults, while the name, metric and
  // weight of the first route stay out.
  EXPECT_EQ(saved(true), R"(
1.0.0.0/8 10.1.1.1 5 tag 6
2.0.0.0/8 Null0 5 tag 6
3.0.0.0/8 10.1.1.1 1 tag 0 metric 0 weight 0
)");
}

TEST_F(Saver, OrdersByAddressLengthAndPreferenceAndKeepsBothFamilies) {
  for (const char* prefix : {"100.0.0.0/8", "::/0", "10.0.0.0/16", "2001:db8::/32", "0.0.0.0/0",
                             "10.0.0.0/8", "9.0.0.0/24"})
    add({{.prefix = prefix, .type = RouteType::drop}});
  // Interfaces sort by number, so Ethernet2 precedes Ethernet10. The tag belongs to the route and
  // not to the via, so the second command's tag 2 shows on both lines.
  add({{.prefix = "10.0.0.0/8", .intf = "Ethernet10", .preference = 200, .tag = 1},
       {.prefix = "10.0.0.0/8", .intf = "Ethernet2", .preference = 200, .tag = 2}});
  EXPECT_EQ(saved(), R"(
0.0.0.0/0 Null0
::/0 Null0
9.0.0.0/24 Null0
10.0.0.0/8 Null0
10.0.0.0/8 Ethernet2 200 tag 2
10.0.0.0/8 Ethernet10 200 tag 2
10.0.0.0/16 Null0
2001:db8::/32 Null0
100.0.0.0/8 Null0
)");
}

TEST(ViaOrder, IsDecidedByTheFirstFieldThatDiffers) {
  const Lanx::IpGenAddr low("9.0.0.1"), high("10.0.0.1");
  const Lanx::IntfId intf("Ethernet1");
  // Each via raises an earlier field than the one before it, and drops that one's.
  const std::vector<Routing::Via> ascending{
      {.mplsLabel = Lanx::MplsLabel(16)},
      {.vni = Vxlan::VniExtOrNone(1)},
      {.egressVrf = L3::VrfName("default")},
      {},
      {.autoDiscoverNeighbor = true},
      {.localAddr = low},
      {.localAddr = high},
      {.egressVrf = L3::VrfName("blue")},
      {.egressVrf = L3::VrfName("red")},
      {.vxlanIntf = intf},
      {.routerMac = Lanx::EthAddr(mac)},
      {.vtepAddr = low},
      {.vtepSipValidation = true},
      {.intfId = intf, .mplsLabel = Lanx::MplsLabel(0)},
      {.hop = low},
      {.hop = high},
  };
  // Checking all pairs, each with itself included, shows that no via is less than itself and that
  // no two are less than each other, as a sorted container needs of its keys. The via with nothing
  // set comes after those with a label, a VNI or the VRF "default".
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j)
      EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " and " << j;
  }
}

TEST_F(Saver, NeverLetsANameStartAnotherCommand) {
  add({{.prefix = "1.0.0.0/8", .type = RouteType::drop},
       {.prefix = "2.0.0.0/8", .type = RouteType::nexthopGroup},
       {.prefix = "3.0.0.0/8", .hop = "10.1.1.1", .name = "café"}});
  // Commands refuse control characters, so the names are set directly. Each such character becomes
  // one "?", without which "reload" would begin a line of its own; the UTF-8 bytes of "café" pass
  // unchanged.
  route("1.0.0.0/8").dropNextHopName = "x\nreload";
  route("2.0.0.0/8").nexthopGroupName = "g\r\x7f";
  route("3.0.0.0/8").leakToVrf = L3::VrfName("v\n");
  route("3.0.0.0/8").commandTagId = 1;
  router.commandTags->tagIdToTagStr[1] = "t\n";
  EXPECT_EQ(saved(), R"(
1.0.0.0/8 Null0 name x?reload
2.0.0.0/8 nexthop-group g??
3.0.0.0/8 10.1.1.1 name café leak vrf v? command-tag t?
)");
}

TEST_F(Saver, NeedsTheCommandTagsOnlyToWriteOne) {
  router.commandTags.reset();
  add({{.prefix = "1.0.0.0/8", .hop = "10.1.1.1"}});
  EXPECT_EQ(saved(), "\n1.0.0.0/8 10.1.1.1\n");
  // A null state is an error once a route has an id, unlike in the display, which prints the
  // keyword with no text.
  route("1.0.0.0/8").commandTagId = 1;
  EXPECT_THAT([&] { saved(); }, raises<Fenwa::NullArgumentException>("commandTagIdState"));
}

TEST_F(Saver, RepeatsAnEarlierSaveAndLetsTheHostReadIt) {
  const Value saver = construct("Rix::StaticRoutesCliSaver");
  EXPECT_EQ(saveWith(saver), "");
  add({{.prefix = "1.0.0.0/8", .type = RouteType::drop},
       {.prefix = "2.0.0.0/8", .hop = "10.1.1.1"}});
  saveWith(saver);
  startOver();
  add({{.prefix = "2.0.0.0/8", .hop = "10.2.2.2"}});
  EXPECT_EQ(saveWith(saver), "1.0.0.0/8 Null0\n2.0.0.0/8 10.2.2.2\n");
  const Value key = construct("Rix::RouteSortKey", {"1.0.0.0/8", 1});
  // The stored command part begins with its own separating space.
  EXPECT_EQ(saver.get("sortedRoute", key).get("nexthopCmd").as<std::string>(), " Null0");
}

TEST_F(Saver, SurvivesEditsMadeWhileItHasYielded) {
  constexpr U32 routeCount = 20'000;
  // Each integer becomes a /32 of its own. The first fill covers 0 to 19,999 and the replacement
  // 20,000 to 99,999, so no key occurs in both.
  const auto addRoutes = [&](U32 first, U32 count) {
    for (U32 i = first; i < first + count; ++i)
      list->routeIs({Lanx::Prefix(Lanx::IpAddr(i), 32)}, RouteType::drop);
  };
  addRoutes(0, routeCount);
  std::string text;
  test::repeatUntilEditedAtAYield(
      [&] {
        startOver();
        addRoutes(routeCount, 4 * routeCount);
      },
      [&] { text = saveWith(construct("Rix::StaticRoutesCliSaver")); });
  // A drop route gives one line, so newlines count the routes written. The count is checked here
  // and not the text.
  const auto lines = static_cast<U32>(std::ranges::count(text, '\n'));
  EXPECT_TRUE(lines > 0 && lines % 2001 == 0) << lines;
}

TEST_F(Saver, OmitsTheKeywordOfADropRoutesEmptyName) {
  add({{.prefix = "1.0.0.0/8", .type = RouteType::drop}});
  // The empty name differs from the default "unnamed", so comparing with the default is not enough
  // to suppress it; writing it would leave "name" without a value.
  route("1.0.0.0/8").dropNextHopName = "";
  defaults = construct("Rix::RoutingConsts", {1, 0, "unnamed", 0, 0});
  EXPECT_EQ(saved(), "\n1.0.0.0/8 Null0\n");
}

TEST(StaticRouteValues, HaveATextFormUnlessTheyHoldACollection) {
  const Rix::RoutingConsts consts(5, 6, "two words", 7, 8);
  const Rix::RouteSortKey key(Lanx::IpGenPrefix("2001:db8::/32"), 200);
  const std::string text = consts.textForm() + key.textForm();
  // Both values are read from one range, and each constructor advances it past its own text, so
  // they must be read in the order in which they were joined.
  Kel::CharRange range(text);
  EXPECT_TRUE(Rix::RoutingConsts(range).isEq(consts));
  EXPECT_TRUE(Rix::RouteSortKey(range).isEq(key));
  // The braces matter: with parentheses the statement would declare a variable called range and
  // never read the text.
  EXPECT_DEATH(Rix::NexthopInfo{range}, "No String constructor for NexthopInfo - has collection");
}

}  // namespace
}  // namespace test
