/*
 * Checks the text and JSON forms of two nexthop group views: a summary counted by type and size,
 * and a list that maps ids to names. Each test enters groups in the fixture's router, builds a
 * helper from it and compares what the helper renders. Tests of the raw counters call
 * processNexthopGroups on the helper first and read the counters afterwards.
 */
#include "tests/CliSupport/nexthopgroup/Fixture.h"

namespace test {
namespace {

struct GroupSummary : NexthopGroupTest {
  Value summary() const { return makeNexthopGroupSummary(router); }

  // One group for each outcome: "a" gets no adjacency and counts as unprogrammed, "b" has one that
  // does not forward and counts as drop, and "c" has a forwarding one. "c" sets no size, yet lands
  // under size 4 beside "b", as its single entry has index 3.
  void addThreeGroups() {
    group(GroupType::mplsOverGre, 1, "a").config().size = 16;
    auto dropping = group(GroupType::ipInIp, 2, "b");
    dropping.config().size = 4;
    dropping.adjacency().forwards = false;
    group(GroupType::ipInIp, 3, "c").entry(3, destination("10.9.0.1")).adjacency();
  }

  static std::string counts(const Value& helper) {
    helper.call("processNexthopGroups");
    return fmt::format("{} configured, {} unprogrammed, {} drop", helper.get("nhgCount").as<U32>(),
                       helper.get("nhgUnprogrammedCount").as<U32>(),
                       helper.get("nhgDropCount").as<U32>());
  }
};

TEST_F(GroupSummary, CountsByTypeAndBySize) {
  addThreeGroups();
  EXPECT_EQ(rendered(summary()), R"(Number of Nexthop Groups configured: 3
Number of unprogrammed Nexthop Groups: 1
Number of Nexthop Groups programmed as drop: 1

  Nexthop Group Type   Configured
-------------------- ------------
            IP in IP            2
       MPLS over GRE            1

  Nexthop Group Size   Configured
-------------------- ------------
                   4            2
                  16            1
)");
  EXPECT_EQ(renderedJson(summary()), compactJson(R"({
      "numNexthopGroups": 3, "numUnprogrammedNexthopGroups": 1, "numDropNexthopGroups": 1,
      "numNexthopGroupsPerType": {"ipInIp": 2, "mplsOverGre": 1},
      "numNexthopGroupsPerSize": {"4": 2, "16": 1}})"));
}

TEST_F(GroupSummary, HasNoTablesWithoutGroups) {
  EXPECT_EQ(rendered(summary()), R"(Number of Nexthop Groups configured: 0
Number of unprogrammed Nexthop Groups: 0
Number of Nexthop Groups programmed as drop: 0
)");
  EXPECT_THAT(renderedJson(summary()),
              testing::EndsWith(R"("numNexthopGroupsPerType":{},"numNexthopGroupsPerSize":{}})"));
}

TEST_F(GroupSummary, NamesEveryType) {
  // Type 12 has no name of its own, so the text calls it Invalid like type 0, while the JSON keeps
  // the number as key. Ids start at 1.
  for (U8 type = 0; type <= 12; ++type) group(GroupType{type}, type + 1U, std::to_string(type));
  EXPECT_THAT(rendered(summary()), HasSubstr(R"(-
             Invalid            1
            IP in IP            1
                 GRE            1
                MPLS            1
                  IP            1
       MPLS over GRE            1
       MPLS over UDP            1
       IPv4 over UDP            1
       IPv6 over UDP            1
               VXLAN            1
               DZGRE            1
MPLS over UDP pseudowire            1
             Invalid            1

)"));
  EXPECT_EQ(jsonAt(renderedJson(summary()), {"numNexthopGroupsPerType", "12"}), "1");
}

TEST_F(GroupSummary, FollowsTheVrfAndCountsAgainOnASecondCall) {
  addThreeGroups();
  const Value blue = summary();
  blue.set("vrfName", "blue");
  // The configured count ignores the VRF, but programming state is looked up in "blue", where none
  // of the three groups has any.
  EXPECT_EQ(counts(blue), "3 configured, 3 unprogrammed, 0 drop");
  // A second call on the same helper sets the configured count afresh but adds to the others: 3 +
  // 3 unprogrammed, and 2 + 2 of type ipInIp.
  EXPECT_EQ(counts(blue), "3 configured, 6 unprogrammed, 0 drop");
  EXPECT_EQ(blue.get("nhgPerType", "ipInIp").as<U32>(), 4U);
}

TEST_F(GroupSummary, CopesWithIncompleteState) {
  addThreeGroups();
  // Without its adjacency "b" no longer counts as drop, but it does not become unprogrammed
  // either.
  router.nexthopGroupHwStatus->vrfStatus.begin()->second.adjacency.clear();
  EXPECT_EQ(counts(summary()), "3 configured, 1 unprogrammed, 0 drop");
  router.nexthopGroupEntryStatus->entry.corrupt({"b"});
  EXPECT_EQ(counts(summary()), "3 configured, 2 unprogrammed, 0 drop");
  // A name of 129 characters is one past the limit of 128 that the exception reports.
  group(GroupType::ip, 4, std::string(129, 'x'));
  EXPECT_THAT([&] { counts(summary()); }, raises<Fenwa::RangeException>("128"));
}

using GroupMapping = NexthopGroupTest;

TEST_F(GroupMapping, ListsNamesByAscendingId) {
  const std::string heading = R"(
Nexthop Group ID Nexthop Group Name
---------------- --------------------
)";
  EXPECT_EQ(rendered(makeNexthopGroupMapping(router)), heading + "\n");
  EXPECT_EQ(renderedJson(makeNexthopGroupMapping(router)), R"({"nexthopGroups":{}})");

  group(GroupType::ip, 10, "a-name-that-runs-past-the-rule");
  group(GroupType::ip, 7, "b");
  // Takes id 7 over from "b". The braces must come out as they are, which would fail if the name
  // were used as a format string.
  group(GroupType::ip, 7, "c{}");
  EXPECT_EQ(rendered(makeNexthopGroupMapping(router)),
            heading + "               7 c{}\n              10 a-name-that-runs-past-the-rule\n\n");
  // Ids sort as numbers; as strings, "10" would come before "7".
  EXPECT_EQ(renderedJson(makeNexthopGroupMapping(router)),
            R"({"nexthopGroups":{"7":"c{}","10":"a-name-that-runs-past-the-rule"}})");
}

}  // namespace
}  // namespace test
