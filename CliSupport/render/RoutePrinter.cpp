/*
 * Takes routes one by one, drops those that the filters or their next hops rule out, and hands the
 * rest to printFormatRoute() with the facts gathered here. Next hops and source VRF names are
 * cached in the printer, since many routes share them. The result of printRoute() tells whether an
 * entry was written.
 */
#include "CliSupport/render/RoutePrinter.h"

#include "CliSupport/core/PrefixHelpers.h"
#include "CliSupport/core/RouteAcceptance.h"
#include "CliSupport/core/Trace.h"
#include "CliSupport/render/LinePrinters.h"
#include "platform/base/Trasko.h"

namespace Rix {
namespace {

// The name to show for a route's source VRF; none if that is the table's own.
std::optional<L3::VrfName> foreignVrfName(const RouteSorterCommon& sorter, VrfId id) {
  L3::VrfName name = sorter.nameOfVrf(id);
  // Names are compared, not ids, so another id with the table's own name does not count as
  // foreign.
  if (name == sorter.vrfName()) return std::nullopt;
  if (id == Vrf::VrfIdMap::multipleSourceVrfs) return L3::VrfName(multipleSourceVrfsName);
  return name;
}

bool isUnprogrammedInRouteCache(const RouteSorterCommon& sorter, const Ipv4::Route& route) {
  if (route.routeType != Ipv4::RouteType::staticConfig ||
      route.fecId.adjType() != AdjType::routeCacheAdj || !sorter.ribBypassConfig())
    return false;
  const auto& unprogrammed = sorter.ribBypassConfig()->routeCacheUnprogrammedRoute();
  return unprogrammed && unprogrammed->route.has({sorter.vrfId(), route.prefix});
}

}  // namespace

template <class Family>
RoutePrinter<Family>::RoutePrinter(BasicRouteSorter<Family>& sorter, RendererV2& out)
    : sorter_(sorter),
      out_(out),
      layout_(sorter.printsIpv6Layout() ? Layout::ipv6 : Layout::ipv4),
      viaPrinter_(sorter, out),
      nextHops_(sorter) {
  // Loop marks stay in the cached FECs after a print and are compared with this count, so each
  // print must start from zero to show them on the same lines.
  sorter.routeLinesBegunIs(0);
}

template <class Family>
bool RoutePrinter<Family>::printRoute(const Route& route) {
  if (!isShown(route)) return false;

  const RouteTypeStrings& type = publishedRouteTypeStrings(route.routeType);
  // The interface is set for receive routes alone, so other routes over a FEC can share one
  // gathered result. The pointer holds until the next find().
  const NextHops* hops =
      nextHops_.find({route.fecId, isNexthopGroup(route.routeType), interfaceOf(route)});
  // The line goes to the text alone, and false tells the caller that no entry was made.
  if (!hops) {
    out_.addFrills("{:<5}   {} <FecId {:x} not found>\n", type.code, route.prefix,
                   route.fecId.value());
    return false;
  }
  if (hops->kind == NextHops::Kind::hidden) return false;
  for (std::size_t i = 0; i < hops->viasWithoutGroup; ++i)
    trace<8>("Skipping route for {} because nhgId is 0", route.prefix);

  const Lanx::IpGenPrefix prefix = route.prefix;
  return printFormatRoute(viaPrinter_, layout_,
                          {.prefix = prefix,
                           .type = type,
                           .isRouteCacheConnected = isRouteCacheConnected(route.routeType),
                           .hardwareProgrammed = isHardwareProgrammed(route),
                           .kernelProgrammed = sorter_.isKernelProgrammed(prefix),
                           .srcVrf = sourceVrfOf(route),
                           .preference = route.preference,
                           .metric = route.metric,
                           .priority = route.priority,
                           .hops = *hops});
}

template <class Family>
bool RoutePrinter<Family>::isShown(const Route& route) const {
  const bool matches = protocolMatch(route, sorter_.protocol());
  // Receive routes need only match the protocol; isPrintable() is not asked about them.
  if (isReceive(route.routeType)) {
    if (!matches) Trasko::record("Protocol does not match for route {}", route.prefix);
    return matches;
  }
  if (matches && isPrintable(sorter_, route)) return true;
  Trasko::record("The route {} is not printable or doesn't match the protocol filter",
                 route.prefix);
  return false;
}

template <class Family>
Lanx::IntfId RoutePrinter<Family>::interfaceOf(const Route& route) const {
  if (!isReceive(route.routeType)) return {};
  return sorter_.addrToIntfId(addrFromPrefix(route.prefix));
}

template <class Family>
bool RoutePrinter<Family>::isHardwareProgrammed(const Route& route) const {
  // Only the IPv4 table heeds the route cache's own list.
  if constexpr (Family::isIpv4) {
    // Overrides the sorter's answer. The branch has to be decided at compile time, as the helper
    // takes an IPv4 route.
    if (isUnprogrammedInRouteCache(sorter_, route)) return false;
  }
  return sorter_.isHardwareProgrammed(route.prefix);
}

template <class Family>
const L3::VrfName* RoutePrinter<Family>::sourceVrfOf(const Route& route) {
  if (!route.srcVrfId) return nullptr;
  // Adds an empty name for a new id, so the lookup runs once per id, even when its result is none.
  const auto [entry, isNew] = sourceVrfs_.try_emplace(route.srcVrfId);
  if (isNew) entry->second = foreignVrfName(sorter_, route.srcVrfId);
  return entry->second ? &*entry->second : nullptr;
}

// The member templates are defined in this source file, so a further family must be instantiated
// here too or it will not link.
template class RoutePrinter<Ipv4>;
template class RoutePrinter<Ipv6>;

}  // namespace Rix
