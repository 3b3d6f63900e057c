#include <map>

#include "CliSupport/core/PrefixHelpers.h"
#include "CliSupport/summary/RouteSummary.h"
#include "example/router/RouteSummary.h"
#include "platform/base/Toggle.h"
#include "platform/registry/Registry.h"
#include "tests/support/Process.h"

namespace Rix {
namespace {

using demo::Ipv4;
using demo::Ipv6;
using Routing::RoutePriority;
using Routing::Rib::RoutingProtocol;
using testing::ElementsAre;
using testing::IsEmpty;

using ByType = std::map<std::string, U32>;
using ByMask = std::map<U32, U32>;

template <class Family>
std::tuple<ByType, ByMask, S32> counts(const BasicRouteSummary<Family>& summary) {
  return {summary.routeCountByType(), summary.routeCountByMask(), summary.totalNumRoutes()};
}

std::tuple<ByType, ByMask, S32> are(const ByType& byType, const ByMask& byMask, S32 total) {
  return {byType, byMask, total};
}

class RouteSummaries : public testing::Test {
protected:
  template <class Family>
  BasicRouteSummary<Family> loaded(std::string_view vrf = "default") const {
    return demo::loadRouteSummary<Family>(router, vrf).template as<BasicRouteSummary<Family>>();
  }

  // One route of each type from `first` to `last` in either family, a /24 and a /48.
  void routesOfTypes(unsigned first, unsigned last) {
    for (unsigned type = first; type <= last; ++type) {
      const demo::Origin origin{static_cast<Ipv4::RouteType>(type),
                                static_cast<Ipv6::RouteType>(type)};
      route(fmt::format("10.0.{}.0/24", type), origin);
      route(fmt::format("2001:db8:{}::/48", type), origin);
    }
  }

  void route(std::string_view prefix, const demo::Origin& origin,
             RoutePriority priority = RoutePriority::undefined) {
    router.route(prefix, origin, demo::FecId(), {.priority = priority});
  }

  static void configure(const Fenwa::Ptr<Routing::RouteList>& list, std::string_view prefix,
                        Routing::RoutePreference preference = 1) {
    list->routeIs({Lanx::IpGenPrefix(prefix), preference}, Routing::RouteType::forward);
  }

  demo::Router router;
  demo::VrfState& blue = router.addVrf("blue");
  const demo::VrfTables<Ipv4>& ipv4 = router.vrf().ipv4;
  const demo::VrfTables<Ipv6>& ipv6 = router.vrf().ipv6;
};

TEST_F(RouteSummaries, MakeNoEntryForACountOfZero) {
  EXPECT_EQ(counts(loaded<Ipv4>()), are({}, {}, 0));
  EXPECT_EQ(counts(loaded<Ipv6>()), are({}, {}, 0));
}

// Types 6 and 40 have no word, `staticVyrSdk` is one of the four with the empty word, and types
// above 47 do not count.
TEST_F(RouteSummaries, CountEveryIpv4TypeUnderItsWordAndItsProtocol) {
  routesOfTypes(0, 255);
  // clang-format off
  EXPECT_EQ(counts(loaded<Ipv4>()), are({
      {"", 4}, {"internal", 7}, {"attached", 1}, {"connected", 1}, {"aggregate", 2},
      {"static", 1}, {"staticPersistent", 1}, {"staticNexthopGroup", 1}, {"l2NexthopGroup", 1},
      {"ospfTotal", 6}, {"ospfIntraArea", 1}, {"ospfInterArea", 1}, {"ospfExternal1", 1},
      {"ospfExternal2", 1}, {"nssaExternal1", 1}, {"nssaExternal2", 1},
      {"bgpTotal", 5}, {"bgpInternal", 2}, {"bgpExternal", 2}, {"bgpLocal", 1},
      {"isisTotal", 2}, {"isisLevel1", 1}, {"isisLevel2", 1},
      {"ospfv3Total", 7}, {"ospfv3", 1}, {"ospfv3IntraArea", 1}, {"ospfv3InterArea", 1},
      {"ospfv3External1", 1}, {"ospfv3External2", 1}, {"ospfv3NssaExternal1", 1},
      {"ospfv3NssaExternal2", 1},
      {"vcs", 1}, {"rip", 1}, {"DhcpDefaultRoute", 1}, {"dynamicPolicy", 1}, {"gribi", 1},
      {"routeCacheConnected", 1}, {"routeCacheForward", 1}, {"cbfLeaked", 1}},
      {{24, 48}}, 48));
  // clang-format on
}

// Here type 31 has no word, the word of type 18 is "bgpTotal", and the last type is 38.
TEST_F(RouteSummaries, CountEveryIpv6TypeUnderItsWordAndItsProtocol) {
  routesOfTypes(0, 255);
  // clang-format off
  EXPECT_EQ(counts(loaded<Ipv6>()), are({
      {"", 5}, {"internal", 5}, {"attached", 1}, {"connected", 1}, {"aggregate", 2},
      {"static", 1}, {"staticPersistent", 1}, {"staticNexthopGroup", 1}, {"l2NexthopGroup", 1},
      {"bgpTotal", 6}, {"bgpInternal", 2}, {"bgpExternal", 2}, {"bgpLocal", 1},
      {"isisTotal", 2}, {"isisLevel1", 1}, {"isisLevel2", 1},
      {"ospfv3Total", 7}, {"ospfv3", 1}, {"ospfv3IntraArea", 1}, {"ospfv3InterArea", 1},
      {"ospfv3External1", 1}, {"ospfv3External2", 1}, {"ospfv3NssaExternal1", 1},
      {"ospfv3NssaExternal2", 1},
      {"dhcp", 1}, {"dynamicPolicy", 1}, {"gribi", 1},
      {"routeCacheConnected", 1}, {"routeCacheForward", 1}, {"cbfLeaked", 1}},
      {{48, 39}}, 39));
  // clang-format on
}

TEST_F(RouteSummaries, CountOspfv3AsOneTypeWhenItsSubtypesAreNotShown) {
  test::inFreshProcess([&] {
    setToggleState("Ospf3RouteTypesDisplay", "RoutingLib.json", false);
    routesOfTypes(11, 17);
    EXPECT_EQ(counts(loaded<Ipv6>()), are({{"ospfTotal", 7}, {"ospfv3Total", 7}}, {{48, 7}}, 7));
  });
}

TEST_F(RouteSummaries, CountEveryLengthButThatOfTheNullPrefix) {
  for (const char* prefix : {"0.0.0.0/0", "10.0.0.1/32", "10.0.0.2/32", "::/0", "2001:db8::1/128"})
    route(prefix, demo::connected);
  router.route(Lanx::Prefix::nullPrefix(), demo::ebgp, demo::FecId());
  router.routeCache[RoutingProtocol::bgp].routes->route.set(
      {router.vrf().id, Lanx::Ip6Prefix::nullPrefix()}, {});

  EXPECT_EQ(counts(loaded<Ipv4>()), are({{"connected", 3}}, {{0, 1}, {32, 2}}, 3));
  EXPECT_EQ(counts(loaded<Ipv6>()), are({{"connected", 2}}, {{0, 1}, {128, 1}}, 2));
}

TEST_F(RouteSummaries, TakeAStaticRouteAsPersistentUnlessOnlyTheDynamicListHoldsIt) {
  for (const char* prefix : {"10.1.0.0/16", "10.2.0.0/16", "10.3.0.0/16", "10.4.0.0/16"})
    router.route(prefix, demo::staticRoute, demo::FecId(), {.vrf = "blue"});
  configure(blue.ipv4.routeList, "10.1.0.0/16");
  configure(blue.ipv4.routeListDynamic, "10.1.0.0/16");
  configure(blue.ipv4.routeListDynamic, "10.2.0.0/16");
  configure(blue.ipv4.routeListDynamic, "10.3.0.0/16", 200);
  const auto byType = [&] { return loaded<Ipv4>("blue").routeCountByType(); };
  EXPECT_EQ(byType(), (ByType{{"static", 4}, {"staticPersistent", 3}, {"staticNonPersistent", 1}}));

  const Fenwa::Ptr<Routing::RouteList> list = blue.ipv4.routeList;
  blue.ipv4.routeList.reset();
  EXPECT_EQ(byType(), (ByType{{"static", 4}, {"staticPersistent", 2}, {"staticNonPersistent", 2}}));

  blue.ipv4.routeListDynamic.reset();
  EXPECT_EQ(byType(), (ByType{{"static", 4}}));

  blue.ipv4.routeList.reset(list.get());
  EXPECT_EQ(byType(), (ByType{{"static", 4}, {"staticPersistent", 4}}));
}

TEST_F(RouteSummaries, CountNonPersistentStaticRoutesByPriority) {
  route("2001:db8:1::/48", demo::staticRoute, RoutePriority::high);
  route("2001:db8:2::/48", demo::staticRoute, RoutePriority::high);
  route("2001:db8:3::/48", demo::staticRoute, RoutePriority::low);
  route("2001:db8:4::/48", demo::staticRoute, RoutePriority::medium);  // in both lists
  route("2001:db8:5::/48", demo::dropRoute, RoutePriority::medium);
  route("2001:db8:6::/48", demo::staticRoute, RoutePriority::medium);  // in neither
  for (int i = 1; i <= 5; ++i) configure(ipv6.routeListDynamic, fmt::format("2001:db8:{}::/48", i));
  configure(ipv6.routeList, "2001:db8:4::/48");

  const Fenwa::Value summary = demo::makeRouteSummary<Ipv6>(router);
  const auto lowMediumHigh = [&] {
    const auto count =
        summary.call("loadStaticNonPersistentCounts").as<Routing::RouteSummary::PriorityCount>();
    return std::array{count.counter(RoutePriority::low), count.counter(RoutePriority::medium),
                      count.counter(RoutePriority::high)};
  };
  EXPECT_THAT(lowMediumHigh(), ElementsAre(1, 0, 2));
  EXPECT_EQ(counts(summary.as<Route6Summary>()), are({}, {}, 0));

  ipv6.fib->route.corrupt(Lanx::Ip6Prefix("2001:db8:2::/48"));
  EXPECT_THAT(lowMediumHigh(), ElementsAre(0, 0, 1));

  ipv6.routeListDynamic->route.clear();
  EXPECT_THAT(lowMediumHigh(), ElementsAre(0, 0, 0));
  EXPECT_EQ(ipv6.fib->route.corruptionCount(), 1U) << "an empty list spares the walk";
}

TEST_F(RouteSummaries, CountRouteCacheRoutesOfTheirVrfAndFamilyThatTheFibLacks) {
  route("10.1.0.0/16", demo::connected);
  router.cachedRoute("10.1.0.0/16", {});
  router.cachedRoute("10.2.0.0/24", {});
  router.cachedRoute("10.3.0.0/24", {}, "default", RoutingProtocol::bgp);
  router.cachedRoute("10.4.0.0/28", {}, "blue");
  router.cachedRoute("2001:db8::/64", {});
  router.routeCache[RoutingProtocol::connected].routes.reset();

  EXPECT_EQ(counts(loaded<Ipv4>()),
            are({{"connected", 1}, {"static", 2}, {"staticPersistent", 2}}, {{16, 1}, {24, 2}}, 3));
  const ByType one{{"static", 1}, {"staticPersistent", 1}};
  EXPECT_EQ(counts(loaded<Ipv4>("blue")), are(one, {{28, 1}}, 1));
  EXPECT_EQ(counts(loaded<Ipv6>()), are(one, {{64, 1}}, 1));
}

TEST_F(RouteSummaries, CountAttachedHostsInUseButNotThoseOfManagementInterfaces) {
  router.attachedHost("10.0.0.1", "Ethernet1");
  router.attachedHost("10.0.0.2", "Management1");
  router.attachedHost("10.0.0.3", "Ethernet2", "blue");
  router.attachedHost("2001:db8::1", "Ethernet1");
  auto& table = router.ipv4.attachedRoutes->route;
  const Lanx::IntfId intf("Ethernet1");
  table.set({router.vrf().id, Lanx::IpGenAddr("10.0.0.4"), intf}, {.inUse = false});
  table.set({router.vrf().id, Lanx::IpGenAddr("2001:db8::2"), intf}, {.inUse = true});

  EXPECT_EQ(counts(loaded<Ipv4>()), are({{"attached", 2}}, {{32, 2}}, 2));
  EXPECT_EQ(counts(loaded<Ipv4>("blue")), are({{"attached", 1}}, {{32, 1}}, 1));
  EXPECT_EQ(counts(loaded<Ipv6>()), are({{"attached", 1}}, {{128, 1}}, 1));
}

TEST_F(RouteSummaries, KeepWhatTheyCountedBeforeCorruption) {
  for (const char* prefix : {"10.1.0.0/16", "10.2.0.0/17", "10.3.0.0/18"})
    route(prefix, demo::connected);
  ipv4.fib->route.corrupt(Lanx::Prefix("10.2.0.0/17"));
  EXPECT_EQ(counts(loaded<Ipv4>()), are({{"connected", 1}}, {{16, 1}}, 1));
  EXPECT_EQ(ipv4.fib->route.corruptionCount(), 1U);

  // A prefix that the FIB cannot answer for counts, and a broken source does not stop the next.
  router.cachedRoute("10.4.0.0/19", {});
  router.cachedRoute("10.5.0.0/20", {});
  router.cachedRoute("10.2.0.0/17", {}, "default", RoutingProtocol::bgp);
  router.routeCache[RoutingProtocol::staticConfig].routes->route.corrupt(
      {router.vrf().id, Lanx::Prefix("10.4.0.0/19")});
  EXPECT_EQ(loaded<Ipv4>().routeCountByMask(), (ByMask{{16, 1}, {17, 1}}));
}

// Every route is withdrawn and, once others have taken its slot, published again ahead of the walk.
TEST_F(RouteSummaries, CountNoRouteTwiceWhileTheTableChurns) {
  constexpr U32 hosts = 20'000;
  auto& fib = ipv4.fib->route;
  const auto host = [](U32 network, U32 i) { return pfx(network << 24 | i, 32); };
  for (U32 i = 0; i < hosts; ++i) router.route(host(10, i), demo::ebgp, demo::FecId());

  test::repeatUntilEditedAtAYield(
      [&] {
        for (U32 i = 0; i < hosts; ++i) {
          fib.erase(host(10, i));
          router.route(host(11, i), demo::ebgp, demo::FecId());
        }
        for (U32 i = 0; i < hosts; ++i) router.route(host(10, i), demo::ebgp, demo::FecId());
        for (U32 i = 0; i < hosts; ++i) fib.erase(host(11, i));
      },
      [&] { EXPECT_LE(loaded<Ipv4>().totalNumRoutes(), S32{hosts}); });
}

TEST_F(RouteSummaries, AddEachLoadToWhatIsThereAndLeaveCopiesAlone) {
  route("10.1.0.0/16", demo::isis);
  const RouteSummary once = loaded<Ipv4>();
  RouteSummary twice = once;
  EXPECT_TRUE(twice.isEq(once));
  twice.loadInternalStructures();
  EXPECT_EQ(counts(twice), are({{"isisLevel2", 2}, {"isisTotal", 2}}, {{16, 2}}, 2));
  EXPECT_FALSE(twice.isEq(once));
}

TEST_F(RouteSummaries, NameTheInputThatALoadLacks) {
  const auto lacks = [](const char* input) {
    return test::raises<Fenwa::NullArgumentException>(input);
  };
  RouteSummary empty;
  EXPECT_THAT([&] { empty.loadInternalStructures(); }, lacks("routingStatus"));
  EXPECT_THAT([&] { empty.loadAttachedRoutes(); }, lacks("attachedRtStatus"));
  EXPECT_THAT([&] { empty.loadRouteCacheRoutes(); }, lacks("ribBypassConfig"));

  router.attachedHost("10.0.0.1", "Ethernet1");
  router.vrfIdMap.reset();
  EXPECT_EQ(loaded<Ipv4>().totalNumRoutes(), 1);
  EXPECT_THAT([&] { loaded<Ipv4>("blue"); }, lacks("vrfIdMap"));
}

TEST_F(RouteSummaries, ApplyNoRouteCacheRouteWhenAVrfNameIsTooLong) {
  const std::string tooLong(101, 'x');
  const demo::VrfId broken(7);
  router.vrfIdMap->entry.set({broken, tooLong});
  router.cachedRoute("10.1.0.0/16", {}, "blue");
  router.routeCache[RoutingProtocol::bgp].routes->route.set({broken, Lanx::Prefix()}, {});

  auto summary = demo::makeRouteSummary<Ipv4>(router, "blue").as<RouteSummary>();
  EXPECT_THAT([&] { summary.loadRouteCacheRoutes(); },
              test::raises<Fenwa::RangeException>("maxLength"));
  EXPECT_THAT(summary.routeCountByType(), IsEmpty());
}

TEST_F(RouteSummaries, TraceTheirPassesAndEachRoute) {
  route("2001:db8::/32", demo::ebgp);
  {
    const test::TraceCapture passes(0);
    loaded<Ipv6>();
    EXPECT_THAT(
        passes.texts,
        ElementsAre("void Rix::Route6Summary::loadInternalStructures()",
                    "void Rix::Route6Summary::loadInternalStructures() applying final count",
                    "void {anonymous}::loadRouteCacheRoutes(T&) "
                    "[with T = Rix::Route6Summary] applying final count"));
  }
  const test::TraceCapture details(1);
  demo::makeRouteSummary<Ipv6>(router).call("loadInternalStructures");
  std::vector<std::string> expected{"Incrementing ebgp of 39 of length 32", "Applying routeTypes"};
  for (int type = 0; type <= 38; ++type) {
    if (type != 31) expected.push_back(fmt::format("Applying routeType{}", type));
  }
  EXPECT_EQ(details.texts, expected);
}

}  // namespace
}  // namespace Rix
