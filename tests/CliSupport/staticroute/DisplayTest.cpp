/*
 * Builds static routes through the shared fixture, dumps them with the display object and compares
 * what comes out as text and as two JSON revisions. A test first fills the inputs and sets the
 * filter members, then calls text() or json(), which build a new display from that state and
 * capture what it writes. A filter can therefore be changed between two calls and takes effect on
 * the next one. The last two tests keep one display for two dumps, and raise an interrupt before a
 * dump, to pin down what the object retains and how it stops.
 */
#include "tests/CliSupport/staticroute/StaticRoutesFixture.h"
#include "tests/support/Output.h"
#include "tests/support/Process.h"

namespace test {
namespace {

const std::string legend = "Codes: F - forward, D - drop, NG - nexthop group\n";

class Display : public StaticRoutesFixture {
protected:
  // Later commands go to a new input of that name.
  void addInput(const std::string& name) {
    // The inherited list is repointed as well as recorded, so add() and route() act on the newest
    // input while the earlier ones stay in inputs to be displayed.
    inputs.push_back(list = Fenwa::make<Routing::RouteInput>(name));
  }

  // The config is tied to an input by name alone and the keys are not checked here, so a test can
  // name an input or a route that does not exist.
  void tagRoutes(const std::string& input, Kel::OrderedSet<Routing::RouteKey> keys) {
    auto& config = taggedConfigs.emplace_back(Fenwa::make<Routing::RouteListTaggedConfig>(input));
    auto& tagged = config->tagToRouteKeySet["batch"] = Fenwa::make<Routing::RouteKeySet>();
    tagged->routeKeySet = std::move(keys);
  }

  Value newDisplay() {
    Value display = construct("Rix::StaticRoutesRibCommon", {router.allIntfConfig});
    // Otherwise the property keeps its own default, under which dynamic routes are shown and the
    // rest are hidden.
    if (!showDynamic) display.set("dynamic", false);
    display.set("tag", tag);
    for (const auto& input : inputs) display.insert("routeInputConf", {input});
    for (const auto& config : taggedConfigs) display.insert("routeTaggedInputConf", {config});
    return display;
  }

  // The descriptor is set again for each dump, which lets one display be dumped more than once.
  std::string dump(const Value& display, U32 format, U32 revision) {
    return captureOutput([&](U32 fd) {
      display.set("fd", fd);
      display.set("fmt", format);
      display.call("dump", {defaults, commandTag, router.commandTags, revision});
    });
  }

  std::string json(U32 revision) { return checkedJson(dump(newDisplay(), jsonFormat, revision)); }

  // The text after the legend. Both JSON models of the same state must be well-formed.
  std::string text() {
    // The results are dropped because the check inside json() is what matters. Both calls use
    // displays of their own, separate from the one dumped as text.
    json(1);
    json(2);
    const std::string output = dump(newDisplay(), textFormat, 0);
    EXPECT_THAT(output, testing::StartsWith(legend));
    return output.substr(legend.size());
  }

  // The first two routes share a prefix and differ in preference, so two entries must nest under
  // one prefix. Label 0 is a real label and must be printed. The VXLAN route also has an
  // interface, a name and a weight, which the expected outputs leave out.
  void addOneOfEachForm() {
    router.describeInterface("Ethernet1", "uplink");
    router.describeInterface("Ethernet2", "");
    router.commandTags->tagIdToTagStr[1] = "batch";
    add({
        {.prefix = "0.0.0.0/0",
         .hop = "10.1.1.1",
         .intf = "Ethernet1",
         .egressVrf = "red",
         .label = 0,
         .tag = 7,
         .name = "isp",
         .weight = 5},
        {.prefix = "0.0.0.0/0", .type = RouteType::drop, .preference = 200, .name = "bin"},
        {.prefix = "10.0.0.0/8", .type = RouteType::nexthopGroup, .nexthopGroup = "g", .weight = 4},
        {.prefix = "::/0",
         .intf = "Ethernet1",
         .vtep = "192.0.2.9",
         .vni = 9,
         .routerMac = mac,
         .vxlanIntf = "Vxlan1",
         .name = "unseen",
         .weight = 5},
    });
    route("0.0.0.0/0").commandTagId = 1;
  }

  // The base class is built before this member, so list already points to the fixture's own input,
  // which the expected output calls "config".
  std::vector<Fenwa::Ptr<Routing::RouteInput>> inputs{list};
  std::vector<Fenwa::Ptr<Routing::RouteListTaggedConfig>> taggedConfigs;
  bool showDynamic = false;
  // Zero filters nothing: routes tagged 1 and 2 both appear with it.
  U32 tag = 0;
  std::string commandTag;
};

TEST_F(Display, ShowsOnlyItsFrameWithoutRoutesOrForAnUnknownRevision) {
  EXPECT_EQ(newDisplay().call("legend").as<std::string>(), legend);
  EXPECT_EQ(text(), "\n");
  EXPECT_EQ(json(2), R"({"routes":{}})");
  addOneOfEachForm();
  // Revisions other than 1 and 2 give the empty frame, not an error, even when routes exist.
  EXPECT_EQ(json(0), R"({"routes":{}})");
  EXPECT_EQ(json(3), R"({"routes":{}})");
}

TEST_F(Display, ShowsEachFormAsText) {
  addOneOfEachForm();
  EXPECT_EQ(text(), R"(
F    0.0.0.0/0 [1] tag 7 command-tag batch, Source: config
      via 10.1.1.1, label 0, Ethernet1, weight 5 (egress VRF red) (uplink), name: isp
D    0.0.0.0/0 [200], Source: config
      Null0, name: bin
NG   10.0.0.0/8 [1], Source: config
      nexthop-group g, weight 4
F    ::/0 [1], Source: config
      via VTEP 192.0.2.9 VNI 9 router-mac 02:00:00:00:00:01 local-interface Vxlan1

)");
}

// The weight of a via is a string here ("5"), while the weight of a nexthop group is a number (4).
TEST_F(Display, ShowsEachFormInJsonRevision1) {
  addOneOfEachForm();
  EXPECT_EQ(json(1), compactJson(R"({"routes": {
    "0.0.0.0/0": {"preference": {
      "1": {"routeType": "forward", "preference": 1, "tag": 7, "commandTag": "batch", "vias": [
        {"nexthopAddr": "10.1.1.1", "mplsLabel": 0, "interface": "Ethernet1", "viaWeight": "5",
         "egressVrf": "red", "interfaceDescription": "uplink", "nexthopName": "isp"}]},
      "200": {"routeType": "drop", "preference": 200, "dropNextHopName": "bin", "vias": []}}},
    "10.0.0.0/8": {"preference": {
      "1": {"routeType": "nexthopGroup", "preference": 1, "nexthopGroupName": "g",
            "nexthopGroupWeight": 4, "vias": []}}},
    "::/0": {"preference": {
      "1": {"routeType": "forward", "preference": 1, "vias": [
        {"vtepAddr": "192.0.2.9", "vni": 9, "routerMac": "02:00:00:00:00:01",
         "localInterface": "Vxlan1"}]}}}}})"));
}

TEST_F(Display, LeavesOutDefaultsAndWhatARouteDoesNotHave) {
  // The arguments are preference, tag, name, metric and weight. A name equal to the default is
  // left out, but the preference stays in its brackets even when it is the default.
  defaults = construct("Rix::RoutingConsts", {1, 0, "plain", 0, 0});
  router.describeInterface("Ethernet2", "");
  add({{.prefix = "1.0.0.0/8", .hop = "10.1.1.1", .name = "plain"},
       {.prefix = "1.0.0.0/8", .hop = "9.1.1.1", .intf = "Ethernet3"},
       {.prefix = "1.0.0.0/8", .hop = "0.0.0.0", .intf = "Ethernet2", .label = 16},
       {.prefix = "2.0.0.0/8", .type = RouteType::drop, .name = "plain"},
       {.prefix = "3.0.0.0/8", .type = RouteType::nexthopGroup, .nexthopGroup = "g"},
       {.prefix = "4.0.0.0/8", .type = RouteType::l2nexthopgroup, .nexthopGroup = "g"},
       {.prefix = "5.0.0.0/8", .type = RouteType::routeCacheConnected}});
  // Id 9 has no text, so the keyword is printed with nothing after it.
  route("5.0.0.0/8").commandTagId = 9;
  const std::string expected = R"(
F    1.0.0.0/8 [1], Source: config
      Ethernet2
      via 9.1.1.1, Ethernet3
      via 10.1.1.1
D    2.0.0.0/8 [1], Source: config
      Null0
NG   3.0.0.0/8 [1], Source: config
      nexthop-group g
L2NG 4.0.0.0/8 [1], Source: config
RC   5.0.0.0/8 [1] command-tag , Source: config

)";
  EXPECT_EQ(text(), expected);
  // A null interface configuration or command tag state must read the same as one without the
  // wanted entry.
  router.allIntfConfig.reset();
  router.commandTags.reset();
  EXPECT_EQ(text(), expected);
}

// Revision 2 keeps an array for each preference, so both routes at preference 1 survive. "agent"
// comes before "config" although it was added later.
TEST_F(Display, ListsTheSourcesOfAKeyByNameInJsonRevision2) {
  add({{.prefix = "1.0.0.0/8", .intf = "Vlan1", .tag = 5},
       {.prefix = "1.0.0.0/8", .type = RouteType::drop, .preference = 9},
       {.prefix = "2.0.0.0/8", .type = RouteType::drop, .preference = 9}});
  addInput("agent");
  add({{.prefix = "1.0.0.0/8", .type = RouteType::drop}});
  EXPECT_EQ(json(2), compactJson(R"({"routes": {
    "1.0.0.0/8": {"preference": {
      "1": {"nexthop": [
        {"routeType": "drop", "preference": 1, "source": "agent", "vias": []},
        {"routeType": "forward", "preference": 1, "tag": 5, "source": "config",
         "vias": [{"interface": "Vlan1"}]}]},
      "9": {"nexthop": [{"routeType": "drop", "preference": 9, "source": "config", "vias": []}]}}},
    "2.0.0.0/8": {"preference": {
      "9": {"nexthop": [{"routeType": "drop", "preference": 9, "source": "config", "vias": []}]}}}
  }})"));
}

TEST_F(Display, FiltersWithoutLettingAHiddenRouteDisplaceAShownOne) {
  U32 routeTag = 0;
  for (const char* name : {"a", "b", "c"}) {
    addInput(name);
    add({{.prefix = "1.0.0.0/8", .type = RouteType::routeCacheConnected, .tag = ++routeTag}});
  }
  // This marks the route of "c", the input added last.
  route("1.0.0.0/8").dynamic = true;
  const auto shownTag = [&] {
    return jsonAt(json(1), {"routes", "1.0.0.0/8", "preference", "1", "tag"});
  };

  EXPECT_EQ(text(),
            "\nRC   1.0.0.0/8 [1] tag 1, Source: a\nRC   1.0.0.0/8 [1] tag 2, Source: b\n\n");
  // Revision 1 has room for one route per preference, so "b" displaces "a". The hidden route of
  // "c" must be filtered out before that contest, or tag 2 would be lost.
  EXPECT_EQ(shownTag(), "2");
  tag = 1;
  EXPECT_EQ(text(), "\nRC   1.0.0.0/8 [1] tag 1, Source: a\n\n");
  EXPECT_EQ(shownTag(), "1");
  // The route with tag 1 is not dynamic, so nothing passes both filters.
  showDynamic = true;
  EXPECT_EQ(text(), "\n");
  EXPECT_EQ(shownTag(), "absent");
  tag = 0;
  EXPECT_EQ(shownTag(), "3");
}

TEST_F(Display, SelectsTheRoutesOfACommandTagFromTheInputItNames) {
  const std::vector<StaticRoute> routes{{.prefix = "1.0.0.0/8", .intf = "Vlan1"},
                                        {.prefix = "2.0.0.0/8", .intf = "Vlan2"}};
  add(routes);
  addInput("agent");
  add(routes);
  tagRoutes("config", {keyOf("0.0.0.0/0"), keyOf("2.0.0.0/8")});
  tagRoutes("nobody", {keyOf("1.0.0.0/8")});
  commandTag = "other";
  EXPECT_EQ(text(), "\n");
  commandTag = "batch";
  EXPECT_EQ(text(), "\nF    2.0.0.0/8 [1], Source: config\n      Vlan2\n\n");
  // The input itself accepts a name of 101 characters; it is the dump that throws.
  addInput(std::string(101, 'x'));
  EXPECT_THAT([&] { text(); }, raises<Fenwa::RangeException>("maxLength"));
}

TEST_F(Display, RepeatsAnEarlierDump) {
  add({{.prefix = "1.0.0.0/8", .intf = "Vlan1"}});
  const Value display = newDisplay();
  const std::string first = dump(display, textFormat, 2);
  // The second dump must still show Vlan1, so the display keeps what it gathered before the list
  // was started over.
  startOver();
  EXPECT_THAT(dump(display, textFormat, 2), testing::AllOf(first, testing::HasSubstr("Vlan1")));
}

TEST_F(Display, ReturnsNormallyFromAnInterruptAndLeavesItPending) {
  const InterruptReset reset;
  addOneOfEachForm();
  cliprint::setInterrupted();
  // The notice goes to the standard output of the process, not to the display's descriptor, so it
  // is captured separately.
  testing::internal::CaptureStdout();
  const std::string output = dump(newDisplay(), jsonFormat, 2);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("exiting "));
  // The dump stops before closing even one JSON object, so an interrupted output is not
  // well-formed.
  EXPECT_THAT(output, testing::Not(testing::HasSubstr("}")));
  EXPECT_THROW(cliprint::throwIfInterrupted(), cliprint::SigIntException);
}

}  // namespace
}  // namespace test
