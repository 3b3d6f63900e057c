/*
 * Checks that one IPv4 and one IPv6 prefix range between them show the same full set of tunnel
 * kinds. Each command runs once as text and once as JSON, and the two results are then searched
 * for every type name and for details particular to some types.
 */
#include <gmock/gmock.h>

#include "tests/example/RunDemo.h"

namespace test {
namespace {

TEST(TunnelDemo, ShowsEveryKindOfTunnelInBothFamilies) {
  for (const std::string command : {"show ip route 100.64.0.0/16 longer-prefixes",
                                    "show ipv6 route 2001:db8:64::/48 longer-prefixes"}) {
    const DemoRun text = runDemo(command);
    const std::string json = checkedJson(runDemo("--json " + command).out);
    for (const std::string type :
         {"LDP", "IS-IS SR", "OSPF SR", "Static", "BGP LU", "Nexthop Group", "SRv6 Transport",
          "IS-IS SRv6", "RSVP LER", "IS-IS FlexAlgo", "Static Interface", "VOQ Fabric"}) {
      // The suffix keeps a name from matching a longer one: "Static tunnel index" is not found in
      // "Static Interface tunnel index". The closing quote does the same for the JSON below.
      EXPECT_THAT(text.out, testing::HasSubstr(type + " tunnel index"));
      EXPECT_THAT(json, testing::HasSubstr(R"("tunnelType":")" + type + '"'));
    }
    // The rewrite index prints here as eight hex digits, and 0x0000002a is the 42 expected in the
    // JSON.
    for (const char* words :
         {"VTEP 192.0.2.17", "via SR-TE Policy 192.0.2.22, color 100", "CBF for DSCP 10-12, 46",
          "CBF for traffic class 6-7", "GRE, destination 192.0.2.20",
          "via LDP tunnel index 1, label 200015",
          "via fabric interface Ethernet5/21, rewrite index 0x0000002a", "name gold, color 200"})
      EXPECT_THAT(text.out, testing::HasSubstr(words));
    // Fragments that span several members also fix their order and nesting.
    for (const char* members :
         {R"("vtepAddr":"192.0.2.17")", R"("encapType":"gre","destination":"192.0.2.20")",
          R"("resolvingTunnel":{"tunnelType":"LDP","tunnelIndex":1},"labelStack":[200015])",
          R"("destinationId":{"systemPortId":1021},"rewriteIndex":42)",
          R"("srTePolicy":[{"endpoint":"192.0.2.22","color":100,"label":"24014"}])",
          R"({"endpoint":"192.0.2.22","color":100}],"tunnelSource":"SR-TE Policy")",
          R"({"endpoint":"192.0.2.22/32","color":200}],"tunnelSource":"RSVP LER")",
          R"("color":300,"algorithm":"low-delay"}],"tunnelSource":"IS-IS FlexAlgo")"})
      EXPECT_THAT(json, testing::HasSubstr(members));
  }
}

}  // namespace
}  // namespace test
