/*
 * Tests the sorter and the route type vocabulary largely through the registry, with types,
 * operations and attributes given as strings. The Sorter tests fill the fixture's router, build a
 * sorter and read its answers, sometimes changing the router's tables afterwards to see which
 * changes it follows. The Vocabulary tests need no router: they ask a fresh helper for codes and
 * words, or call pcode, hcode and hcodeWord directly.
 */
#include "CliSupport/core/RouteTypeVocabulary.h"
#include "platform/base/Toggle.h"
#include "tests/CliSupport/core/SnapshotTest.h"

namespace test {
namespace {

using Fenwa::Value;

struct Sorter : SnapshotTest {
  const FecId fec = router.fec({via("10.0.0.1", "Ethernet1").weight(2)});
};

TEST_F(Sorter, TracesItsCreationAndAddsOnASecondInitialisation) {
  router.addVrf("red");
  router.route("a00::/8", ebgp, fec, {.vrf = "red"});
  // Must exist before the sorter does, since the message is written during creation.
  const TraceCapture trace(8);
  const Value sorter = makeSorter<Ipv6>(router, {.vrf = "red"});
  EXPECT_THAT(trace.texts, ElementsAre("Route6Sorter created for vrfName: red, vrfId: 1"));
  EXPECT_EQ(trace.records[0].operation, "handleInitialized");

  sorter.call("handleInitialized");
  EXPECT_EQ(sorter.keys("sortedRoute").size(), 1U);
  // Each initialisation counts the route again, 1 then 2, while the map still holds one key
  // because the prefix is the same.
  EXPECT_EQ(sorter.get("printCount").as<int>(), 2);
}

TEST_F(Sorter, TakesEachArgumentIntoTheAttributeOfItsName) {
  for (const char* name : {"Rix::RouteSorterBase", "Rix::RouteSorter", "Rix::Route6Sorter"}) {
    const Fenwa::TypeData& type = Fenwa::findType(name);
    const bool ipv6 = type.name == "Rix::Route6Sorter";
    // Supplies valid values for the arguments that are not flags; the base type borrows those of
    // the IPv4 sorter.
    const Value model = ipv6 ? makeSorter<Ipv6>(router, {}) : makeSorter<Ipv4>(router, {});
    Fenwa::Arguments arguments;
    Texts flags;
    for (const std::string& parameter : type.constructorParameters) {
      const bool isFlag = type.attribute(parameter).valueType == "bool";
      arguments.push_back(isFlag ? Value(false) : model.get(parameter));
      // Stays in step with arguments, with an empty name for a non-flag, so one index serves both
      // lists.
      flags.push_back(isFlag ? parameter : "");
    }
    ASSERT_EQ(arguments.size(), type.name == "Rix::RouteSorterBase" ? 43U : 53U);

    // Only arguments of one type can be mistaken for one another without a refusal.
    EXPECT_EQ(type.construct(arguments)
                  .get("policyForwardingStatus")
                  .as<Fenwa::Ptr<const Fenwa::Node>>()
                  .get(),
              router.policyForwardingStatus.get());
    // One flag at a time is true, and the sorter must report just that one. Two swapped flags
    // would show up here, since the value would appear under the other name.
    for (std::size_t set = 0; set < flags.size(); ++set) {
      if (flags[set].empty()) continue;
      arguments[set] = true;
      const Value sorter = type.construct(arguments);
      arguments[set] = false;
      for (const std::string& flag : flags) {
        EXPECT_TRUE(flag.empty() || sorter.get(flag).as<bool>() == (flag == flags[set]))
            << name << " " << flags[set];
      }
    }
  }
}

TEST_F(Sorter, NamesARequiredInputThatIsMissing) {
  router.route("10.0.0.0/8", ebgp, fec);
  router.ipv4.ipStatus.reset();
  router.ipv4.hardwareStatus.reset();
  EXPECT_THAT(shown(), ElementsAre("10.0.0.0/8"));
  router.addVrf("red");
  router.attachedHost("10.0.0.9", "Vlan1", "red");
  router.vrfIdMap.reset();
  EXPECT_THAT([&] { sorter({.vrf = "red", .host = true}); },
              raises<Fenwa::NullArgumentException>("vrfIdMap"));
  router.forwardingStatus.reset();
  // vrfIdMap is still null, but the default query reports forwardingGenStatus, the sorter's name
  // for the table the router calls forwardingStatus.
  EXPECT_THAT([&] { sorter(); }, raises<Fenwa::NullArgumentException>("forwardingGenStatus"));
}

TEST_F(Sorter, FollowsTheKernelErrorsOfItsVrfAndFamily) {
  const VrfId red = router.addVrf("red").id;
  auto& errors = router.kernelUnprogrammedRoutes->error;
  errors.set({red, Lanx::IpGenPrefix("10.0.0.0/8")}, {1});
  errors.set({VrfId(0), Lanx::IpGenPrefix("a00::/8")}, {1});
  // So far only red has an IPv4 error and only IPv6 has one in the default VRF. This sorter is
  // kept to see whether it follows later changes.
  const auto ipv4 = sorter();
  EXPECT_FALSE(kernelUnprogrammedRoutes(*ipv4));
  EXPECT_TRUE(kernelUnprogrammedRoutes(*sorter<Ipv6>()));

  const Routing::DestVrfPrefix key{VrfId(0), Lanx::IpGenPrefix("10.0.0.0/8")};
  errors.set(key, {1});
  // Replacing an entry must not count it twice, or the single erase below would leave one error
  // behind.
  errors.set(key, {2});
  EXPECT_TRUE(kernelUnprogrammedRoutes(*ipv4));
  errors.erase(key);
  EXPECT_FALSE(kernelUnprogrammedRoutes(*ipv4));

  const auto counter = ipv4->kernelUnprogrammedRouteCounterSm();
  // Asking again with the same inputs returns the existing counter.
  EXPECT_EQ(
      ipv4->kernelUnprogrammedRouteCounterSmIs(counter->unprogrammedRoute, counter->countByVrf),
      counter);
  Value(ipv4).erase("kernelUnprogrammedRouteCounterSm", {});
  errors.set(key, {1});
  EXPECT_FALSE(kernelUnprogrammedRoutes(*ipv4));
}

TEST_F(Sorter, ProtocolStringMarksUnprogrammedRoutesAndPadsIpv4) {
  router.route("1.0.0.0/8", staticRoute, fec);
  router.route("2.0.0.0/8", {Ipv4::RouteType::ospfInterArea}, fec,
               {.inHardware = false, .inKernel = false});
  router.route("3.0.0.0/8", {Ipv4::RouteType{200}}, fec, {.inHardware = false});
  router.route("3::/16", {.ipv6Type = Ipv6::RouteType{31}}, fec);
  router.route("1::/16", ibgp, fec, {.inKernel = false});
  const auto text = [](const Value& sorter, const char* prefix) {
    return sorter.call("protocolString", {prefix}).as<std::string>();
  };

  const Value ipv4 = makeSorter<Ipv4>(router, {});
  // A mark for missing hardware, the code padded to four columns, then % if the kernel lacks the
  // route. "S" therefore gains three spaces, while "O IA" fills the field.
  EXPECT_EQ(text(ipv4, "1.0.0.0/8"), " S   ");
  EXPECT_EQ(text(ipv4, "2.0.0.0/8"), "*O IA%");
  EXPECT_EQ(text(ipv4, "3.0.0.0/8"), "*    ");
  // An unknown prefix keeps the five IPv4 columns but gives an empty IPv6 string.
  EXPECT_EQ(text(ipv4, "4.0.0.0/8"), "     ");
  EXPECT_EQ(text(makeSorter<Ipv6>(router, {}), "1::/16"), " B I%");
  EXPECT_EQ(text(makeSorter<Ipv6>(router, {}), "2::/16"), "");
  EXPECT_EQ(text(makeSorter<Ipv6>(router, {}), "3::/16"), " ");
  EXPECT_THAT(shown<Ipv6>({.protocol = "B"}), ElementsAre("1::/16"));
  router.kernelUnprogrammedRoutes.reset();
  EXPECT_EQ(text(makeSorter<Ipv6>(router, {}), "1::/16"), " B I");
}

TEST_F(Sorter, AnswersTheCliQueriesByName) {
  router.route("10.0.0.0/8", ebgp, fec);
  router.nexthopGroupId("spines", 3);
  const Value sorter = makeSorter<Ipv4>(router, {});

  const Value vias = sorter.call("viasForPrefix", {"10.0.0.0/8"});
  EXPECT_EQ(vias.keys("via").at(0).get("viaWeight").as<std::string>(), "2");
  EXPECT_EQ(vias.get("weight").as<U32>(), 0U);
  EXPECT_TRUE(sorter.call("viasForPrefix", {"11.0.0.0/8"}).isNull());
  // Twelve bits keep the 10 and the upper half of the second octet, where 1 becomes 0.
  EXPECT_EQ(sorter.call("getPfxFromIpGen", {"10.1.2.0/24", 12}).as<Lanx::Prefix>(),
            Lanx::Prefix("10.0.0.0/12"));

  const auto attach = [&] {
    return sorter.call("createAttachedRoute", {"10.0.0.9", "Vlan1"})
        .as<Kyto::Fib::Route>()
        .fecId.value();
  };
  const U64 firstId = attach();
  // The same host does not get its earlier id back: the second call takes the next one.
  EXPECT_EQ(attach(), firstId + 1);

  sorter.call("buildNexthopGroupIdToName");
  router.nexthopGroupId("late", 4);
  sorter.call("buildNexthopGroupIdToName");
  EXPECT_EQ(sorter.get("cachedNexthopGroupIdToName", 3).as<std::string>(), "spines");
  // A second build leaves the names as they were, so group 4 stays out.
  EXPECT_EQ(sorter.keys("cachedNexthopGroupIdToName").size(), 1U);
  EXPECT_THROW(makeSorter<Ipv6>(router, {}).set("intf", true), Fenwa::RegistryException);
}

TEST_F(Sorter, RibBypassSourceCannotBeMadeAgainWithOtherTables) {
  const RouteCacheSource source;
  const Value config = router.ribBypassConfig();
  const auto add = [&](const Value& routes, const Value& vias) {
    return config.insert("configSource", {"bgp", routes, vias}).as<Fenwa::Ptr<Fenwa::Node>>();
  };
  EXPECT_EQ(add(source.routes, nullptr), add(source.routes, nullptr));
  // Both tables differ from the first call, and the exception names the first of them; below only
  // the vias differ.
  EXPECT_THAT([&] { add(nullptr, source.vias); },
              raises<Fenwa::ReinstantiationException>("routeCacheConfig"));
  EXPECT_THAT([&] { add(source.routes, source.vias); },
              raises<Fenwa::ReinstantiationException>("routeCacheViaConfig"));
}

std::string vocabulary(std::string_view operation, const Value& argument) {
  return Fenwa::construct("Rix::ProtocolCodeWordHelper")
      .call(operation, {argument})
      .as<std::string>();
}

TEST(Vocabulary, MapsACodeWordByItsBeginning) {
  // Text after a known beginning is ignored, as in connectedX; bgp matches none and gives an empty
  // code.
  const std::pair<const char*, const char*> cases[] = {
      {"OSPFv3", "O"}, {"connectedX", "C"},
      {"iBGP", "B I"}, {"ospfNssaExternalType2", "O N2"},
      {"bgp", ""},     {"", ""}};
  for (const auto& [word, code] : cases)
    EXPECT_EQ(vocabulary("protocolCodeWordToCode", word), code) << word;
}

TEST(Vocabulary, KeepsThePublishedNumbersAndTheirGaps) {
  // Walks the numbers and the list side by side, moving on in the list only on a match. With 6
  // absent, position 6 holds 7: number 6 is a gap and number 7 matches. A list out of order would
  // show as extra gaps.
  const auto missing = [](const char* operation, U32 highest) {
    const Value list = Fenwa::construct("Rix::ProtocolCodeWordHelper").call(operation);
    std::vector<U32> gaps;
    U32 position = 0;
    for (U32 number = 0; number <= highest; ++number) {
      const Value type = list.get("routeType", position);
      const U32 listed = highest == 47 ? Kel::enumValue(type.as<Ipv4::RouteType>())
                                       : Kel::enumValue(type.as<Ipv6::RouteType>());
      // The cast gives both branches type void, as the conditional needs.
      listed == number ? void(++position) : gaps.push_back(number);
    }
    // Nothing may be left over in the list beyond the highest number.
    EXPECT_EQ(list.keys("routeType").size(), position);
    return gaps;
  };
  EXPECT_THAT(missing("routeTypesForTesting", 47), ElementsAre(6, 40));
  EXPECT_THAT(missing("routeTypes6ForTesting", 38), ElementsAre(31));
  EXPECT_EQ(vocabulary("routeTypeToProtocolTypeWord", 37), "DhcpDefaultRoute");
  EXPECT_EQ(vocabulary("routeTypeToRoutePriorityModelAtributeName", 28), "nextHopGroup");
  EXPECT_EQ(vocabulary("routeType6ToProtocolTypeWord", 13), "ospfv3InterArea");
  EXPECT_THROW(vocabulary("routeTypeToProtocolTypeWord", 40), Fenwa::RangeException);
  EXPECT_DEATH(Rix::pcode(Ipv6::RouteType{31}), "0 && \"unexpected RouteType\"");
}

TEST(Vocabulary, CollapsesOspfv3WhenTheToggleIsOff) {
  inFreshProcess([] {
    setToggleState("Ospf3RouteTypesDisplay", "RoutingLib.json", false);
    EXPECT_EQ(Rix::pcode(Ipv6::RouteType{13}), "O3");
    EXPECT_EQ(vocabulary("routeType6ToProtocolTypeWord", 17), "ospfTotal");
    EXPECT_EQ(vocabulary("routeType6ToRoutePriorityModelAtributeName", 17), "ospfV3");
    EXPECT_EQ(Rix::pcode(Ipv4::RouteType{32}), "O3 IA");
  });
}

TEST(Vocabulary, GivesTheHostTableItsLetters) {
  std::string ipv4;
  std::string ipv6;
  // The position in each string is the type number, so index 3 is B for IPv4 and A for IPv6.
  for (U8 type = 0; type <= 12; ++type) {
    ipv4 += Rix::hcode(Ipv4::RouteType{type});
    ipv6 += Rix::hcode(Ipv6::RouteType{type});
  }
  EXPECT_EQ(ipv4, "-RRBDAFFFFFRF");
  EXPECT_EQ(ipv6, "-RRAFFFRFFFFF");
  EXPECT_EQ(Rix::hcodeWord(Ipv4::RouteType::directedBcast), "directedBcast");
  EXPECT_EQ(Rix::hcodeWord(Ipv6::RouteType::connected), "FIB");
}

}  // namespace
}  // namespace test
