/*
 * Checks the shape of the route and FEC summaries rather than their numbers, so the patterns still
 * hold when the demo's routes change. Each display is matched as text and as JSON, and a VRF the
 * demo does not know is refused with status 2.
 */
#include <gmock/gmock.h>

#include "tests/example/RunDemo.h"

namespace test {
namespace {

using testing::ContainsRegex;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(SummaryDemo, ShowsARouteSummaryAsTwoTablesOrOneObject) {
  for (const std::string command : {"show ip route summary", "show ipv6 route summary vrf blue"}) {
    // MatchesRegex must cover the whole output, so a stray line fails. The row name may be empty,
    // but each row needs a count.
    EXPECT_THAT(
        runDemo(command),
        FieldsAre(0,
                  MatchesRegex("VRF: [a-z]+\n\nRoute type +Routes\n([a-zA-Z0-9]* +[0-9]+\n)*\n"
                               "Prefix length +Routes\n([0-9]+ +[0-9]+\n)*\n"
                               "Total routes: [0-9]+\n"),
                  ""));
    // The `,?` lets one group match both the entries followed by a comma and the last one.
    EXPECT_THAT(checkedJson(runDemo("--json " + command).out),
                MatchesRegex(R"(\{"routeCountByType":\{("\w*":[0-9]+,?)*\},)"
                             R"("routeCountByMask":\{("[0-9]+":[0-9]+,?)*\},)"
                             R"("totalNumRoutes":[0-9]+\})"));
  }
  EXPECT_THAT(runDemo("show ip route summary vrf nowhere"), FieldsAre(2, "", HasSubstr("nowhere")));
}

TEST(SummaryDemo, ShowsTheFecSummary) {
  // The {4} asks for one count under each of Drop, Non-ECMP, ECMP and Stale.
  EXPECT_THAT(runDemo("show fec summary"),
              FieldsAre(0,
                        MatchesRegex("Protocol +Drop +Non-ECMP +ECMP +Stale\n"
                                     "([a-zA-Z0-9]+( +[0-9]+){4}\n)*\nReceive FECs: [0-9]+\n"),
                        ""));
  EXPECT_THAT(checkedJson(runDemo("--json show fec summary").out),
              ContainsRegex(R"(^\{"entry":\{.*\},"receiveCount":[0-9]+\}$)"));
}

}  // namespace
}  // namespace test
