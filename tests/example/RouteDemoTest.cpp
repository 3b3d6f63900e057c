/*
 * Checks route lookups against the demo's built-in table and against tables built from a list of
 * prefixes. runOnPrefixes feeds such a list through standard input, while the other cases call
 * runDemo directly. Refused commands end in status 2, and prefix input that cannot be read or
 * parsed ends in status 1.
 */
#include <gmock/gmock.h>

#include "tests/example/RunDemo.h"

namespace test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

DemoRun runOnPrefixes(const std::string& prefixes, const std::string& command) {
  // The here-document ends at a line holding just END, so `prefixes` must be empty or end in a
  // newline. The delimiter is unquoted, so the shell would expand any $ or backquote in the list.
  return runDemo(fmt::format("--prefixes /dev/stdin {} <<END\n{}END", command, prefixes));
}

TEST(RouteDemo, ShowsTheLongestMatchOrTheLongerPrefixes) {
  EXPECT_THAT(runDemo("show ip route 10.20.0.9 detail"), FieldsAre(0, EndsWith(R"(loop

 B E      10.20.0.0/16 [200/0] PH
           via 10.0.1.2, Ethernet1 to spine1
           via 10.0.2.2, Ethernet2 to spine2

)"),
                                                                   ""));
  // A /47 leaves the lowest bit of the third group free, so 2001:db8:20::/47 covers groups 20 and
  // 21 but not 22.
  EXPECT_THAT(runDemo("show ipv6 route 2001:db8:20::/47 longer-prefixes").out,
              AllOf(HasSubstr(" 2001:db8:20::/48 "), HasSubstr(" 2001:db8:21::/48 "),
                    Not(HasSubstr("2001:db8:22::"))));
  EXPECT_THAT(runDemo("show ipv6 route vrf blue 2001:db8:30::9").out,
              HasSubstr("\nVRF: blue\nRouting entry for 2001:db8:30::9\n"));
  EXPECT_THAT(runDemo("show ip route host").out, HasSubstr("\n A  10.0.1.2/32 on Ethernet1\n"));
}

TEST(RouteDemo, RefusesWhatIsNoDestinationOfTheFamily) {
  // The second address has host bits set beyond its /8, and the third gives no prefix length to
  // search under.
  for (const char* command : {"show ip route ::1", "show ip route 10.0.0.1/8",
                              "show ip route 10.0.0.1 longer-prefixes", "show ipv6 route vrf red"})
    EXPECT_THAT(runDemo(command), FieldsAre(2, "", HasSubstr("rix-demo: "))) << command;
}

TEST(RouteDemo, BuildsItsTableFromAFileOfPrefixes) {
  const std::string prefixes = "10.2.0.0/16\n10.1.0.0/16\nfd00::/48\n";
  EXPECT_THAT(runOnPrefixes(prefixes, "show ip route").out, EndsWith(R"(not set

 B E      10.1.0.0/16 [200/0]
           via 198.18.0.101, Ethernet1
           via 198.18.1.101, Ethernet2
 B E      10.2.0.0/16 [200/0]
           via 198.18.0.100, Ethernet1

)"));
  EXPECT_EQ(jsonAt(runOnPrefixes(prefixes, "--json show ipv6 route").out,
                   {"routes", "fd00::/48", "vias", "3"}),
            R"({"nexthopAddr":"2001:db8:3::102","interface":"Ethernet4"})");

  for (const char* bad : {"10.0.0.0/8\n10.0.0.1/8\n", "10.0.0.0/8\n\n"})
    EXPECT_THAT(runOnPrefixes(bad, "show ip route"), FieldsAre(1, "", HasSubstr("line 2: ")));
  EXPECT_THAT(runDemo("--prefixes /no/such/file show ip route"),
              FieldsAre(1, "", HasSubstr("/no/such/file")));
  EXPECT_THAT(runDemo("--prefixes /dev/null"), FieldsAre(2, "", HasSubstr("needs a command")));
}

}  // namespace
}  // namespace test
