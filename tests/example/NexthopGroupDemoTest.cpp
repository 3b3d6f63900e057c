/*
 * Drives each form of `show nexthop-group` through runDemo, first as text and then with --json.
 * The text is matched only by its opening lines, enough to tell which display answered, while the
 * JSON goes through checkedJson. Malformed arguments must end in status 2 with the reason on
 * stderr.
 */
#include <gmock/gmock.h>

#include "tests/example/RunDemo.h"

namespace test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(NexthopGroupDemo, EachFormReachesItsDisplayInBothFormats) {
  // An empty argument string leaves only a trailing space, which the shell drops, so that case
  // runs the bare command.
  const std::pair<std::string, std::string> cases[] = {
      {"", "backbone\n  ID                5\n"},
      {"spines", "spines\n  ID                1\n"},
      {"id 1", "ID 1\n  Name              spines\n"},
      {"unprogrammed", "standby\n  Unprogrammed nexthop group\n"},
      {"summary", "Number of Nexthop Groups configured: 7\n"},
      {"mapping", "\nNexthop Group ID Nexthop Group Name\n"},
  };
  for (const auto& [arguments, start] : cases) {
    EXPECT_THAT(runDemo("show nexthop-group " + arguments), FieldsAre(0, StartsWith(start), ""));
    checkedJson(runDemo("--json show nexthop-group " + arguments).out);
  }
  EXPECT_THAT(runDemo("show nexthop-group scrubbers").out,
              HasSubstr("75 packets, 9600 bytes (shared)\n"));
}

TEST(NexthopGroupDemo, RefusesBadArguments) {
  // The std::string element type is what lets the literal be appended to with + below.
  for (const std::string arguments : {"id", "id -1", "summary now", "spines fabric"}) {
    EXPECT_THAT(runDemo("show nexthop-group " + arguments),
                FieldsAre(2, "", StartsWith("rix-demo: ")));
  }
}

}  // namespace
}  // namespace test
