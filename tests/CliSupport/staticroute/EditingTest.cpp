/*
 * Drives the command helper that adds, validates and removes static routes, and checks the list
 * that results. tryAdd() gives the refusal text, or an empty string on success, while values that
 * are out of range or unreadable surface as exceptions. Most tests compare saved(), the
 * configuration text of the list, and look at the list directly where that text would hide a
 * difference. The rule behind many of them is that a command either takes full effect or leaves
 * the list as it was; a seeded random run checks this over thousands of commands.
 */
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "tests/CliSupport/staticroute/StaticRoutesFixture.h"
#include "tests/support/Process.h"

namespace test {
namespace {

// The nexthop group clash message below spells out this prefix, so the two must change together.
constexpr const char* net = "10.0.0.0/8";
constexpr const char* groupClash =
    "Route 10.0.0.0/8 already exists, cannot ECMP with nexthop group and non-nexthop group routes";
constexpr const char* dropClash = "Cannot ECMP to Null0 interface.";
constexpr const char* cacheClash = "Cannot ECMP to Route Cache.";

// The tuple holds copies, so a snapshot does not follow later edits to the route as a tuple of
// references would. A field missing from it could change unnoticed in the random test.
auto fieldsOf(const Routing::Route& r) {
  return std::tuple(r.routeType, r.dynamic, r.tag, r.commandTagId, r.routeAttributes, r.leakToVrf,
                    r.ribBypass, r.dropNextHopName, r.nexthopGroupName, r.nexthopGroupMetric,
                    r.nexthopGroupWeight, r.via, r.viaNextHopName, r.viaResRibProfileConfig,
                    r.bfdTracked);
}

// Each route is dereferenced and copied, because comparing the pointers in the list would miss a
// route edited in place.
auto contentsOf(const Routing::RouteList& list) {
  std::map<Routing::RouteKey, decltype(fieldsOf(std::declval<Routing::Route>()))> contents;
  for (const auto& [key, route] : list.route) contents.emplace(key, fieldsOf(*route));
  return contents;
}

class Editing : public StaticRoutesFixture {
protected:
  // The new limit applies to later commands without rebuilding the helper. Lowering it removes no
  // via that a route already holds.
  void limitViasTo(U32 limit) { router.ipv4.hardwareStatus->maxEcmp = limit; }

  // What stands after these commands, on an empty list.
  std::string after(const std::vector<StaticRoute>& commands) {
    // Starting over first keeps routes of earlier calls out of the result, so after() can be
    // called repeatedly within one test.
    startOver();
    add(commands);
    return saved();
  }

  // Tags two routes, and a key that has lost its route, with "batch".
  Fenwa::Ptr<Routing::RouteListTaggedConfig> tagRoutes() {
    auto tagged = Fenwa::make<Routing::RouteListTaggedConfig>("config");
    auto& keys = tagged->tagToRouteKeySet["batch"] = Fenwa::make<Routing::RouteKeySet>();
    keys->routeKeySet = {keyOf("1.0.0.0/8"), keyOf("2.0.0.0/8"), keyOf("4.0.0.0/8")};
    for (const char* prefix : {"1.0.0.0/8", "3.0.0.0/8", "4.0.0.0/8"})
      add({{.prefix = prefix, .intf = "Vlan1"}});
    route("1.0.0.0/8").commandTagId = route("4.0.0.0/8").commandTagId = 1;
    // The text has to be registered: the saver writes nothing for an id without text, so a tag
    // left on a route by mistake would not show in saved().
    router.commandTags->tagIdToTagStr[1] = "batch";
    return tagged;
  }
};

// The second command names the same via and gives just a weight, so the tracking, tag, name,
// metric, community, leak and resolution of the first must all go.
TEST_F(Editing, RestatingAViaReplacesAllThatWasSaidOfIt) {
  EXPECT_EQ(after({{.prefix = net,
                    .hop = "10.1.1.1",
                    .bfd = true,
                    .tag = 1,
                    .name = "old",
                    .metric = 2,
                    .weight = 3,
                    .attributes = {{4}},
                    .leakToVrf = "red",
                    .resolution = {{"rib"}}},
                   {.prefix = net, .hop = "10.1.1.1", .weight = 9}}),
            "\n10.0.0.0/8 10.1.1.1 weight 9\n");
  // The saver writes the same text for empty attributes as for none, so their absence is checked
  // on the route itself.
  EXPECT_FALSE(route(net).routeAttributes);
}

TEST_F(Editing, RefusesToMixKindsOfRoute) {
  // Rows are the kind that exists and columns the kind asked for, both in the enumeration's order.
  const std::vector<std::vector<std::string>> refusals{
      {"", dropClash, groupClash, groupClash, cacheClash},
      {dropClash, "", groupClash, dropClash, dropClash},
      {groupClash, groupClash, "", groupClash, groupClash},
      {groupClash, dropClash, groupClash, "", cacheClash},
      {cacheClash, dropClash, groupClash, cacheClash, ""},
  };
  // The table reads the same by row and by column, so it does not matter which kind came first.
  // Equal kinds are accepted. Where two clashes apply, the nexthop group message comes before the
  // drop message: kinds 1 and 2 give the group message in either order.
  for (U8 held = 0; held < refusals.size(); ++held) {
    for (U8 asked = 0; asked < refusals.size(); ++asked) {
      // The held route is laid down afresh for each pair, since an accepted command would alter
      // the starting point of the next one.
      after({{.prefix = net, .type = RouteType{held}}});
      // The unary plus makes the U8 values print as numbers and not as characters.
      EXPECT_EQ(tryAdd({.prefix = net, .type = RouteType{asked}}), refusals[held][asked])
          << +held << " then " << +asked;
    }
  }
}

TEST_F(Editing, ARefusedCommandLeavesNoRouteBehind) {
  const std::string incomplete = "Static EVPN routes must specify VNI and router-mac-address ";
  const std::string badName = "Names must not contain control characters";
  const std::pair<StaticRoute, std::string> cases[] = {
      {{.prefix = net, .vtep = "192.0.2.9", .routerMac = mac}, incomplete},
      {{.prefix = net, .vtep = "192.0.2.9", .vni = 1}, incomplete},
      {{.prefix = net, .vtep = "192.0.2.9", .vni = 1, .routerMac = "00:00:00:00:00:00"},
       "Only non zero router-mac-address can be configured "},
      {{.prefix = net, .hop = "10.1.1.1", .name = "a\nreload"}, badName},
      {{.prefix = net, .type = RouteType::nexthopGroup, .nexthopGroup = "g\r"}, badName},
      {{.prefix = net, .hop = "10.1.1.1", .egressVrf = "\x7f"}, badName},
      {{.prefix = net, .type = RouteType::drop, .leakToVrf = "\t"}, badName},
      {{.prefix = net, .type = RouteType::drop, .vrf = "\n"}, badName},
  };
  // The prefix is new in each case, so this also shows that no empty route is created ahead of the
  // checks.
  for (const auto& [command, refusal] : cases) EXPECT_EQ(tryAdd(command), refusal);
  EXPECT_TRUE(list->route.empty());

  add({{.prefix = net, .type = RouteType::drop}});
  // A success does not clear errorMsg. It still holds the last refusal, so it has meaning only
  // after a command has been refused.
  EXPECT_EQ(helper.get("errorMsg").as<std::string>(), badName);
}

TEST_F(Editing, RaisesForWhatIsOutOfRangeOrUnreadable) {
  const std::string tooLong(101, 'v');
  // The inner lambda copies the command, so it does not depend on the reference passed to the
  // outer one.
  const auto adding = [&](const StaticRoute& command) { return [=, this] { tryAdd(command); }; };
  using Fenwa::ParseException, Fenwa::RangeException;
  // 257 would become 1 if it were cut to eight bits, so it must be rejected before any such
  // narrowing.
  EXPECT_THAT(adding({.prefix = net, .preference = 257}), raises<RangeException>("257"));
  EXPECT_THAT(adding({.prefix = net, .label = 0x800001}), raises<RangeException>("luWithdraw"));
  EXPECT_THAT(adding({.prefix = net, .egressVrf = tooLong}), raises<RangeException>("maxLength"));
  EXPECT_THAT(adding({.prefix = net, .leakToVrf = tooLong}), raises<RangeException>("maxLength"));
  EXPECT_THAT(adding({.prefix = ""}), raises<ParseException>());
  EXPECT_THAT(adding({.prefix = net, .bfd = true, .localAddr = "here"}), raises<ParseException>());
  EXPECT_TRUE(list->route.empty());
  // The highest accepted label, 0x800000, is written in decimal as 8388608; one more is out of
  // range, as shown above.
  EXPECT_EQ(after({{.prefix = net, .hop = "10.1.1.1", .label = 0x800000, .preference = 255}}),
            "\n10.0.0.0/8 10.1.1.1 label 8388608 255\n");
}

// A command with two faults is answered for the one that it comes to first: the route's own
// fields, then the via's address and interface, egress VRF, label, VXLAN fields, the via limit,
// the BFD local address, and the via's name last.
TEST_F(Editing, AnswersForTheFaultItComesToFirst) {
  // Refusals and both exceptions become one string, so a single table can tell which of two faults
  // was met first.
  const auto outcomeOf = [&](const StaticRoute& command) -> std::string {
    try {
      return tryAdd(command);
    } catch (const Fenwa::RangeException&) {
      return "out of range";
    } catch (const Fenwa::ParseException&) {
      return "unreadable";
    }
  };
  const std::string tooLong(101, 'v');
  const std::string badName = "Names must not contain control characters";
  const std::string incomplete = "Static EVPN routes must specify VNI and router-mac-address ";
  // Each row pairs faults whose outcomes differ. The hop "there" loses to a bad leakToVrf, which
  // belongs to the route and is judged earlier, but wins over a bad name, which is judged last.
  const std::pair<StaticRoute, std::string> cases[] = {
      {{.prefix = net, .hop = "10.1.1.1", .name = "\n", .leakToVrf = tooLong}, "out of range"},
      {{.prefix = net, .type = RouteType::nexthopGroup, .nexthopGroup = "\n", .leakToVrf = tooLong},
       "out of range"},
      {{.prefix = net, .hop = "there", .leakToVrf = "\t"}, badName},
      {{.prefix = net, .hop = "there", .name = "\n"}, "unreadable"},
      {{.prefix = net, .hop = "there", .egressVrf = "\x7f"}, "unreadable"},
      {{.prefix = net, .intf = "Door1", .vrf = "\n"}, "unreadable"},
      {{.prefix = net, .egressVrf = "\x7f", .label = 0x800001}, badName},
      {{.prefix = net, .label = 0x800001, .name = "\n"}, "out of range"},
      {{.prefix = net, .vtep = "192.0.2.9", .name = "\n"}, incomplete},
      {{.prefix = net, .bfd = true, .localAddr = "here", .name = "\n"}, "unreadable"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(outcomeOf(cases[i].first), cases[i].second) << "case " << i;
  EXPECT_TRUE(list->route.empty());

  // With one via held, a second to another address exceeds the limit, and that is reported before
  // its bad name.
  limitViasTo(1);
  add({{.prefix = net, .hop = "10.1.1.1"}});
  EXPECT_EQ(outcomeOf({.prefix = net, .hop = "10.1.1.2", .name = "\n"}),
            "A maximum of 1 routes are allowed with the same prefix and preference");
}

TEST_F(Editing, OnlyAForwardingRouteNeedsTheHardwareStatus) {
  // The null takes the place of the hardware status, the object in which limitViasTo() sets the
  // limit. A drop route is added without it, and the forwarding route throws before anything is
  // stored.
  helper = construct("Rix::IpRouteCliPluginHelper", {nullptr});
  add({{.prefix = "1.0.0.0/8", .type = RouteType::drop}});
  EXPECT_THAT([&] { tryAdd({.prefix = "2.0.0.0/8", .hop = "10.1.1.1"}); },
              raises<Fenwa::NullArgumentException>("routingHardwareStatus"));
  EXPECT_EQ(saved(), "\n1.0.0.0/8 Null0\n");
}

TEST_F(Editing, ABfdTrackedViaIsTheOnlyOneToItsAddress) {
  add({{.prefix = net, .hop = "10.1.1.1", .intf = "Vlan1"},
       {.prefix = net, .hop = "10.1.1.1", .intf = "Vlan3"},
       {.prefix = net, .hop = "10.1.1.2", .intf = "Vlan1", .bfd = true}});
  EXPECT_EQ(route(net).via.size(), 3U);
  add({{.prefix = net, .hop = "10.1.1.1", .intf = "Vlan2", .bfd = true}});
  EXPECT_EQ(saved(), R"(
10.0.0.0/8 Vlan2 10.1.1.1 track bfd
10.0.0.0/8 Vlan1 10.1.1.2 track bfd
)");
  // The rule works the other way too: an untracked via to the address displaces the tracked one,
  // although the interface differs.
  add({{.prefix = net, .hop = "10.1.1.1"}});
  EXPECT_EQ(saved(), R"(
10.0.0.0/8 10.1.1.1
10.0.0.0/8 Vlan1 10.1.1.2 track bfd
)");
}

TEST_F(Editing, ViasWithoutAnAddressDoNotShareOne) {
  for (const char* none : {"", "0.0.0.0"}) {
    EXPECT_EQ(
        after({{.prefix = net, .hop = none, .vtep = "192.0.2.9", .vni = 1, .routerMac = mac},
               {.prefix = net, .hop = none, .intf = "Vlan1"},
               {.prefix = net, .hop = none, .intf = "Vlan2"},
               {.prefix = net, .hop = none, .intf = "Vlan2", .bfd = true, .localAddr = "10.2.2.2"},
               {.prefix = net, .hop = none, .intf = "Vlan3", .bfd = true, .localAddr = "10.3.3.3"},
               {.prefix = net, .hop = none, .intf = "Vlan3"}}),
        R"(
10.0.0.0/8 vtep 192.0.2.9 vni 1 router-mac-address 02:00:00:00:00:01
10.0.0.0/8 Vlan1
10.0.0.0/8 Vlan2 track bfd local-address 10.2.2.2
10.0.0.0/8 Vlan3
)");
  }
}

TEST_F(Editing, AtTheLimitOnlyAViaThatTheRouteHoldsPasses) {
  limitViasTo(2);
  StaticRoute evpn{.prefix = net, .vtep = "192.0.2.9", .vni = 1, .routerMac = mac};
  add({evpn, {.prefix = net, .hop = "10.1.1.1", .egressVrf = "red", .label = 16}});
  // Source validation and the BFD local address take part in the ordering of vias, yet changing
  // them here counts as restating a held via. The old entry is replaced, so the count stays at
  // two.
  evpn.vtepValidation = true;
  add({evpn,
       evpn,
       {.prefix = net,
        .hop = "10.1.1.1",
        .egressVrf = "red",
        .label = 16,
        .bfd = true,
        .localAddr = "10.1.1.2"}});
  const std::string full = "A maximum of 2 routes are allowed with the same prefix and preference";
  // Without the egress VRF and the label this is a different via, so it is refused, and its tag 5
  // must not reach the route.
  EXPECT_EQ(tryAdd({.prefix = net, .hop = "10.1.1.1", .tag = 5}), full);
  // The limit is judged before the local address is read.
  EXPECT_EQ(tryAdd({.prefix = net, .hop = "10.1.1.3", .bfd = true, .localAddr = "here"}), full);
  // The route now holds more vias than allowed. New ones are refused, but the two that it has
  // stay.
  limitViasTo(1);
  EXPECT_THAT(tryAdd({.prefix = net, .intf = "Vlan1"}), testing::StartsWith("A maximum of 1 "));
  EXPECT_EQ(saved(), R"(
10.0.0.0/8 vtep 192.0.2.9 vni 1 router-mac-address 02:00:00:00:00:01 source-vtep-validation
10.0.0.0/8 egress-vrf red 10.1.1.1 label 16 track bfd local-address 10.1.1.2
)");
}

// The values come from small sets with a single good prefix, so commands often meet the same route
// and via, and about one draw in 25 is bad. Braced initialisers are evaluated in order and the
// engine's sequence is fixed by the standard, so a seed gives the same commands everywhere. Adding
// or moving a draw changes all that follow.
StaticRoute randomCommand(std::mt19937& random) {
  const auto oneIn = [&](unsigned n) { return random() % n == 0; };
  const auto pick = [&](std::initializer_list<const char*> good, const char* bad) {
    return oneIn(25) ? bad : good.begin()[random() % good.size()];
  };
  return {.prefix = pick({net}, "10.0.0.1/8"),
          .type = oneIn(2) ? RouteType::forward : static_cast<RouteType>(random() % 5),
          .hop = pick({"", "10.1.1.1", "10.1.1.2"}, "there"),
          .intf = pick({"", "Vlan1", "Vlan2"}, "Door1"),
          .nexthopGroup = pick({"a", "b"}, "\n"),
          .egressVrf = pick({"", "red"}, "\n"),
          .label = oneIn(25) ? 0x800001 : 16,
          .bfd = oneIn(3),
          .localAddr = pick({"", "10.1.1.9"}, "here"),
          .vtep = pick({"", "192.0.2.9"}, "afar"),
          .vni = oneIn(10) ? std::nullopt : std::optional<U32>(1),
          .routerMac = pick({mac}, "00:00:00:00:00:00"),
          .ribBypass = oneIn(2),
          .vtepValidation = oneIn(2),
          .preference = static_cast<U16>(oneIn(25) ? 257 : 1 + random() % 3),
          .tag = static_cast<U32>(random()),
          .name = pick({"", "n"}, "\n"),
          .weight = static_cast<U32>(random()),
          .attributes = {{static_cast<U32>(random())}},
          .leakToVrf = pick({"", "red", "blue"}, "\n")};
}

TEST_F(Editing, NoRefusalOrExceptionEverChangesTheList) {
  // A fixed limit also keeps the limit message to one string, which the count of outcomes at the
  // end depends on.
  limitViasTo(2);
  std::mt19937 random(1);
  std::set<std::string> outcomes;
  for (int i = 0; i < 3000; ++i) {
    // Fresh lists let other kinds of route take hold; otherwise the first accepted kind would
    // cause clashes for the rest of the run.
    if (i % 40 == 0) startOver();
    const auto before = contentsOf(*list);
    std::string outcome;
    try {
      outcome = tryAdd(randomCommand(random));
    } catch (const Fenwa::Exception&) {
      outcome = "exception";
    }
    // A success may change the list, so the comparison matters just for refusals and exceptions.
    ASSERT_TRUE(outcome.empty() || contentsOf(*list) == before) << i << ": " << outcome;
    outcomes.insert(outcome);
  }
  // This guards the generator: if it stopped reaching one of the refusals, the loop above would
  // pass without testing it.
  EXPECT_THAT(outcomes, testing::SizeIs(9)) << "success, an exception and all seven refusals";
}

TEST_F(Editing, JudgesDestinationPrefixes) {
  const auto verdict = [&](const char* prefix, bool unicastOnly) {
    const bool valid = helper.call("isValidPrefix", {prefix, unicastOnly}).as<bool>();
    // The message is read after a failure only, because a valid prefix may leave an older one in
    // place.
    return valid ? "ok" : helper.get("errorMsg").as<std::string>();
  };
  EXPECT_EQ(verdict("", false), "Mask must be contiguous");
  EXPECT_EQ(verdict("10.0.0.1/8", false), "Host part of destination prefix must be zero");
  for (const char* prefix : {"224.0.0.0/4", "239.1.0.0/16", "255.255.255.255/32"}) {
    EXPECT_EQ(verdict(prefix, true), "Destination prefix must be unicast");
    EXPECT_EQ(verdict(prefix, false), "ok");
  }
  for (const char* prefix : {"0.0.0.0/0", "223.255.255.0/24"})
    EXPECT_EQ(verdict(prefix, true), "ok");
  EXPECT_THAT([&] { verdict("ten/8", false); }, raises<Fenwa::ParseException>());
}

TEST_F(Editing, RemovesTheRoutesOfACommandTag) {
  const auto tagged = tagRoutes();
  // The entry is erased from the map, so the key set is held here to check that the set itself was
  // emptied as well.
  const auto keys = tagged->tagToRouteKeySet.at("batch");
  helper.call("removeOrDisassociateCmdTagRoutes", {list, tagged, "other", "remove"});
  EXPECT_EQ(list->route.size(), 3U);
  helper.call("removeOrDisassociateCmdTagRoutes", {list, tagged, "batch", "remove"});
  EXPECT_EQ(saved(), "\n3.0.0.0/8 Vlan1\n");
  EXPECT_TRUE(tagged->tagToRouteKeySet.empty());
  EXPECT_TRUE(keys->routeKeySet.empty());
}

TEST_F(Editing, TakesACommandTagOffItsRoutes) {
  const auto tagged = tagRoutes();
  helper.call("removeOrDisassociateCmdTagRoutes", {list, tagged, "batch", "disassociate"});
  EXPECT_EQ(saved(), "\n1.0.0.0/8 Vlan1\n3.0.0.0/8 Vlan1\n4.0.0.0/8 Vlan1\n");
  EXPECT_TRUE(tagged->tagToRouteKeySet.empty());
}

TEST_F(Editing, ClearsWhatLeavesByAnInterface) {
  add({{.prefix = "1.0.0.0/8", .intf = "Vlan1", .bfd = true, .resolution = {{"rib"}}},
       {.prefix = "1.0.0.0/8", .intf = "Vlan2"},
       {.prefix = "2.0.0.0/8", .hop = "10.1.1.1", .intf = "Vlan1"},
       {.prefix = "3.0.0.0/8", .hop = "10.1.1.1"},
       {.prefix = "4.0.0.0/8", .type = RouteType::drop},
       {.prefix = "5.0.0.0/8", .type = RouteType::nexthopGroup, .nexthopGroup = "g"}});
  // Indexing inserts a via on a drop route, to show that clearing an interface does not remove a
  // route of this kind.
  route("4.0.0.0/8").via[{.intfId = Lanx::IntfId("Vlan1")}];
  for (const char* intf : {"", "Vlan1"})
    construct("Rix::ClearIntfRoutesAndViasHelper")
        .call("clearIntfRoutesAndViasHelper", {list, intf});
  EXPECT_EQ(saved(), R"(
1.0.0.0/8 Vlan2
3.0.0.0/8 10.1.1.1
4.0.0.0/8 Null0
5.0.0.0/8 nexthop-group g
)");
  // A forwarding route without vias writes no line, so saved() alone could not tell an emptied
  // route from a removed one.
  EXPECT_FALSE(list->route.contains(keyOf("2.0.0.0/8")));

  // The via returns without tracking or resolution, so clearing it also removed what the route
  // stored about it.
  add({{.prefix = "1.0.0.0/8", .intf = "Vlan1"}});
  EXPECT_THAT(saved(), testing::StartsWith("\n1.0.0.0/8 Vlan1\n"));
}

}  // namespace
}  // namespace test
