#include <span>
#include <sstream>

#include "CliSupport/nexthopgroup/DisplayHelpers.h"
#include "platform/base/Toggle.h"
#include "tests/CliSupport/nexthopgroup/Fixture.h"

namespace test {
namespace {

using L3::Tunnel::PayloadType;
using Lanx::AddressFamily;
using testing::EndsWith;
using testing::Not;

using GroupHeader = NexthopGroupTest;

TEST_F(GroupHeader, ShowsEveryLineByName) {
  hardware.nexthopGroupCountersSupported = true;
  hardware.maxFecLevels = 2;
  router.udpDestinationPorts->port[PayloadType::ipv4] = 6080;
  auto udp = group(GroupType::ipv4OverUdp, 7);
  udp.entry(0, destination("10.9.0.1")).backup(1, destination("10.9.0.2"));
  udp.adjacency() = {.numProgrammedTunnels = 3,
                     .numProgrammedBackupTunnels = 4,
                     .sourceIp = IpGenAddr("192.0.2.1")};
  auto& config = udp.config();
  config.ttl = 20;
  config.tos = {0};
  config.dscpToDscpMap = "remark";
  config.sourceIntf = Lanx::IntfId("Loopback0");
  config.persistentCounters = config.perEntryBackups = config.hierarchicalFecsEnabled = true;

  EXPECT_EQ(text(), R"x(
g
  ID                7
  Type              ipv4OverUdp
  Size              1  (auto size enabled, programmed size 3)
  Backup size       2  (auto size enabled, programmed size 4)
  Per entry backups enabled
  TOS               0
  DSCP to DSCP map  remark
  TTL               20
  Source IP         192.0.2.1 (Loopback0)
  Counters          shared, persistent
  Hierarchical FECs enabled
  Entries (left most label is the top of the stack)
    0  tunnel-destination 10.9.0.1 tunnel-source 192.0.2.1
         (not programmed)
  Backup entries (left most label is the top of the stack)
    0  (not programmed)
    1  tunnel-destination 10.9.0.2 tunnel-source 192.0.2.1
         (not programmed)
  IPv4 over UDP destination port: 6080
)x");
  const std::string unresolved = R"("sourceIp": "192.0.2.1", "l3Intf": "", "route": "0.0.0.0/0",
      "nexthopAddr": "0.0.0.0", "isTunnelVia": true,
      "l2Via": {"vlanId": 0, "l2Intf": "", "macAddr": "00:00:00:00:00:00"},
      "unresolvedNexthopAction": "notProgrammed", "unresolvedNexthopReason": "")";
  EXPECT_EQ(json(), compactJson(R"({"g": {
      "nexthopGroupName": "g", "programmed": true, "nexthopGroupId": 7,
      "nexthopGroupType": "ipv4OverUdp", "autoSize": true, "numProgrammedTunnels": 3, "size": 1,
      "numProgrammedBackupTunnels": 4, "backupSize": 2, "perEntryBackups": true, "tos": 0,
      "dscpToDscpMap": "remark", "ttl": 20, "sourceIp": "192.0.2.1", "entryCounterType": "shared",
      "persistentCounters": true, "hierarchicalFecsEnabled": true,
      "destinationIps": {"0": "10.9.0.1"},
      "via": {"0": {"entryIndex": 0, "nexthopGroupType": "ipv4OverUdp",
                    "destinationAddr": "10.9.0.1", )" +
                                unresolved + R"(}},
      "backupVia": {"1": {"entryIndex": 1, "nexthopGroupType": "ipv4OverUdp",
                          "destinationAddr": "10.9.0.2", )" +
                                unresolved + R"(}},
      "udpDestPort": 6080}})"));
}

TEST_F(GroupHeader, ShowsAnUnprogrammedGreGroupById) {
  hardware.nexthopGroupCountersSupported = true;
  hardware.maxFecLevels = 2;
  auto& config = group(GroupType::gre, 12).config();
  config.size = 1;
  config.greKeyType = Lanx::GreKeyType::ingressIntf;
  config.entryCounterType = Routing::NexthopGroup::EntryCounterType::unshared;
  config.sourceIp = IpGenAddr("2001:db8::1");
  config.sourceIntf = Lanx::IntfId("Loopback0");

  EXPECT_EQ(text({.id = 12}), R"x(
ID 12
  Unprogrammed nexthop group
  Name              g
  Type              gre  (key: ingress-interface)
  Size              1
  Per entry backups disabled
  TTL               64
  Source IP         2001:db8::1
  Counters          unshared
  Hierarchical FECs disabled
  Entries (left most label is the top of the stack)
    0  (drop)
)x");
  EXPECT_EQ(json({.id = 12}), compactJson(R"({"12": {
      "nexthopGroupId": 12, "programmed": false, "nexthopGroupName": "g", "nexthopGroupType": "gre",
      "greKeyType": "ingressIntf", "autoSize": false, "numProgrammedTunnels": 0, "size": 1,
      "perEntryBackups": false, "ttl": 64, "sourceIp": "2001:db8::1",
      "entryCounterType": "unshared", "persistentCounters": false, "hierarchicalFecsEnabled": false,
      "destinationIps": {"0": "::"}, "via": {}}})"));
}

TEST_F(GroupHeader, ShowsAKeylessGreGroupOfFixedSizeWithBackups) {
  auto gre = group(GroupType::gre);
  gre.backup(1, destination("10.9.0.2"));
  gre.config().size = 2;
  EXPECT_THAT(text(), HasSubstr(R"(
  Type              gre
  Size              2
  Backup size       2
)"));
  EXPECT_NE(member("greKeyType"), "absent");
}

TEST_F(GroupHeader, TunnelLinesFollowTheType) {
  router.udpDestinationPorts->port = {{PayloadType::mpls, 6635}, {PayloadType::ipv6, 6081}};
  const std::string tos = "  TOS               8\n";
  const std::string dscp = "  DSCP to DSCP map  m\n";
  const std::string source = "  TTL               64\n  Source IP         0.0.0.0\n";
  const std::string mplsPort = "  MPLS over UDP destination port: 6635\n";
  const std::pair<GroupType, std::string> cases[] = {
      {GroupType::ipInIp, source},
      {GroupType::gre, tos + source},
      {GroupType::mpls, ""},
      {GroupType::ip, ""},
      {GroupType::mplsOverGre, tos + source},
      {GroupType::mplsOverUdp, tos + source + mplsPort},
      {GroupType::ipv4OverUdp, tos + dscp + source},
      {GroupType::ipv6OverUdp, tos + dscp + source + "  IPv6 over UDP destination port: 6081\n"},
      {GroupType::vxlan, ""},
      {GroupType::mplsOverUdpPseudowire, mplsPort},
  };
  for (const auto& [type, lines] : cases) {
    auto& config = group(type).config();
    config.tos = {8};
    config.dscpToDscpMap = "m";
    EXPECT_THAT(text(), EndsWith("  Per entry backups disabled\n" + lines));
    EXPECT_EQ(member("ttl") + member("sourceIp"), R"(64"0.0.0.0")");
  }
}

TEST_F(GroupHeader, LeavesOutPerEntryBackupsWithTheToggleOff) {
  inFreshProcess([&] {
    setToggleState("NHGEntryBackups", "NexthopGroup.json", false);
    group(GroupType::ip).config().perEntryBackups = true;
    EXPECT_EQ(text(), R"x(
g
  Unprogrammed nexthop group
  ID                1
  Type              ip
  Size              0  (auto size enabled, programmed size 0)
)x");
    EXPECT_EQ(member("perEntryBackups"), "absent");
  });
}

TEST_F(GroupHeader, CountsTunnelsOnlyOfAProgrammedGroupWithAnAdjacency) {
  group(GroupType::ip).adjacency().numProgrammedTunnels = 5;
  auto& status = router.nexthopGroupHwStatus->vrfStatus.begin()->second;
  status.programmed.clear();
  EXPECT_EQ(member("programmed") + member("numProgrammedTunnels"), "false0");
  status = {.programmed = {1}};
  EXPECT_EQ(member("programmed") + member("numProgrammedTunnels"), "true0");
}

TEST_F(GroupHeader, UnsetAddressesTakeTheGroupsFamily) {
  group(GroupType::ipInIp)
      .entry(1, destination("2001:db8::7"))
      .entry(2, nextLevelGroup("inner"))
      .entry(3, destination("10.9.0.1"));
  EXPECT_THAT(text(), HasSubstr("  Source IP         ::\n"));
  EXPECT_EQ(member("destinationIps"), R"({"0":"::","1":"2001:db8::7","2":"inner","3":"10.9.0.1"})");
}

struct GroupSelection : NexthopGroupTest {
  GroupSelection() {
    group(GroupType::ip, 10, "a");
    group(GroupType::ip, 9, "b").adjacency();
    group(GroupType::ip, 11, "c");
  }

  // The first line of each block, and the blank lines.
  static std::string outline(const Value& helper) {
    std::string outline;
    std::istringstream lines(rendered(helper));
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with(' ')) outline += line + "|";
    }
    return outline;
  }
};

TEST_F(GroupSelection, ChoosesOrdersAndTraces) {
  const struct {
    NexthopGroupQuery query;
    const char* outline;
    const char* trace;
  } cases[] = {
      {{}, "a||b||c|", "Printing all nexthop groups"},
      {{.name = "b"}, "b|", "Printing Nexthop Group: b"},
      {{.name = "x"}, "", "Printing Nexthop Group: x"},
      {{.name = "b", .onlyUnprogrammed = true},
       "a||c|",
       "Printing unprogrammed nexthop groups under vrf: default"},
      {{.id = 0}, "ID 9||ID 10||ID 11|", "Printing all nexthop groups keyed by ID"},
      {{.id = 11}, "ID 11|", "Printing Nexthop Group keyed by ID: 11"},
      {{.id = 5}, "", "Printing Nexthop Group keyed by ID: 5"},
  };
  for (const auto& expected : cases) {
    const TraceCapture trace(3);
    EXPECT_EQ(outline(display(expected.query)), expected.outline);
    EXPECT_THAT(trace.texts, ElementsAre(expected.trace));
  }
  EXPECT_EQ(rendered(display({.id = 5}), jsonFormat), "{\"nexthopGroups\":{}}\n");
}

TEST_F(GroupSelection, AllAreUnprogrammedInAVrfThatTheHardwareLacks) {
  const Value helper = display({.onlyUnprogrammed = true});
  helper.set("vrfName", "blue");
  const TraceCapture trace(8);
  EXPECT_EQ(outline(helper), "a||b||c|");
  EXPECT_THAT(trace.texts, testing::Contains("All nexthop groups are unprogrammed"));
  EXPECT_EQ(jsonAt(renderedJson(helper), {"nexthopGroups", "b", "programmed"}), "false");
}

TEST_F(GroupSelection, HidesAGroupWithoutAReadableRecord) {
  auto& records = router.nexthopGroupEntryStatus->entry;
  records.erase({"b"});
  EXPECT_EQ(outline(display()), "a||c|");
  records.corrupt({"c"});
  EXPECT_EQ(outline(display()), "a||");
  EXPECT_EQ(records.corruptionCount(), 1U);
}

TEST_F(GroupSelection, APlainBaseHelperRendersAnEmptyFrame) {
  const Value base = Rix::NexthopGroupHelperBase::NexthopGroupHelperBaseIs(
      router.nexthopGroupConfig, router.nexthopGroupEntryStatus, router.nexthopGroupHwStatus,
      router.ipv4.hardwareStatus, nullptr, nullptr, router.udpDestinationPorts, {});
  EXPECT_EQ(rendered(base), "");
  EXPECT_EQ(renderedJson(base), R"({"nexthopGroups":{}})");
  EXPECT_FALSE(base.call("isKeyId").as<bool>());
  EXPECT_TRUE(display({.id = 0}).call("isKeyId").as<bool>());
}

TEST(NexthopGroupCommands, AMissingInputIsNamedBeforeAnythingIsWritten) {
  const std::pair<std::string, void (*)(Router&)> inputs[] = {
      {"nhgConfig", [](Router& r) { r.nexthopGroupConfig.reset(); }},
      {"nhgEntryStatus", [](Router& r) { r.nexthopGroupEntryStatus.reset(); }},
      {"nhgHwStatus", [](Router& r) { r.nexthopGroupHwStatus.reset(); }},
      {"routingHwStatus", [](Router& r) { r.ipv4.hardwareStatus.reset(); }},
      {"udpDstPortConfig", [](Router& r) { r.udpDestinationPorts.reset(); }},
  };
  // Each command needs the first so many of them.
  const std::pair<Value (*)(const Router&), std::size_t> commands[] = {
      {[](const Router& r) { return makeNexthopGroupDisplay(r); }, 5},
      {makeNexthopGroupSummary, 4},
      {makeNexthopGroupMapping, 2},
  };
  for (const auto& [make, needed] : commands) {
    for (const auto& input : std::span(inputs).first(needed)) {
      Router router;
      input.second(router);
      const Value helper = make(router);
      const auto render = [&](U32 fd) {
        EXPECT_THAT(
            [&] {
              helper.call("render", {fd, jsonFormat});
            },
            raises<Fenwa::NullArgumentException>(input.first));
      };
      EXPECT_EQ(captureOutput(render), "");
    }
  }
}

TEST_F(GroupSelection, AnInterruptLeavesTheJsonOpen) {
  const InterruptReset reset;
  for (const Value& helper :
       {display(), makeNexthopGroupSummary(router), makeNexthopGroupMapping(router)}) {
    cliprint::setInterrupted();
    testing::internal::CaptureStdout();
    const std::string output = rendered(helper, jsonFormat);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "exiting interrupted\n");
    EXPECT_THAT(output, Not(HasSubstr("}")));
  }
}

TEST_F(GroupSelection, AnInterruptWithinAContainerLeavesThatOpenToo) {
  const InterruptReset reset;
  const TraceCapture tracing(3);
  Kel::traceSinkIs([](const Kel::TraceRecord&) { cliprint::setInterrupted(); });
  const std::string output = rendered(display(), jsonFormat);
  EXPECT_THAT(output, HasSubstr(R"("nexthopGroups":)"));
  EXPECT_THAT(output, Not(HasSubstr("}")));
}

using GroupConfig = NexthopGroupTest;

TEST_F(GroupConfig, AssemblesEntriesFromColumnsOfUnequalLength) {
  auto& config = group(GroupType::mpls).config();
  config.destination = {{}, {}, {.destIp = IpGenAddr("10.9.0.1")}, {}};
  config.entrySourceIp = {{}};
  EXPECT_EQ(config.entry(2), destination("10.9.0.1"));
  EXPECT_EQ(config.entry(9), EntryConfig());

  auto entry = config.begin();
  EXPECT_EQ(entry.index(), 2);
  EXPECT_EQ(++entry, config.end());
  EXPECT_DEATH(*entry, "iter_");

  EXPECT_EQ(Rix::getNhgSize(config, 8, false), 3U);
  config.size = 100;
  EXPECT_EQ(Rix::getNhgSize(config, 8, false), 8U);
}

TEST_F(GroupConfig, TakesItsFamilyFromTheFirstSourceThatTells) {
  auto builder = group(GroupType::gre);
  auto& config = builder.config();
  builder.entry(0, destination("0.0.0.0"));
  config.sourceIp = IpGenAddr("::");
  EXPECT_EQ(config.srcAndDestIpFamily(), AddressFamily::ipunknown);
  config.sourceIp = IpGenAddr("10.1.1.1");
  EXPECT_EQ(config.srcAndDestIpFamily(), AddressFamily::ipv4);
  builder.entry(2, destination("2001:db8::7"));
  EXPECT_EQ(config.srcAndDestIpFamily(), AddressFamily::ipv6);
  config.family = AddressFamily::ipv4;
  EXPECT_EQ(config.srcAndDestIpFamily(), AddressFamily::ipv4);
}

}  // namespace
}  // namespace test
