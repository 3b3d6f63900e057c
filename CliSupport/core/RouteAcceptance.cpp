#include "CliSupport/core/RouteAcceptance.h"

#include <algorithm>

#include "CliSupport/core/PrefixHelpers.h"

namespace Rix {
namespace {

bool isLinkLocalPrefix(const Lanx::IpGenPrefix& prefix) {
  static const Lanx::IpGenPrefix linkLocal("fe80::/10");
  return prefix == linkLocal;
}

// A receive route is shown for an interface's address, or for another VRF's loopback address.
template <class Family>
bool showsReceiveRoute(const BasicRouteSorter<Family>& sorter,
                       const typename Family::Route& route) {
  return sorter.addrToIntfId(addrFromPrefix(route.prefix)) ||
         sorter.loopbackVrfPrefixHas({route.srcVrfId, route.prefix}) ||
         (sorter.detail() && isLinkLocalPrefix(route.prefix));
}

template <class Family>
bool isCandidate(const BasicRouteSorter<Family>& sorter, const typename Family::Route& route) {
  // Attached routes belong to the host view.
  if (isInvalid(route.routeType) || isAttached(route.routeType)) return false;
  if (!protocolMatch(route, sorter.protocol())) return false;
  if (isReceive(route.routeType)) return showsReceiveRoute(sorter, route);
  return isPrintable(sorter, route) && (sorter.detail() || !isMartian(route.routeType));
}

}  // namespace

bool isPrintable(const RouteSorterCommon& sorter, FecId fecId) {
  if (!fecId) return false;
  const CachedFec* fec = sorter.fec(fecId).get();
  if (sorter.detail() || !fec || fec->via().empty() || isGribiDecapOnlyFec(fec)) return true;
  // A tunnel, too, is carried in the interface id.
  return std::ranges::any_of(fec->via(), [](const CachedVia& via) { return bool(via.intfId()); });
}

template <class Family>
bool filterRoute(BasicRouteSorter<Family>& sorter, const typename Family::Route& route) {
  if (!isCandidate(sorter, route)) return true;
  if (Kel::required(sorter.routeFilterColl(), "routeFilterColl")
          .filter(sorter.fec(route.fecId), &sorter))
    return true;
  sorter.printCountInc();
  return false;
}

template bool filterRoute(RouteSorter&, const Ipv4::Route&);
template bool filterRoute(Route6Sorter&, const Ipv6::Route&);

}  // namespace Rix
