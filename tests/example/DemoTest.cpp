/*
 * Runs the demo through runDemo and matches exit status, stdout and stderr together. A successful
 * command gives status 0 with an empty stderr, a refused one gives status 2 with an empty stdout,
 * and output that cannot be written gives status 1.
 */
#include <gmock/gmock.h>

#include "tests/example/RunDemo.h"

namespace test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Demo, LoadsTheFourModulesInOrder) {
  EXPECT_THAT(
      runDemo("show modules"),
      FieldsAre(0,
                MatchesRegex("CliSupport .*\nRixIpRouteCliHelper .*\nCliRdAssignmentChecker .*\n"
                             "ShowIpRouteFecProtocolSummaryCliHelper .*"),
                ""));
}

TEST(Demo, ListsAndToursItsCommands) {
  EXPECT_THAT(runDemo("--help"), FieldsAre(0, HasSubstr("\n  show modules\n"), ""));
  EXPECT_THAT(runDemo(""), FieldsAre(0, HasSubstr("=== show modules ===\n"), ""));
  EXPECT_THAT(runDemo("--json"), FieldsAre(0, HasSubstr("=== show modules ===\n{"), ""));
}

TEST(Demo, AnswersABadCommandWithOneLineAndStatus2) {
  for (const char* arguments :
       {"show", "show modules now", "--yaml show modules", "show modules 'a\nb'"}) {
    // `[^\n]*` keeps the whole message on one line, so the newline inside the quoted 'a\nb' must
    // not reach stderr raw.
    EXPECT_THAT(runDemo(arguments), FieldsAre(2, "", MatchesRegex("rix-demo: [^\n]*\n")))
        << arguments;
  }
}

TEST(Demo, ReportsLostOutputWithStatus1) {
  // This redirection comes after the one runDemo adds, so the shell applies it last and it wins.
  EXPECT_THAT(runDemo("show modules >/dev/full"), FieldsAre(1, "", HasSubstr("No space left")));
}

}  // namespace
}  // namespace test
