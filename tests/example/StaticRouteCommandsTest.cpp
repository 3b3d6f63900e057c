/*
 * Checks that configured static routes appear in the running configuration, the text display and
 * the JSON, then checks the `check` commands. Those keep two kinds of failure apart: a well-formed
 * request that conflicts with existing state prints its verdict on stdout with status 1, while
 * input that does not parse is reported on stderr with status 2.
 */
#include <gmock/gmock.h>

#include "tests/example/RunDemo.h"

namespace test {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Demo, ShowsAndSavesTheStaticRoutesItConfigured) {
  EXPECT_THAT(runDemo("show running-config"),
              FieldsAre(0,
                        AllOf(StartsWith("ip route 0.0.0.0/0 Ethernet1 10.0.1.2 track bfd\n"),
                              HasSubstr("\nipv6 route ::/0 Ethernet1 2001:db8:1::2\n")),
                        ""));
  EXPECT_THAT(
      runDemo("show static-routes").out,
      HasSubstr(
          "D    198.51.100.0/24 [1] tag 666, Source: config\n      Null0, name: blackhole\n"));
  // The expected value keeps its quotes because jsonAt returns the JSON text of the member, not
  // the decoded string.
  EXPECT_EQ(jsonAt(checkedJson(runDemo("--json show static-routes").out),
                   {"routes", "::/0", "preference", "1", "nexthop", "0", "source"}),
            R"("config")");
}

TEST(Demo, EndsARefusedCheckWithStatus1) {
  EXPECT_THAT(runDemo("check address Ethernet1 10.0.1.1/25"), FieldsAre(0, "ok\n", ""));
  EXPECT_THAT(
      runDemo("check address Ethernet2 2001:db8:1::1/64"),
      FieldsAre(1, "Address 2001:db8:1::1 is already assigned to interface Ethernet1\n", ""));
  // The address has no prefix length, so it is refused before any conflict is looked for.
  EXPECT_THAT(runDemo("check address Ethernet2 10.0.1.1"),
              FieldsAre(2, "", HasSubstr("bad address")));
  EXPECT_THAT(runDemo("check rd blue 65000:1"), FieldsAre(0, "ok\n", ""));
  // The same RD passes for blue just above, since blue is the VRF that holds it.
  EXPECT_THAT(runDemo("check rd red 65000:1"),
              FieldsAre(1, "RD 65000:1 already in use by VRF blue\n", ""));
}

}  // namespace
}  // namespace test
