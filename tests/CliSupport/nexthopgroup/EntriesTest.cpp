#include "tests/CliSupport/nexthopgroup/Fixture.h"

namespace test {
namespace {

using Kyto::Fib::AdjType;
using testing::EndsWith;
using testing::StartsWith;

struct Entries : NexthopGroupTest {
  // An entry's JSON from the member `from` on.
  std::string jsonFrom(const std::string& from, std::string_view index,
                       std::string_view list = "via") const {
    const std::string entry = jsonAt(member(list), {index});
    return "{" + entry.substr(entry.find('"' + from + '"'));
  }

  const NexthopGroupVia routed = resolved("10.0.1.2", "Ethernet1", "10.9.0.0/16");
};

TEST_F(Entries, ShowTheConfigurationAsTheTypeHasIt) {
  EntryConfig ownSource = destination("10.9.0.1");
  ownSource.sourceIp = IpGenAddr("192.0.2.9");
  const EntryConfig plain = destination("10.9.0.1");
  const EntryConfig labelled = destination("10.9.0.1", {200, 100});
  const std::string address = R"("destinationAddr":"10.9.0.1",)";
  const std::string tunnel = address + R"("sourceIp":"192.0.2.1",)";
  const std::string stack = R"("mplsLabelOperation":"push","mplsLabelStack":[200,100],)";
  const std::string endpoints = "tunnel-destination 10.9.0.1 tunnel-source 192.0.2.1";
  const struct {
    GroupType type;
    EntryConfig entry;
    std::string line;
    std::string members;
    bool isTunnel;
  } cases[] = {
      {GroupType::ip, labelled, "10.9.0.1", address, false},
      {GroupType::vxlan, plain, "10.9.0.1", address, true},
      {GroupType::ipInIp, ownSource, "tunnel-destination 10.9.0.1", address, true},
      {GroupType::gre, plain, endpoints, tunnel, true},
      {GroupType::ipv6OverUdp, ownSource, "tunnel-destination 10.9.0.1 tunnel-source 192.0.2.9",
       address + R"("sourceIp":"192.0.2.9",)", true},
      {GroupType::mpls, labelled, "push label-stack 200 100   nexthop 10.9.0.1", stack + address,
       true},
      {GroupType::mplsOverGre, labelled, "push label-stack 200 100   " + endpoints, stack + tunnel,
       true},
      {GroupType::mplsOverUdp, plain, "10.9.0.1", address, false},
      {GroupType::gre, nextLevelGroup("inner"), "inner",
       R"("nextLevelNexthopGroupName":"inner","destinationAddr":"",)", true},
      {GroupType::mpls, nextLevelGroup("inner"), "", R"("destinationAddr":"",)", false},
  };
  for (const auto& expected : cases) {
    const std::string type = Kel::stringValue(expected.type);
    SCOPED_TRACE(type);
    group(expected.type).entry(0, expected.entry).config().sourceIp = IpGenAddr("192.0.2.1");
    EXPECT_THAT(entryLines(), StartsWith("\n    0  " + expected.line + "\n         ("));
    EXPECT_THAT(member("via"), StartsWith(R"({"0":{"entryIndex":0,"nexthopGroupType":")" + type +
                                          "\"," + expected.members + R"("l3Intf")"));
    EXPECT_EQ(jsonAt(member("via"), {"0", "isTunnelVia"}), Kel::toText(expected.isTunnel));
  }
}

TEST_F(Entries, ShowEachWayOfBeingResolved) {
  NexthopGroupVia bridged = resolved("10.0.7.2", "Vlan7", "10.9.0.0/16");
  bridged.vlanId = 7;
  bridged.l2Intf = {};
  bridged.sbfdSessionTunnelId = 5'000'000'000;
  NexthopGroupVia noArp = routed;
  noArp.macAddr = {};
  group(GroupType::ipInIp)
      .entry(0, destination("10.0.1.2"), resolved("10.0.1.2", "Ethernet1"))
      .entry(1, destination("10.9.0.1"), bridged)
      .entry(2, destination("10.9.0.2"), noArp)
      .entry(4, destination("2001:db8::4"), {.nexthop = IpGenAddr("0.0.0.0")})
      .backup(0, destination("10.9.0.5"), inactive(routed))
      .backup(1, destination("10.9.0.6"), routed)
      .config()
      .size = 5;

  EXPECT_EQ(entryLines(), R"x(
    0  tunnel-destination 10.0.1.2
         Tunnel destination directly connected, Ethernet1
         02:00:00:00:00:01, Ethernet1
    1  tunnel-destination 10.9.0.1
         Via 10.0.7.2, Vlan7  (10.9.0.0/16)
         02:00:00:00:00:07, Not learned
         SBFD session tunnel ID: 5000000000
    2  tunnel-destination 10.9.0.2
         Via 10.0.1.2, Ethernet1  (10.9.0.0/16)
         ARP Unresolved (drop)
    3  (drop)
    4  tunnel-destination 2001:db8::4
         Tunnel unreachable (drop)
  Backup entries (left most label is the top of the stack)
    0  tunnel-destination 10.9.0.5
         Via 10.0.1.2, Ethernet1  (10.9.0.0/16)
         02:00:00:00:00:01, Ethernet1, (not active)
    1  tunnel-destination 10.9.0.6
         Via 10.0.1.2, Ethernet1  (10.9.0.0/16)
         02:00:00:00:00:01, Ethernet1
)x");
  EXPECT_EQ(jsonFrom("l3Intf", "0"), compactJson(R"({
      "l3Intf": "Ethernet1", "route": "0.0.0.0/0", "nexthopAddr": "10.0.1.2", "isTunnelVia": true,
      "l2Via": {"vlanId": 0, "l2Intf": "Ethernet1", "macAddr": "02:00:00:00:00:01"}})"));
  EXPECT_EQ(jsonFrom("l3Intf", "1"), compactJson(R"({
      "l3Intf": "Vlan7", "route": "10.9.0.0/16", "nexthopAddr": "10.0.7.2", "isTunnelVia": true,
      "l2Via": {"vlanId": 7, "l2Intf": "", "macAddr": "02:00:00:00:00:07"},
      "sbfdSessionTunnelId": 5000000000})"));
  EXPECT_THAT(jsonFrom("l2Via", "2"), EndsWith(R"(00"},"unresolvedNexthopAction":"drop"})"));
  EXPECT_EQ(jsonAt(member("via"), {"3"}), "absent");
  EXPECT_EQ(jsonFrom("l3Intf", "4"), compactJson(R"({
      "l3Intf": "", "route": "::/0", "nexthopAddr": "::", "isTunnelVia": true,
      "unresolvedNexthopAction": "drop",
      "l2Via": {"vlanId": 0, "l2Intf": "", "macAddr": "00:00:00:00:00:00"}})"));
  EXPECT_THAT(jsonFrom("l2Via", "0", "backupVia"),
              EndsWith(R"(01"},"unresolvedNexthopAction":"notActive"})"));
}

TEST_F(Entries, ShowASecondLevelFecInPlaceOfTheNexthop) {
  NexthopGroupVia nested = routed;
  nested.nextLevelFecId = FecId(AdjType::fibGenAdj, 7);
  auto builder = group(GroupType::ipInIp);
  builder.entry(0, destination("10.9.0.1"), nested)
      .entry(1, destination("10.9.0.2"), inactive(nested))
      .entry(2, destination("10.9.0.3"), resolved(FecId(AdjType::softwareAdj, 1)));
  EXPECT_THAT(entryLines(), HasSubstr("10.9.0.1\n         Via 10.0.1.2"));

  builder.config().hierarchicalFecsEnabled = true;
  EXPECT_EQ(entryLines(), R"x(
    0  tunnel-destination 10.9.0.1
         Tunnel destination is using second level FEC 1297036692682702855 (platform FEC 1297036692682702855), resolved through 10.9.0.0/16
    1  tunnel-destination 10.9.0.2
         (not programmed)
    2  tunnel-destination 10.9.0.3
)x");
  hardware.tunnelPlatformFec = true;
  EXPECT_THAT(jsonFrom("isTunnelVia", "0"),
              StartsWith(R"({"isTunnelVia":true,"nextLevelFecIndex":1297036692682702855,)"
                         R"("platformNextLevelFecIndex":1369094286720630791,"l2Via")"));
  EXPECT_THAT(
      jsonFrom("isTunnelVia", "1"),
      StartsWith(R"({"isTunnelVia":true,"unresolvedNexthopAction":"notProgrammed","l2Via")"));
}

TEST_F(Entries, GiveTheFirstReasonAgainstANextLevelGroup) {
  auto& config = group(GroupType::ip).entry(0, nextLevelGroup("inner")).config();
  config.size = 1;
  const auto expectReason = [&](const std::string& reason) {
    EXPECT_EQ(entryLines(),
              "\n    0  inner\n         (drop" + (reason.empty() ? "" : ", " + reason) + ")\n");
    EXPECT_EQ(jsonAt(member("via"), {"0", "unresolvedNexthopReason"}), '"' + reason + '"');
  };
  hardware.hierarchicalNexthopGroupSupported = true;
  expectReason("hierarchical nexthop groups not supported on this platform");
  hardware.maxFecLevels = 2;
  expectReason("hierarchical fec not enabled");
  config.hierarchicalFecsEnabled = true;
  expectReason("not configured");
  group(GroupType::gre, 2, "inner");
  expectReason("unsupported type");
  group(GroupType::ip, 2, "inner");
  expectReason("");

  hardware.hierarchicalNexthopGroupSupported = false;
  const TraceCapture trace(8);
  expectReason("hierarchical nexthop groups not supported on this platform");
  EXPECT_EQ(trace.records.back().operation, "hierarchicalNhgSupported");
}

TEST_F(Entries, BlameAFailedConnectivityCheckOnlyWithoutAVia) {
  EntryConfig monitored = destination("10.0.1.2");
  monitored.connectivityCheck = {"spine1", L3::VrfName::defaultVrf()};
  router.connectivityMonitor->unreachableHost.insert(monitored.connectivityCheck);
  auto builder = group(GroupType::ip).entry(0, monitored, routed);
  EXPECT_THAT(entryLines(), HasSubstr("\n         destination directly connected, Ethernet1\n"));

  builder.adjacency().statusFlags = Routing::Hardware::NexthopGroupAdj::viasStale;
  EXPECT_EQ(entryLines(),
            "\n    0  10.0.1.2\n         Connectivity check failed (not programmed)\n");
  EXPECT_EQ(jsonFrom("unresolvedNexthopAction", "0"),
            R"({"unresolvedNexthopAction":"notProgrammed","unresolvedNexthopReason":""})");

  router.connectivityMonitor.reset();
  EXPECT_EQ(entryLines(), "\n    0  10.0.1.2\n         (not programmed)\n");
}

TEST_F(Entries, RaiseOnMoreThan14Labels) {
  group(GroupType::mpls).entry(0, destination("10.9.0.1", std::vector<U32>(14, 16)));
  EXPECT_THAT(entryLines(), HasSubstr(" 16   nexthop 10.9.0.1\n"));

  group(GroupType::mpls).entry(0, destination("10.9.0.1", std::vector<U32>(15, 16)));
  const auto render = [&](U32 fd) {
    EXPECT_THAT(
        [&] {
          display().call("render", {fd, textFormat});
        },
        raises<Fenwa::RangeException>("Lanx::MplsStackEntryIndex::nullValue not allowed"));
  };
  EXPECT_THAT(captureOutput(render), EndsWith("    0  push label-stack "));
}

}  // namespace
}  // namespace test
