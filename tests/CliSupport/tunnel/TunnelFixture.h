#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "example/RouteQuery.h"
#include "example/TunnelState.h"
#include "tests/support/Output.h"
#include "tests/support/Process.h"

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
class TunnelFixture : public testing::Test {
protected:
  template <class Family>
  static constexpr std::string_view prefix = Family::isIpv4 ? "10.9.0.0/16" : "2001:db8:9::/48";

  FecId route(FecId fec) {
    router.route(prefix<Ipv4>, ibgp, fec);
    router.route(prefix<Ipv6>, ibgp, fec);
    return fec;
  }
  FecId route(const std::vector<Hop>& hops) { return route(router.fec(hops)); }

  template <class Family>
  std::string table(U32 format) const {
    const Fenwa::Value sorter = makeSorter<Family>(router, query);
    return captureOutput([&](U32 fd) { sorter.call("printRoutes", {fd, format, false}); });
  }

  // The route's member of the JSON table, which is checked as a whole.
  template <class Family>
  std::string json(std::string_view member) const {
    return jsonAt(checkedJson(table<Family>(jsonFormat)), {"routes", prefix<Family>, member});
  }

  // What follows the route's own line, from its newline on. The state must make valid JSON too.
  template <class Family>
  std::string lines() const {
    checkedJson(table<Family>(jsonFormat));
    const std::string text = table<Family>(textFormat);
    const std::size_t start = text.find('\n', text.find(prefix<Family>));
    return start == text.npos ? "no route" : text.substr(start, text.size() - start - 1);
  }

  void expectLines(std::string_view expected) const {
    EXPECT_EQ(lines<Ipv4>(), expected);
    EXPECT_EQ(lines<Ipv6>(), expected);
  }

  void expectJson(std::string_view member, std::string_view expected) const {
    EXPECT_EQ(json<Ipv4>(member), compactJson(expected));
    EXPECT_EQ(json<Ipv6>(member), compactJson(expected));
  }

  Router router;
  RouteQuery query;
};

}  // namespace test
