#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "example/router/TunnelState.h"
#include "tests/support/Process.h"
#include "tests/support/RouteTableTest.h"

namespace test {

using namespace demo;
using Kyto::Fib::AdjType;

inline const Hop eth1 = via("10.0.1.2", "Ethernet1");
inline const Hop eth2 = via("10.0.2.2", "Ethernet2");
inline const Hop eth3 = via("10.0.3.2", "Ethernet3");

constexpr TunnelId ldp(U64 index) {
  return tunnelId(TunnelType::ldpTunnel, index);
}
constexpr TunnelId segmentList(U64 index) {
  return tunnelId(TunnelType::srTeSegmentListTunnel, index);
}
constexpr TunnelId rsvp(U64 index) {
  return tunnelId(TunnelType::rsvpLerTunnel, index);
}

// One route of each family over the same FEC, so that one state is shown in both layouts.
class TunnelFixture : public RouteTableTest {
protected:
  template <class Family>
  static constexpr std::string_view prefix = Family::isIpv4 ? "10.9.0.0/16" : "2001:db8:9::/48";

  FecId route(FecId fec) {
    router.route(prefix<Ipv4>, ibgp, fec);
    router.route(prefix<Ipv6>, ibgp, fec);
    return fec;
  }
  FecId route(const std::vector<Hop>& hops) { return route(router.fec(hops)); }

  // One member of the route's JSON object.
  template <class Family>
  std::string member(std::string_view name) const {
    return jsonAt(routeJson<Family>(prefix<Family>), {name});
  }

  // What follows the route's own line, from its newline on.
  template <class Family>
  std::string lines() const {
    const std::string text = routeLines<Family>();
    return text.substr(text.find('\n', 1));
  }

  void expectLines(std::string_view expected) const {
    EXPECT_EQ(lines<Ipv4>(), expected);
    EXPECT_EQ(lines<Ipv6>(), expected);
  }

  void expectJson(std::string_view name, std::string_view expected) const {
    EXPECT_EQ(member<Ipv4>(name), compactJson(expected));
    EXPECT_EQ(member<Ipv6>(name), compactJson(expected));
  }
};

}  // namespace test
