// A route's own line, and the forms that need no list of vias.

#include <gmock/gmock.h>

#include "platform/registry/Registry.h"
#include "tests/support/RouteTableTest.h"

namespace test {
namespace {

using namespace demo;
using Routing::RoutePriority;
using testing::HasSubstr;
using testing::Not;

using RouteLine = RouteTableTest;

// The object of a programmed route that was not leaked, given what follows its marks.
std::string entry(std::string_view routeType, std::string_view members) {
  // Doubled braces are literal ones to fmt, so the last placeholder is followed by the closing
  // brace of the object. Both programmed marks are fixed at true, so a test of an unprogrammed or
  // leaked route has to write out its whole object. The result is compared as text, which makes
  // the order of the members part of the expectation.
  return compactJson(fmt::format(R"({{"hardwareProgrammed": true, "routeType": "{}",
                                     "routeLeaked": false, "kernelProgrammed": true, {}}})",
                                 routeType, members));
}

// In this layout the directly connected forms leave out the preference and metric, in text and
// JSON alike, while forms with a "via" line show them as [preference/metric].
TEST_F(RouteLine, HasAFormForEachKindOfRouteInTheIpv4Layout) {
  router.route("10.1.0.0/24", connected, {via("0.0.0.0", "Ethernet1")});
  router.route("10.2.0.0/24", dropRoute, {via("")});  // leads nowhere, so it is not shown
  router.route("10.3.0.0/24", dropRoute, router.fec({}));
  // Has an empty FEC just like the drop route above, so it is the route type that decides between
  // Cpu with action forward and Null0 with action drop.
  router.route("10.4.0.0/24", {Ipv4::RouteType::routeCacheConnected}, router.fec({}));
  // The largest 32-bit metric must print as 4294967295; a signed conversion would turn it into -1.
  router.route("10.5.0.0/24", ospf, {via("10.0.0.1", "Ethernet1").label(16)}, {.metric = ~0U});
  // An interface without an address is not taken as directly connected here: the address is
  // printed empty, which leaves "via , Ethernet2".
  router.route("10.6.0.0/24", staticRoute, {via("", "Ethernet2")});
  // The next hop equals the route's own /32 address, so the static route takes the directly
  // connected form and loses its [1/0].
  router.route("10.7.0.7/32", staticRoute, {via("10.7.0.7", "Ethernet3")});
  router.route("10.8.0.0/24", ebgp, {via("10.0.0.1", "Ethernet1"), via("10.0.0.2", "Ethernet2")});
  EXPECT_EQ(routeLines(), R"(
 C        10.1.0.0/24
           directly connected, Ethernet1
 S        10.3.0.0/24
           directly connected, Null0
 RC       10.4.0.0/24
           directly connected, Cpu
 O        10.5.0.0/24 [110/4294967295]
           via 10.0.0.1, Ethernet1, label 16
 S        10.6.0.0/24 [1/0]
           via , Ethernet2
 S        10.7.0.7/32
           directly connected, Ethernet3
 B E      10.8.0.0/24 [200/0]
           via 10.0.0.1, Ethernet1
           via 10.0.0.2, Ethernet2
)");
  // The member order differs by form: vias come before directlyConnected here, but after it for
  // the drop route and the OSPF route below.
  EXPECT_EQ(routeJson("10.1.0.0/24"), entry("connected", R"("routeAction": "forward",
      "vias": [{"interface": "Ethernet1"}], "directlyConnected": true)"));
  EXPECT_EQ(routeJson("10.3.0.0/24"),
            entry("dropRoute", R"("routeAction": "drop", "directlyConnected": true, "vias": [])"));
  EXPECT_EQ(routeJson("10.4.0.0/24"), entry("routeCacheConnected", R"("routeAction": "forward",
      "directlyConnected": true, "vias": [])"));
  EXPECT_EQ(routeJson("10.5.0.0/24"), entry("OSPF", R"("preference": 110, "metric": 4294967295,
      "routeAction": "forward", "directlyConnected": false,
      "vias": [{"nexthopAddr": "10.0.0.1", "interface": "Ethernet1", "labelStack": [16]}])"));
  EXPECT_EQ(routeJson("10.8.0.0/24"), entry("eBGP", R"("preference": 200, "metric": 0,
      "routeAction": "forward",
      "vias": [{"nexthopAddr": "10.0.0.1", "interface": "Ethernet1"},
               {"nexthopAddr": "10.0.0.2", "interface": "Ethernet2"}],
      "directlyConnected": false)"));
}

// Unlike the IPv4 layout, this one prints [preference/metric] for connected and drop routes too,
// and shows an empty FEC as Null0 even for the route cache type.
TEST_F(RouteLine, HasAFormForEachKindOfRouteInTheIpv6Layout) {
  router.route("fd00:1::/64", connected, {via("::", "Ethernet1")});
  router.route("fd00:2::/64", dropRoute, router.fec({}));
  router.route("fd00:3::/64", {.ipv6Type = Ipv6::RouteType::routeCacheConnected}, router.fec({}));
  router.route("fd00:4::/64", isis, {via("fe80::1", "Ethernet1")}, {.metric = 20});
  // Mixes a real next hop with an unspecified one. The text calls just the second via directly
  // connected, but in the JSON that one via is enough to set directlyConnected for the whole
  // route, and its own object has no nexthopAddr.
  router.route("fd00:5::/64", ibgp, {via("fe80::1", "Ethernet1"), via("::", "Ethernet2")});
  EXPECT_EQ(routeLines<Ipv6>(), R"(
 C        fd00:1::/64 [0/0]
           via Ethernet1, directly connected
 S        fd00:2::/64 [1/0]
           Null0
 RC       fd00:3::/64 [0/0]
           Null0
 I L2     fd00:4::/64 [115/20]
           via fe80::1, Ethernet1
 B I      fd00:5::/64 [200/0]
           via fe80::1, Ethernet1
           via Ethernet2, directly connected
)");
  EXPECT_EQ(routeJson<Ipv6>("fd00:1::/64"), entry("connected", R"("preference": 0, "metric": 0,
      "vias": [{"interface": "Ethernet1"}], "directlyConnected": true, "routeAction": "forward")"));
  EXPECT_EQ(routeJson<Ipv6>("fd00:2::/64"), entry("dropRoute", R"("preference": 1, "metric": 0,
      "vias": [], "directlyConnected": true, "routeAction": "drop")"));
  EXPECT_EQ(routeJson<Ipv6>("fd00:4::/64"), entry("isisL2", R"("preference": 115, "metric": 20,
      "vias": [{"nexthopAddr": "fe80::1", "interface": "Ethernet1"}],
      "directlyConnected": false, "routeAction": "forward")"));
  EXPECT_EQ(routeJson<Ipv6>("fd00:5::/64"), entry("iBGP", R"("preference": 200, "metric": 0,
      "vias": [{"nexthopAddr": "fe80::1", "interface": "Ethernet1"}, {"interface": "Ethernet2"}],
      "directlyConnected": true, "routeAction": "forward")"));
}

// The layout is chosen for the table and not for the route: the fe80::1 hop of the second route
// also changes the connected route, which gains [0/0] and puts the interface before "directly
// connected".
TEST_F(RouteLine, TakesTheIpv6LayoutThroughoutAnIpv4TableWithAnIpv6Nexthop) {
  router.route("10.1.0.0/24", connected, {via("0.0.0.0", "Ethernet1")});
  router.route("10.2.0.0/24", ebgp, {via("fe80::1", "Ethernet1")});
  EXPECT_EQ(routeLines(), R"(
 C        10.1.0.0/24 [0/0]
           via Ethernet1, directly connected
 B E      10.2.0.0/24 [200/0]
           via fe80::1, Ethernet1
)");
  EXPECT_EQ(viasJson("10.1.0.0/24"), R"([{"nexthopAddr":"0.0.0.0","interface":"Ethernet1"}])");
}

// The marks fill ten columns before the prefix: an asterisk for hardware, the route codes, L for
// leaked and a percent sign for the kernel. "*O3 E1 L% " uses them all, and shorter sets of marks
// are padded to the same width.
TEST_F(RouteLine, KeepsThePrefixInItsColumnWhateverTheMarks) {
  const VrfId blue = router.addVrf("blue").id;
  const FecId fec = router.fec({via("10.0.0.1", "Ethernet1")});
  const Origin external{Ipv4::RouteType::ospfv3External1, {}, 110};
  router.route("10.1.0.0/16", external, fec,
               {.leakedFrom = blue, .inHardware = false, .inKernel = false});
  // This special id stands for no single VRF, so the text gives a phrase in place of a VRF name.
  router.route("10.2.0.0/16", ebgp, fec, {.leakedFrom = Vrf::VrfIdMap::multipleSourceVrfs});
  // A route whose source is its own VRF does not count as leaked: it gets neither the L nor a
  // source note. Its origin names no preference either, hence [0/0].
  router.route("10.3.0.0/16", {Ipv4::RouteType::ospfv3}, fec, {.leakedFrom = router.vrf().id});
  EXPECT_EQ(routeLines(), R"(
*O3 E1 L% 10.1.0.0/16 [110/0] (source VRF blue)
           via 10.0.0.1, Ethernet1
 B E L    10.2.0.0/16 [200/0] (multiple source VRFs)
           via 10.0.0.1, Ethernet1
 O3       10.3.0.0/16 [0/0]
           via 10.0.0.1, Ethernet1
)");
  EXPECT_EQ(routeJson("10.1.0.0/16"), compactJson(R"({"hardwareProgrammed": false,
      "routeType": "OSPFv3", "routeLeaked": true, "kernelProgrammed": false,
      "routeSubtype": "External1", "preference": 110, "metric": 0, "srcVrf": "blue",
      "routeAction": "forward", "directlyConnected": false,
      "vias": [{"nexthopAddr": "10.0.0.1", "interface": "Ethernet1"}]})"));
  // The plain OSPFv3 type has no subtype to report, so the member is left out rather than printed
  // empty.
  EXPECT_THAT(routeJson("10.3.0.0/16"), Not(HasSubstr("routeSubtype")));
}

TEST_F(RouteLine, ShowsPrioritiesDescriptionsAndUnresolvedRoutesOnlyInDetail) {
  router.addVrf("blue");
  // The interface lies in "blue" while the routes are in the default VRF. That difference is what
  // brings out the egress VRF note.
  router.interface("Ethernet4", {}, "blue");
  // The quotes must be escaped in JSON but printed as they are in text, and the percent sign must
  // survive any formatting on the way.
  router.describeInterface("Ethernet4", "to \"core\" 100%");
  router.route("10.1.0.0/16", staticRoute, {via("10.0.4.2", "Ethernet4")},
               {.priority = RoutePriority::high});
  router.route("10.2.0.0/16", connected, {via("0.0.0.0", "Ethernet4")});
  // Neither this hop nor the one of the next route has an interface. Such routes are left out of
  // the normal output and appear in detail, the connected one as <Internal>.
  router.route("10.3.0.0/16", staticRoute, {via("10.9.9.9")});
  router.route("10.4.0.0/16", connected, {via("0.0.0.0")});
  router.route("fd00:2::/64", connected, {via("::", "Ethernet4")});
  router.route("fd00:4::/64", connected, {via("::")});
  EXPECT_EQ(routeLines(), R"(
 S        10.1.0.0/16 [1/0]
           via 10.0.4.2, Ethernet4 (egress VRF blue)
 C        10.2.0.0/16
           directly connected, Ethernet4 (egress VRF blue)
)");

  // The same routes are printed again with detail on, so whatever differs from the lines above
  // comes from this flag: the PH mark, the interface description and the two unresolved routes.
  query.detail = true;
  EXPECT_EQ(routeLines(), R"(
 S        10.1.0.0/16 [1/0] PH
           via 10.0.4.2, Ethernet4 (egress VRF blue) to "core" 100%
 C        10.2.0.0/16
           directly connected, Ethernet4 (egress VRF blue) to "core" 100%
 S        10.3.0.0/16 [1/0]
           via 10.9.9.9
 C        10.4.0.0/16
           directly connected, <Internal>
)");
  EXPECT_EQ(routeJson("10.1.0.0/16"), entry("static", R"("preference": 1, "metric": 0,
      "routePriority": "high", "routeAction": "forward", "directlyConnected": false,
      "vias": [{"nexthopAddr": "10.0.4.2", "interface": "Ethernet4", "egressVrf": "blue",
                "interfaceDescription": "to \"core\" 100%"}])"));
  // An unresolved connected route yields an empty list of vias here, but a list with one empty
  // object in the IPv6 layout below.
  EXPECT_EQ(viasJson("10.4.0.0/16"), "[]");
  EXPECT_EQ(routeLines<Ipv6>(), R"(
 C        fd00:2::/64 [0/0]
           via Ethernet4 (egress VRF blue), directly connected to "core" 100%
 C        fd00:4::/64 [0/0]
           directly connected, <Internal>
)");
  EXPECT_EQ(viasJson<Ipv6>("fd00:4::/64"), "[{}]");
}

TEST_F(RouteLine, GivesEachReceiveRouteTheInterfaceOfItsOwnAddress) {
  router.interface("Loopback0", {"192.0.2.1/32", "fd00::1/128"});
  router.interface("Loopback1", {"192.0.2.2/32"});
  // Both IPv4 receive routes share this FEC, and its via names no interface. The interface
  // therefore has to be found by the address of each route; one stored with the FEC would show the
  // same loopback twice.
  const FecId toCpu = router.fec({via("0.0.0.0")});
  router.route("192.0.2.1/32", receive, toCpu);
  router.route("192.0.2.2/32", receive, toCpu);
  router.route("fd00::1/128", receive, {via("::")});
  EXPECT_EQ(routeLines(), R"(
 C        192.0.2.1/32
           directly connected, Loopback0
 C        192.0.2.2/32
           directly connected, Loopback1
)");
  EXPECT_EQ(routeLines<Ipv6>(), R"(
 C        fd00::1/128 [0/0]
           via Loopback0, directly connected
)");
}

TEST_F(RouteLine, MarksASingleViaAsBackupOnlyIfItIsOne) {
  router.addVrf("blue");
  router.interface("Ethernet2", {}, "blue");
  router.route("10.1.0.0/16", ospf,
               {via("10.0.0.1", "Ethernet1"), via("10.0.0.2", "Ethernet2").backup()});
  // Narrows the output to the vias over one interface. The route still has two vias, but a single
  // one is left to print, and the backup mark must come from that via and not from its place in
  // the list.
  const auto keepOnly = [&](const char* intf) {
    query.discardNonMatchingVia = true;
    const auto status = Fenwa::make<Interface::IntfStatus>(Lanx::IntfId(intf));
    query.filters = {Fenwa::construct("Rix::RouteFilterIntf", {status})};
  };

  keepOnly("Ethernet1");
  // The expected text runs up to the final newline, so a wrongly added ", backup" would fail the
  // test.
  EXPECT_THAT(routeLines(), testing::EndsWith(" via 10.0.0.1, Ethernet1\n"));
  keepOnly("Ethernet2");
  EXPECT_THAT(routeLines(), HasSubstr(" via 10.0.0.2, Ethernet2, backup (egress VRF blue)\n"));
  EXPECT_EQ(viasJson("10.1.0.0/16"), compactJson(R"([{"nexthopAddr": "10.0.0.2",
      "interface": "Ethernet2", "viaType": "backup", "egressVrf": "blue"}])"));
  // The IPv6 layout puts the backup mark after the egress VRF, whereas the IPv4 layout puts it
  // before.
  useIpv6Layout();
  EXPECT_THAT(routeLines(), HasSubstr(" via 10.0.0.2, Ethernet2 (egress VRF blue), backup\n"));
}

TEST_F(RouteLine, ShowsASingleVxlanViaOnlyIfItsTunnelIsKnown) {
  const auto vxlan = [](U64 index) {
    return TunnelId::convertToTunnelValue(Tunnel::TunnelTable::TunnelType::evpnVxlanTunnel, index);
  };
  // Enters tunnel 1 alone. The route over tunnel 2 then has a single via that cannot be resolved,
  // so the whole route is missing from the output.
  router.evpnVxlanTunnels->entry.set({vxlan(1), Lanx::EthAddr("02:00:00:00:00:01"), 5000,
                                      Lanx::IpGenAddr("192.0.2.9"), Lanx::IntfId("Vxlan1")});
  router.route("10.1.0.0/16", ebgp, {via("0.0.0.0", vxlan(1))});
  router.route("10.2.0.0/16", ebgp, {via("0.0.0.0", vxlan(2))});
  router.route("fd00:1::/64", ebgp, {via("::", vxlan(1))});
  // Set for IPv6 only, and of the two tables only the IPv6 one goes on to name the local interface
  // Vxlan1.
  router.ipv6.hardwareStatus->maxVxlanInterfaces = 2;
  EXPECT_EQ(routeLines(), R"(
 B E      10.1.0.0/16 [200/0]
           via VTEP 192.0.2.9 VNI 5000 router-mac 02:00:00:00:00:01
)");
  // The unspecified next hop becomes an empty nexthopAddr; the useful address is in vtepAddr.
  EXPECT_EQ(viasJson("10.1.0.0/16"), compactJson(R"([{"nexthopAddr": "", "vtepAddr": "192.0.2.9",
      "vni": 5000, "routerMac": "02:00:00:00:00:01"}])"));
  EXPECT_EQ(routeLines<Ipv6>(), R"(
 B E      fd00:1::/64 [200/0]
           via VTEP 192.0.2.9 VNI 5000 router-mac 02:00:00:00:00:01 local-interface Vxlan1
)");
  EXPECT_EQ(viasJson<Ipv6>("fd00:1::/64"), compactJson(R"([{"nexthopAddr": "",
      "vtepAddr": "192.0.2.9", "vni": 5000, "routerMac": "02:00:00:00:00:01",
      "localInterface": "Vxlan1"}])"));
}

TEST_F(RouteLine, ShowsTheFirstNexthopGroupAloneInTheOlderModel) {
  query.degradeNhgModel = true;
  router.nexthopGroupId("spines", 5);
  // The FEC leads to three groups, of which just 5 has been given a name. The output passes over
  // group 0, shows 5 and leaves out 6.
  const FecId groups = router.fec({viaNexthopGroup(0), viaNexthopGroup(5), viaNexthopGroup(6)});
  router.route("10.1.0.0/16", nexthopGroupRoute, groups);
  router.route("fd00:1::/64", nexthopGroupRoute, groups);
  // With no group in the FEC, the IPv6 layout still prints the route, followed by a bare "via".
  router.route("fd00:2::/64", nexthopGroupRoute, router.fec({}));
  EXPECT_EQ(routeLines(), R"(
 NG       10.1.0.0/16 [1/0]
           via spines, Nexthop Group ID 5
)");
  EXPECT_EQ(routeJson("10.1.0.0/16"), entry("nexthopGroupStaticRoute", R"("preference": 1,
      "metric": 0, "routeAction": "forward", "directlyConnected": false,
      "nexthopGroup": {"groupName": "spines", "groupId": 5}, "vias": [])"));
  EXPECT_EQ(routeLines<Ipv6>(), R"(
 NG       fd00:1::/64 [1/0]
           via spines, Nexthop Group ID 5
 NG       fd00:2::/64 [1/0]
           via
)");
  EXPECT_EQ(routeJson<Ipv6>("fd00:1::/64"), entry("nexthopGroupStaticRoute", R"("preference": 1,
      "metric": 0, "nexthopGroup": {"groupName": "spines", "groupId": 5}, "vias": [],
      "directlyConnected": false, "routeAction": "forward")"));
}

TEST_F(RouteLine, CallsAllOfBgpOneTypeInTheOlderModelOfTheIpv6Layout) {
  query.degradeIp6RouteTypeModel = true;
  router.route("10.1.0.0/16", ebgp, {via("10.0.0.1", "Ethernet1")});
  router.route("fd00:1::/64", ibgp, {via("fe80::1", "Ethernet1")});
  router.route("fd00:2::/64", staticRoute, {via("fe80::1", "Ethernet1")});
  EXPECT_EQ(jsonAt(routeJson<Ipv6>("fd00:1::/64"), {"routeType"}), R"("bgp")");
  EXPECT_EQ(jsonAt(routeJson<Ipv6>("fd00:2::/64"), {"routeType"}), R"("static")");
  EXPECT_THAT(routeLines<Ipv6>(), HasSubstr(" B I      fd00:1::/64"));
  EXPECT_EQ(jsonAt(routeJson("10.1.0.0/16"), {"routeType"}), R"("eBGP")");
  // The older type names go with the layout and not with the address family: the same IPv4 route
  // changes from eBGP to bgp once its table uses the IPv6 layout.
  useIpv6Layout();
  EXPECT_EQ(jsonAt(routeJson("10.1.0.0/16"), {"routeType"}), R"("bgp")");
}

TEST_F(RouteLine, ReportsAMissingFecOnALineOfItsOwnAndInTextOnly) {
  router.route("10.1.0.0/16", staticRoute, FecId(0x2a));
  router.route("10.2.0.0/16", dropRoute, router.fec({}));
  const Fenwa::Value snapshot = sorter();
  // Takes the FEC out of the finished snapshot, so that printing still comes upon the route but
  // can no longer find what it points to.
  snapshot.erase("fec", {FecId(0x2a)});
  // The report stands one column further left than a normal route line and gives the FEC id in
  // hex. The route after it is still printed.
  EXPECT_THAT(print(snapshot, textFormat),
              HasSubstr("\nS       10.1.0.0/16 <FecId 2a not found>\n S        10.2.0.0/16\n"));
  EXPECT_THAT(checkedJson(print(snapshot, jsonFormat)), Not(HasSubstr("10.1.0.0")));
}

TEST_F(RouteLine, ShowsRouteCacheRoutesAndWhetherTheHardwareTookThem) {
  router.cachedRoute("10.1.0.0/16",
                     {{10, Lanx::IpGenAddr("192.0.2.8"), Lanx::EthAddr("02:00:00:00:00:08")},
                      {20, Lanx::IpGenAddr("192.0.2.9"), Lanx::EthAddr("02:00:00:00:00:09")}});
  router.cachedRoute("10.2.0.0/16", {});
  router.routeCacheUnprogrammedRoutes->route.set(
      {router.vrf().id, Lanx::IpGenPrefix("10.1.0.0/16")}, {});
  // A cached route with no VTEPs takes the form of a drop route: Null0, and no preference or
  // metric.
  EXPECT_EQ(routeLines(), R"(
*S        10.1.0.0/16 [0/0]
           via VTEP 192.0.2.8 VNI 10 router-mac 02:00:00:00:00:08
           via VTEP 192.0.2.9 VNI 20 router-mac 02:00:00:00:00:09
 S        10.2.0.0/16
           directly connected, Null0
)");
}

}  // namespace
}  // namespace test
