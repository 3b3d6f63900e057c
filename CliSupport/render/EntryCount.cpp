#include "CliSupport/render/EntryCount.h"

#include <algorithm>

#include "CliSupport/core/RouteAcceptance.h"
#include "CliSupport/render/ViaResolution.h"

namespace Rix {
namespace {

bool isRouteFiltered(const Route6Sorter& sorter, const Ipv6::Route& route) {
  if (!isReceive(route.routeType) && !isPrintable(sorter, route)) return true;
  if (!protocolMatch(route, sorter.protocol())) return true;

  const CachedFec* fec = sorter.fec(route.fecId).get();
  if (!fec) return true;
  if (fec->via().empty()) return bool(sorter.intfStatus());
  return std::ranges::none_of(fec->via(), [&](const CachedVia& via) {
    return passesIntfFilter(sorter, shownInterface(via));
  });
}

}  // namespace

U32 getFilteredRoutesCount(const Route6Sorter& sorter) {
  U32 count = 0;
  for (const auto& [prefix, route] : sorter.sortedRoute()) {
    if (isRouteFiltered(sorter, route)) ++count;
  }
  return count;
}

std::size_t tableSize(const Route6Sorter& sorter) {
  const auto& fib = Kel::required(sorter.routingStatus(), "routingStatus").route;
  std::size_t total = fib.size();
  if (!checkRouteCacheConfig(sorter)) return total;
  sorter.vrfScope().forEachRouteCacheRoute<Lanx::Ip6Prefix>(
      sorter.ribBypassConfig().get(), [&](const Lanx::Ip6Prefix& prefix, U32 /*viaId*/) {
        if (!fib.has(prefix)) ++total;
      });
  return total;
}

}  // namespace Rix
