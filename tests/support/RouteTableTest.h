#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "example/router/RouteQuery.h"
#include "tests/support/Output.h"

namespace test {

using demo::Ipv4;
using demo::Ipv6;

// A router to fill and a command to adjust; each function runs that command afresh, by name.
class RouteTableTest : public testing::Test {
protected:
  template <class Family = Ipv4>
  Fenwa::Value sorter() const {
    return demo::makeSorter<Family>(router, query);
  }

  static std::string print(const Fenwa::Value& sorter, U32 format, bool printVrf = false) {
    return captureOutput([&](U32 fd) {
      EXPECT_TRUE(sorter.call("printRoutes", {fd, format, printVrf}).as<bool>());
    });
  }

  // The whole table in compact JSON, which must parse strictly.
  template <class Family = Ipv4>
  std::string json() const {
    return checkedJson(print(sorter<Family>(), jsonFormat));
  }

  // One route's object, and its list "vias"; "absent" if there is none.
  template <class Family = Ipv4>
  std::string routeJson(std::string_view prefix) const {
    return jsonAt(json<Family>(), {"routes", prefix});
  }
  template <class Family = Ipv4>
  std::string viasJson(std::string_view prefix) const {
    return jsonAt(json<Family>(), {"routes", prefix, "vias"});
  }

  // The whole table in text. The JSON of the same state is checked on the way.
  template <class Family = Ipv4>
  std::string table() const {
    json<Family>();
    return print(sorter<Family>(), textFormat);
  }

  // A newline and what stands between the legend and the closing empty line, so that a test can
  // write it as a raw string. "Gateway of last resort is not set" is left out.
  template <class Family = Ipv4>
  std::string routeLines() const {
    std::string lines = belowLegend<Family>();
    constexpr std::string_view noGateway = "Gateway of last resort is not set\n\n";
    if (lines.starts_with(noGateway)) lines.erase(0, noGateway.size());
    return "\n" + lines;
  }

  template <class Family = Ipv4>
  std::string belowLegend() const {
    const std::string text = table<Family>();
    const std::size_t start = text.find("\n\n") + 2;
    EXPECT_TRUE(text.ends_with("\n\n")) << text;
    return text.substr(start, text.size() - start - 1);
  }

  // Gives the IPv4 table the IPv6 layout, by an IPv6 next hop on a route that only `detail` shows.
  void useIpv6Layout() {
    router.route("240.0.0.0/4", {Ipv4::RouteType::martian}, {demo::via("fe80::1", "Ethernet1")});
  }

  // A ring of ten FECs, and a detour that enters it at depth 7, one level too deep to come round.
  struct RingAndDetour {
    demo::FecId detour;
    demo::FecId ring;
  };
  RingAndDetour ringAndDetour() {
    const auto chainTo = [&](demo::FecId end, int length) {
      while (length-- > 0) end = router.fec({demo::via("10.9.0.1", end)});
      return end;
    };
    const RingAndDetour fecs{router.newFecId(), router.newFecId()};
    const demo::FecId last = chainTo(fecs.ring, 1);
    router.fec({.fecId = fecs.ring}, {demo::via("10.9.0.1", chainTo(last, 8))});
    router.fec({.fecId = fecs.detour}, {demo::via("10.9.0.1", chainTo(last, 5))});
    return fecs;
  }

  // Shows only the next hops on this interface.
  void filterByInterface(std::string_view name) {
    query.intf = true;
    query.intfStatus = Fenwa::make<Interface::IntfStatus>(Lanx::IntfId(name));
  }

  demo::Router router;
  demo::RouteQuery query;
};

}  // namespace test
