#include "bench/Workloads.h"

#include <fcntl.h>

#include "example/router/NexthopGroupBuilder.h"
#include "example/router/NexthopGroupQuery.h"
#include "example/router/PrefixTable.h"
#include "example/router/RouteQuery.h"
#include "example/router/RouteSummary.h"
#include "example/router/StaticRoute.h"

namespace bench {
namespace {

using namespace demo;
using cliprint::OutputFormat;
using Fenwa::Value;

constexpr U32 text = Kel::enumValue(OutputFormat::text);

int devNull() {
  static const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  return fd;
}

bool isIpv4(const Prefixes& prefixes) {
  return prefixes.front().af() == Ipv4::af;
}

Work routeCommand(Router router, bool ipv4, const RouteQuery& query,
                  OutputFormat format = OutputFormat::text) {
  return [=, router = std::move(router)] {
    const Value sorter = ipv4 ? makeSorter<Ipv4>(router, query) : makeSorter<Ipv6>(router, query);
    sorter.call("printRoutes", {devNull(), Kel::enumValue(format), true});
  };
}

std::vector<StaticRoute> staticRoutes(std::size_t count) {
  std::vector<StaticRoute> routes;
  for (const Lanx::IpGenPrefix& prefix : generatePrefixes(Ipv4::af, count)) {
    routes.push_back({.prefix = prefix.stringValue(), .hop = "198.18.0.1", .intf = "Ethernet1"});
  }
  return routes;
}

Router routerConfiguredWith(const std::vector<StaticRoute>& routes) {
  Router router;
  configureAll(router, router.ipv4.staticRoutes, routes);
  return router;
}

}  // namespace

Prefixes generatePrefixes(Lanx::AddressFamily af, std::size_t count) {
  Prefixes prefixes;
  for (U32 i = 0; i < count; ++i) {
    // An odd factor permutes the 24-bit numbers.
    const U32 network = i * 0x9e3779U & 0xffffff;
    if (af == Ipv4::af) {
      prefixes.emplace_back(Lanx::Prefix(Lanx::IpAddr(network << 8), 24));
    } else {
      prefixes.emplace_back(Lanx::Ip6Prefix({U64{0x2a} << 56 | U64{network} << 16, 0}, 48));
    }
  }
  return prefixes;
}

Work printTable(const Prefixes& prefixes, OutputFormat format) {
  return routeCommand(prefixTableRouter(prefixes), isIpv4(prefixes), {}, format);
}

Work printLongestMatch(const Prefixes& prefixes) {
  const std::string host =
      fmt::format("{}/{}", prefixes.front().address(), isIpv4(prefixes) ? 32 : 128);
  return routeCommand(prefixTableRouter(prefixes), isIpv4(prefixes), {.prefix = host});
}

Work summarise(const Prefixes& prefixes) {
  return [router = prefixTableRouter(prefixes), ipv4 = isIpv4(prefixes)] {
    ipv4 ? loadRouteSummary<Ipv4>(router) : loadRouteSummary<Ipv6>(router);
  };
}

Work printRoutes(std::size_t count) {
  return printTable(generatePrefixes(Ipv4::af, count), OutputFormat::text);
}

Work printRoutesWithOwnFecs(std::size_t count) {
  Router router;
  const std::vector<Hop> hops{via("198.18.0.1", "Ethernet1"), via("198.18.1.1", "Ethernet2")};
  for (const Lanx::IpGenPrefix& prefix : generatePrefixes(Ipv4::af, count))
    router.route(prefix, ebgp, router.fec(hops));
  return routeCommand(std::move(router), true, {});
}

Work printAttachedHosts(std::size_t count) {
  Router router;
  for (const Lanx::IpGenPrefix& prefix : generatePrefixes(Ipv4::af, count))
    router.attachedHost(prefix.address().stringValue(), "Vlan1");
  return routeCommand(std::move(router), true, {.host = true});
}

Work addStaticRoutes(std::size_t count) {
  return [routes = staticRoutes(count)] { routerConfiguredWith(routes); };
}

Work saveStaticRoutes(std::size_t count) {
  return [router = routerConfiguredWith(staticRoutes(count))] { savedStaticRoutes(router); };
}

Work printStaticRoutes(std::size_t count) {
  return [router = routerConfiguredWith(staticRoutes(count))] {
    dumpStaticRoutes(router, devNull(), text);
  };
}

Work printNexthopGroups(std::size_t count) {
  Router router;
  router.ipv4.hardwareStatus->nexthopGroupCountersSupported = true;
  for (U32 id = 1; id <= count; ++id) {
    NexthopGroupBuilder(router, id, fmt::format("group{}", id), GroupType::ip)
        .entry(0, destination("198.18.0.1"), resolved("198.18.0.1", "Ethernet1"))
        .entry(1, destination("198.18.1.1"), resolved("198.18.1.1", "Ethernet2"))
        .counter(0, {.counterIndex = id, .packets = 10, .bytes = 640});
  }
  return [router = std::move(router)] {
    makeNexthopGroupDisplay(router).call("render", {devNull(), text});
  };
}

}  // namespace bench
