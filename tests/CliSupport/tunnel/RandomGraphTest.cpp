/*
 * Prints route tables over randomly linked forwarding state and checks properties that must hold
 * for any such state, instead of exact expected output. A seed determines a RandomGraph, which
 * fills a router and a query; makeSorter reads both and print() captures what the sorter writes.
 * The tests require that each table prints to its end as valid JSON, that a second print repeats
 * what a fresh sorter gives, and that a route looks the same alone as in the whole table. Graphs
 * that are compared are built without corrupt records, since reading those changes what later
 * reads find.
 */
#include <random>

#include <boost/algorithm/string/erase.hpp>

#include "tests/CliSupport/tunnel/TunnelFixture.h"

namespace test {
namespace {

// FECs, tunnels, policies and overrides that refer to one another at random. Some are never
// published, some read as corrupt, and some of the sorter's inputs are absent.
class RandomGraph {
public:
  // The ids come first, so that hops can refer to FECs and tunnels that are added later, or to
  // themselves, which is how loops arise. Policies put their ids into fecs_ before the FECs are
  // filled in, so the FEC step covers them as well. The options come last, because they may remove
  // tables that the earlier steps write to.
  explicit RandomGraph(U32 seed, bool corrupts = true) : random_(seed), corrupts_(corrupts) {
    router.addVrf("red");
    for (int i = 0; i < 5; ++i) fecs_.push_back(router.newFecId());
    for (U64 i = 1; i <= 6; ++i) tunnels_.push_back(newTunnelId(i));
    for (U32 color = 1; color <= 2; ++color) addPolicy(color);
    for (const TunnelId id : tunnels_) addTunnel(id);
    for (const FecId id : fecs_) addFecAndRoutes(id);
    addOverrides();
    chooseOptions();
  }

  Router router;
  RouteQuery query;
  std::vector<std::string> prefixes;  // of the routes, in both families

private:
  // The distributions of the standard library differ between implementations.
  U32 below(std::size_t bound) { return static_cast<U32>(random_() % bound); }
  // True once in n draws on average. The bound must not be 0, because below() divides by it.
  bool oneIn(U32 n) { return below(n) == 0; }

  // The list must not be empty, for the same division.
  template <class T>
  T anyOf(const std::vector<T>& choices) {
    return choices[below(choices.size())];
  }

  // Without corruption no number is drawn at all, so the same seed gives a different graph in the
  // two modes. The second argument lets 0 to 5 reads succeed before the record turns bad, so
  // corruption can also strike in the middle of a print.
  template <class Table, class Key>
  void maybeCorrupt(Table& table, const Key& key) {
    if (corrupts_ && oneIn(10)) table.corrupt(key, below(6));
  }

  template <class Input>
  void maybeLeaveOut(Input& input) {
    if (oneIn(20)) input.reset();
  }

  // The RSVP type is listed twice among the 15 choices, which doubles its share. Flexible tunnels
  // get algorithm 128, because 127 would raise and end the table. The indexes 1 to 6 keep the ids
  // distinct even when types repeat.
  TunnelId newTunnelId(U64 index) {
    using enum TunnelType;
    const auto type =
        anyOf<TunnelType>({legacyMplsTunnel, ldpTunnel, evpnVxlanTunnel, isisSrTunnel,
                           srTeSegmentListTunnel, nexthopGroupTunnel, rsvpLerTunnel, rsvpLerTunnel,
                           isisFlexAlgoTunnel, gribiIpTunnel, voqFabricTunnel, isisSrv6IgpTunnel,
                           staticInterfaceTunnel, bgpUdpTunnel, srv6TransportTunnel});
    return tunnelId(type, index, type == isisFlexAlgoTunnel ? 128 : 0);
  }

  // Of 12 kinds, 0 to 3 lead to a tunnel, 4 to 7 to a FEC, 8 to nexthop group 0 or 1, 9 to a
  // forwarding action, and 10 and 11 to an interface. Two thirds of the hops thus go deeper into
  // the graph.
  Hop anyHop() {
    const auto address = anyOf<std::string_view>({"", "", "0.0.0.0", "10.0.0.1", "10.0.0.2"});
    const U32 kind = below(12);
    Hop hop = kind < 4    ? via(address, anyOf(tunnels_))
              : kind < 8  ? via(address, anyOf(fecs_))
              : kind == 8 ? viaNexthopGroup(below(2))
              : kind == 9 ? Hop().action(Kyto::Fib::ForwardingAction(below(4)), VrfId(1))
                          : via(address, anyOf<std::string_view>({"Ethernet1", "Tunnel1", ""}));
    if (oneIn(3)) hop = hop.label(16 + below(3));
    return hop.weight(1 + below(2));
  }

  // Gives 0 to 4 hops. Only the last can be a backup, so a list of one may consist of a backup
  // alone.
  std::vector<Hop> anyHops() {
    std::vector<Hop> hops(below(5));
    for (Hop& hop : hops) hop = anyHop();
    if (!hops.empty() && oneIn(3)) hops.back() = hops.back().backup();
    return hops;
  }

  void addPolicy(U32 color) {
    const FecId id = srTePolicy(router, "192.0.2.9", color,
                                {via("", anyOf(tunnels_)), via("", anyOf(tunnels_))});
    // Drops the link from the FEC id to the policy but keeps the policy itself, so the two tables
    // disagree.
    if (oneIn(6)) router.srTePolicyStatus->fecIdToPolicyKey.erase(id);
    maybeCorrupt(router.srTePolicyStatus->fecIdToPolicyKey, id);
    maybeCorrupt(router.policyForwardingStatus->fec, id);
    fecs_.push_back(id);
  }

  void addTunnel(TunnelId id) {
    // The id stays in tunnels_, so hops may still lead to a tunnel that no table has.
    if (oneIn(8)) return;
    const std::vector<Encap> encaps = {{},
                                       labelled({}, {100}).encap,
                                       segmentRouted({}, {"fc00::"}).encap,
                                       outerHeader("192.0.2.1", "192.0.2.9"),
                                       acrossFabric(7U, 1).encap};
    std::vector<TunnelHop> hops;
    for (const Hop& hop : anyHops()) hops.emplace_back(hop, anyOf(encaps));
    // These tunnels get the endpoint that every override in addOverrides() names, so that an
    // override can find a match.
    const bool colored = id.hasAlgorithm() || id.tunnelType() == TunnelType::rsvpLerTunnel;
    tunnel(router, id, colored ? "192.0.2.9/32" : "", hops);
    maybeCorrupt(router.tunnelFib->entries, id);
    maybeCorrupt(router.rsvpLerTunnels->entry, id);
    maybeCorrupt(router.tunnelFib->mpls, router.tunnelFib->entry(id).firstVia().encapId);
  }

  void addFecAndRoutes(FecId id) {
    // The routes are added even if the FEC is not, so some routes lead to a FEC that was never
    // stored.
    if (!oneIn(8)) router.fec({.fecId = id, .ucmpEligible = oneIn(5)}, anyHops());
    maybeCorrupt(router.forwardingStatus->fec, id);
    addRoutes(ibgp, id);
    if (oneIn(4)) addRoutes(nexthopGroupRoute, id);
  }

  // At a random place in the table.
  void addRoutes(const Origin& origin, FecId id) {
    const U32 place = below(200);
    const std::size_t serial = prefixes.size();
    router.route(prefixes.emplace_back(fmt::format("10.{}.{}.0/24", place, serial)), origin, id);
    router.route(prefixes.emplace_back(fmt::format("fd00:{}:{}::/48", place, serial + 1)), origin,
                 id);
  }

  void addOverrides() {
    for (const auto af : {Ipv4::af, Ipv6::af}) vrfSelectionPolicy(router, af, "gold", "red", {46});
    for (int i = 0; i < 4; ++i) {
      // The round brackets give zero or one copy of class 10. The one endpoint has two colors, and
      // the target may be the very FEC that the override is attached to.
      const CbfOverride classes{.target = anyOf(fecs_),
                                .dscp = std::vector<U8>(below(2), 10),
                                .endpoints = {{"192.0.2.9/32", 1}, {"192.0.2.9/32", 2}},
                                .vrf = oneIn(4) ? "red" : ""};
      cbfOverride(router, anyOf(fecs_), classes);
    }
  }

  void chooseOptions() {
    if (oneIn(3)) router.l3Config->protocolAgentModel = L3::Config::ribd;
    // The limit is 0 to 3, low enough for the small random weights to pass it.
    if (oneIn(3)) router.ipv4.hardwareStatus->maxUcmpWeight = below(4);
    query.detail = oneIn(2);
    query.flattened = oneIn(2);
    query.flattenTunnelOverTunnel = oneIn(4);
    if (oneIn(8)) {
      query.intf = true;
      query.intfStatus = Fenwa::make<Interface::IntfStatus>(Lanx::IntfId("Ethernet1"));
    }
    query.degradeNhgModel = query.degradeCbfViasModel = oneIn(4);
    maybeLeaveOut(router.tunnelFib);
    maybeLeaveOut(router.rsvpLerTunnels);
    maybeLeaveOut(router.tunnelNames);
    maybeLeaveOut(router.flexAlgoConfig);
    maybeLeaveOut(router.virtualOutputIntfs);
    maybeLeaveOut(router.srTePolicyStatus);
    maybeLeaveOut(router.policyForwardingStatus);
    maybeLeaveOut(router.cbfFecOverrideMap);
    maybeLeaveOut(router.vrfSelectionPolicyMap);
    maybeLeaveOut(router.ipv6.hardwareStatus);
  }

  std::mt19937 random_;
  const bool corrupts_;
  std::vector<FecId> fecs_;
  std::vector<TunnelId> tunnels_;
};

// A failed expectation here does not stop the function, so the caller still gets the output up to
// that point.
std::string print(const Fenwa::Value& sorter, U32 format) {
  return captureOutput([&](U32 fd) {
    EXPECT_TRUE(sorter.call("printRoutes", {fd, format, false}).as<bool>());
  });
}

template <class Family>
std::string printTable(const RandomGraph& graph, U32 format) {
  return print(makeSorter<Family>(graph.router, graph.query), format);
}

// Each table gets a graph of its own, because reading uses up a corrupt record's good reads.
template <class Family>
std::string printRandomTable(U32 seed, U32 format) {
  // The temporary graph lives until the call has returned, so the sorter can read it throughout.
  return printTable<Family>(RandomGraph(seed), format);
}

// The loop mark is left out: any route's walk may leave it on a FEC, for all to show.
std::string routeWithoutLoopMark(const std::string& table, std::string_view prefix) {
  // The comma goes with the mark, so the rest compares equal to a route that never had one.
  return boost::erase_first_copy(jsonAt(table, {"routes", prefix}), R"("loopingRoute":true,)");
}

template <class Family>
void expectEachRouteAsInTheWholeTable(U32 seed) {
  RandomGraph graph(seed, /*corrupts=*/false);
  const std::string whole = printTable<Family>(graph, jsonFormat);
  for (const std::string& prefix : graph.prefixes) {
    // The graph lists the prefixes of both families, and a table holds just one of them.
    if (Lanx::IpGenPrefix(prefix).af() != Family::af) continue;
    graph.query.prefix = prefix;
    EXPECT_EQ(routeWithoutLoopMark(whole, prefix),
              routeWithoutLoopMark(printTable<Family>(graph, jsonFormat), prefix))
        << prefix;
  }
}

template <class Family>
void expectAlikeWhenPrintedAgain(U32 seed) {
  const RandomGraph graph(seed, /*corrupts=*/false);
  // Each order gets a sorter of its own. The first print is thrown away, and the second must match
  // what a fresh sorter prints in that format.
  for (const auto& [first, second] :
       {std::pair(textFormat, jsonFormat), {jsonFormat, textFormat}}) {
    const Fenwa::Value sorter = makeSorter<Family>(graph.router, graph.query);
    print(sorter, first);
    EXPECT_EQ(print(sorter, second), printTable<Family>(graph, second)) << "format " << second;
  }
}

TEST(RandomGraphs, PrintToTheEndAndAsStrictJson) {
  std::string allText;
  // The loop ends at the first failing seed, which the trace names. The text of all seeds is
  // collected because no single graph has to reach every printer.
  for (U32 seed = 1; seed <= 400 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    checkedJson(printRandomTable<Ipv4>(seed, jsonFormat));
    checkedJson(printRandomTable<Ipv6>(seed, jsonFormat));
    allText += printRandomTable<Ipv4>(seed, textFormat) + printRandomTable<Ipv6>(seed, textFormat);
  }
  // The graphs reach every printer, and the depth limit.
  for (const std::string& words :
       {std::string(11 + 3 * 15, ' ') + "via", std::string("via SR-TE Policy"),
        std::string("Using VRF Selection Policy"), std::string(", color 2"),
        std::string("rewrite index 0x"), std::string("backup via LDP")})
    EXPECT_NE(allText.find(words), allText.npos) << words;
}

// Loop marks too: a mark that printing a route leaves on a FEC shows only on the lines that follow,
// in every print.
TEST(RandomGraphs, PrintTheSameAgainInEitherFormat) {
  for (U32 seed = 1; seed <= 100 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    expectAlikeWhenPrintedAgain<Ipv4>(seed);
    expectAlikeWhenPrintedAgain<Ipv6>(seed);
  }
}

// A route printed alone comes from a sorter that has walked no other route, so any difference must
// stem from the routes before it in the whole table.
TEST(RandomGraphs, ShowARouteTheSameWhateverWasPrintedBeforeIt) {
  for (U32 seed = 1; seed <= 100 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    expectEachRouteAsInTheWholeTable<Ipv4>(seed);
    expectEachRouteAsInTheWholeTable<Ipv6>(seed);
  }
}

}  // namespace
}  // namespace test
