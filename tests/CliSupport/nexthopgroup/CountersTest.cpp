#include <sstream>

#include "CliSupport/nexthopgroup/CounterTypes.h"
#include "tests/CliSupport/nexthopgroup/Fixture.h"

namespace test {
namespace {

using Rix::CounterEntry;

struct Counters : NexthopGroupTest {
  Counters() {
    hardware.nexthopGroupCountersSupported = true;
    builder.entry(0, entry, via).counter(0, {.counterIndex = 7, .packets = 10, .bytes = 640});
  }

  std::vector<std::string> counterLines() const {
    std::vector<std::string> found;
    std::istringstream lines(entryLines());
    for (std::string line; std::getline(lines, line);) {
      if (line.find(" packets") != line.npos) found.push_back(line);
    }
    return found;
  }

  const EntryConfig entry = destination("10.0.1.2");
  const NexthopGroupVia via = resolved("10.0.1.2", "Ethernet1");
  NexthopGroupBuilder builder = group(GroupType::ip);
  const CounterTables tables{router};
};

TEST_F(Counters, ShowWhatWasCountedSinceTheSnapshot) {
  tables.snapshot.counter.set({.counterIndex = 7, .packets = 4, .bytes = 641});
  builder.adjacency().via[0].sbfdSessionTunnelId = 3;
  EXPECT_EQ(entryLines(), R"x(
    0  10.0.1.2
         destination directly connected, Ethernet1
         02:00:00:00:00:01, Ethernet1
         6 packets, 18446744073709551615 bytes
         SBFD session tunnel ID: 3
)x");
  EXPECT_THAT(
      member("via"),
      testing::EndsWith(R"("},"packets":6,"bytes":18446744073709551615,"counterInUse":true,)"
                        R"("sharedTunnel":false,"sbfdSessionTunnelId":3}})"));
}

TEST_F(Counters, AreNotInUseWithoutAnActiveKey) {
  builder.entry(1, entry, via).counter(1, {.counterIndex = 8, .packets = 1, .bytes = 64});
  builder.entry(2, entry, via).entry(3, nextLevelGroup("inner"), via).entry(4, entry);
  tables.active.status.erase(7);
  tables.active.status.set({.counterIndex = 8, .state = FlexCounters::KeyState::released});
  EXPECT_THAT(counterLines(), ElementsAre("         10 packets, 640 bytes (counter not in use)",
                                          "         1 packets, 64 bytes (counter not in use)",
                                          "         0 packets, 0 bytes (counter not in use)"));
  EXPECT_THAT(member("via"), HasSubstr(R"("packets":10,"bytes":640,"counterInUse":false)"));
}

TEST_F(Counters, GoWithWhicheverOfAnEntryAndItsBackupForwards) {
  const std::string counted = "         10 packets, 640 bytes";
  const std::string zero = "         0 packets, 0 bytes";
  builder.backup(0, entry, via);
  NexthopGroupVia& primary = builder.adjacency().via[0];
  NexthopGroupVia& backup = builder.adjacency().backupVia[0];
  EXPECT_THAT(counterLines(), ElementsAre(counted, counted));
  primary.active = false;
  EXPECT_THAT(counterLines(), ElementsAre(zero, counted));
  backup.active = false;
  EXPECT_THAT(counterLines(), ElementsAre(counted, zero));
}

TEST_F(Counters, AreSharedAmongPrimaryViasOfTheVrf) {
  auto other = group(GroupType::ip, 2, "other").entry(0, entry, via).backup(0, entry, via);
  other.adjacency().backupVia[0].counterIndex = 7;
  EXPECT_THAT(counterLines(), ElementsAre("         10 packets, 640 bytes"));
  other.adjacency().via[0].counterIndex = 7;
  EXPECT_THAT(counterLines(), ElementsAre("         10 packets, 640 bytes (shared)"));
  EXPECT_EQ(jsonAt(member("via"), {"0", "sharedTunnel"}), "true");
  builder.config().entryCounterType = Routing::NexthopGroup::EntryCounterType::unshared;
  EXPECT_THAT(counterLines(), ElementsAre("         10 packets, 640 bytes"));
}

TEST_F(Counters, EachPassOverTheViasCountsAgain) {
  builder.entry(1, entry, via);
  const Value helper = display({.name = "unknown"});
  rendered(helper);
  EXPECT_TRUE(helper.keys("counterIndexMap").empty());
  helper.call("processNexthopVias");
  helper.call("processNexthopVias");
  EXPECT_EQ(helper.keys("counterIndexMap").size(), 1U);
  EXPECT_EQ(helper.get("counterIndexMap", 7).as<U32>(), 2U);
}

TEST_F(Counters, AreLeftOutUnlessEnabled) {
  const Value helper = display();
  helper.get("counterHelper").set("counterEnabled", false);
  EXPECT_THAT(rendered(helper), testing::Not(HasSubstr("packets")));
  EXPECT_FALSE(helper.get("counterHelper").call("counterInUse", {1, 0}).as<bool>());
}

TEST_F(Counters, MountFourTablesAndDoWithoutAny) {
  makeNexthopGroupCounters(router);
  std::vector<std::string> mounted, lines;
  for (const KelKyto::MountPoint& mount : std::vector(router.entityManager->mounted)) {
    mounted.push_back(mount.path + " " + mount.typeName);
    Fenwa::Ptr<Fenwa::Node>& entity = router.entityManager->published[mount.path];
    const Fenwa::Ptr<Fenwa::Node> table = std::exchange(entity, Fenwa::make<Fenwa::Node>());
    lines.push_back(counterLines().at(0));
    EXPECT_FALSE(makeNexthopGroupCounters(router).call("counterInUse", {1, 0}).as<bool>());
    entity = table;
  }
  EXPECT_THAT(
      mounted,
      ElementsAre(
          "tunnel/nexthop/counterkeyinfo Routing::NexthopGroup::NexthopGroupEntryToCounterKeyTable",
          "flexCounters/counterTable/nexthop/4294967295 FlexCounters::CounterTable",
          "flexCounters/snapshotTable/nexthop/4294967295 FlexCounters::CounterTable",
          "hardware/counter/tunnel/activecounterkeys FlexCounters::CounterKeyStatusTable"));
  const std::string unread = "         0 packets, 0 bytes (counter not in use)";
  EXPECT_THAT(lines, ElementsAre(unread, unread, unread,
                                 "         10 packets, 640 bytes (counter not in use)"));

  router.entityManager->published.clear();
  EXPECT_THAT(counterLines(), ElementsAre(unread));
}

TEST_F(Counters, ACorruptRecordReadsAsAbsent) {
  tables.running.counter.corrupt(7);
  const Value counts = makeNexthopGroupCounters(router).call("getCounters", {1, 0});
  EXPECT_EQ(counts.as<CounterEntry>(), CounterEntry(0, 0));
  EXPECT_EQ(tables.running.counter.corruptionCount(), 1U);
}

TEST(CounterTypes, AnIndexReadsItsTextFormAndHashesBothFields) {
  Kel::CharRange text(R"(Rix::CounterIndex(counterIndex=7, chipMask="0,64,255"))");
  const Rix::CounterIndex index(text);
  EXPECT_EQ(index.counterIndex(), 7U);
  EXPECT_EQ(index.chipMask().stringValue(), "0,64,255");

  Rix::CounterIndex other = index;
  other.chipMaskIs(Ubo::ChipSet("0,64"));
  EXPECT_NE(other.hash(), index.hash());
  other = index;
  other.counterIndexIs(8);
  EXPECT_NE(other.hash(), index.hash());

  Kel::CharRange tooHigh("Rix::CounterIndex(counterIndex=7, chipMask=256)");
  EXPECT_THAT([&] { Rix::CounterIndex{tooHigh}; }, raises<Fenwa::Exception>("chipMask"));
}

TEST(CounterTypes, TheInterfaceMustBeImplemented) {
  EXPECT_DEATH(Rix::NexthopGroupCliCounterInterface().getCounters({}),
               "Need to implement getCounters in a derived class");
}

}  // namespace
}  // namespace test
