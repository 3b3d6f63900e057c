// The legends of the route tables. Their uneven punctuation is what operators' scripts expect.

#include "CliSupport/core/RouteSorter.h"

namespace Rix {
namespace {

constexpr std::string_view ipv4SourceCodes =
    "Source Codes:\n"
    "       C - connected, S - static, K - kernel,\n"
    "       O - OSPF, O IA - OSPF inter area, O E1 - OSPF external type 1,\n"
    "       O E2 - OSPF external type 2, O N1 - OSPF NSSA external type 1,\n"
    "       O N2 - OSPF NSSA external type2, O3 - OSPFv3,\n"
    "       O3 IA - OSPFv3 inter area, O3 E1 - OSPFv3 external type 1,\n"
    "       O3 E2 - OSPFv3 external type 2,\n"
    "       O3 N1 - OSPFv3 NSSA external type 1,\n"
    "       O3 N2 - OSPFv3 NSSA external type2, B - Other BGP Routes,\n"
    "       B I - iBGP, B E - eBGP, R - RIP, I L1 - IS-IS level 1,\n"
    "       I L2 - IS-IS level 2, A B - BGP Aggregate,\n"
    "       A O - OSPF Summary, NG - Nexthop Group Static Route,\n"
    "       V - VXLAN Control Service, M - Martian,\n"
    "       DH - DHCP client installed default route,\n"
    "       DP - Dynamic Policy Route, L - VRF Leaked,\n"
    "       G  - gRIBI, RC - Route Cache Route,\n"
    "       CL - CBF Leaked Route\n";

constexpr std::string_view ipv6SourceCodes =
    "Source Codes:\n"
    "       C - connected, S - static, K - kernel, O3 - OSPFv3,\n"
    "       O3 IA - OSPFv3 inter area, O3 E1 - OSPFv3 external type 1,\n"
    "       O3 E2 - OSPFv3 external type 2,\n"
    "       O3 N1 - OSPFv3 NSSA external type 1\n"
    "       O3 N2 - OSPFv3 NSSA external type2, B - Other BGP Routes,\n"
    "       A B - BGP Aggregate, R - RIP,\n"
    "       I L1 - IS-IS level 1, I L2 - IS-IS level 2, DH - DHCP,\n"
    "       NG - Nexthop Group Static Route, M - Martian,\n"
    "       DP - Dynamic Policy Route, L - VRF Leaked,\n"
    "       G  - gRIBI, RC - Route Cache Route,\n"
    "       CL - CBF Leaked Route\n";

constexpr std::string_view detailCodes =
    "Priority Codes:\n"
    "       PL - Priority low, PM - Priority medium, PH - Priority high\n"
    "Other Codes:\n"
    "       LR - Part of a recursive route resolution loop\n";

}  // namespace

template <class Family>
Fenwa::String BasicRouteSorter<Family>::legend() const {
  if (this->usingLdpRouteStatus()) return "Codes: I L1 - IS-IS level 1, I L2 - IS-IS level 2\n";
  Fenwa::String text(Family::isIpv4 ? ipv4SourceCodes : ipv6SourceCodes);
  if (detail()) text += detailCodes;
  return text;
}

template <class Family>
Fenwa::String BasicRouteSorter<Family>::hostLegend() const {
  return Family::isIpv4
             ? "R - receive, B - broadcast, F - FIB, A - attached, D - directed broadcast\n"
             : "R - receive, F - FIB, A - attached\n";
}

template Fenwa::String RouteSorter::legend() const;
template Fenwa::String Route6Sorter::legend() const;
template Fenwa::String RouteSorter::hostLegend() const;
template Fenwa::String Route6Sorter::hostLegend() const;

}  // namespace Rix
