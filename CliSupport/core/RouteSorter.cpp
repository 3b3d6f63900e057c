/*
 * Takes the snapshot behind one route-table command and answers questions about it. The
 * constructor runs handleInitialized, which collects either host routes or, after mapping
 * interface addresses, the filtered prefixes. Later calls find a route by its prefix and then the
 * cached FEC by the route's FEC id, so both must have been entered before a route's vias can be
 * found.
 */
#include "CliSupport/core/RouteSorter.h"

#include "CliSupport/core/FecCopy.h"
#include "CliSupport/core/PrefixHelpers.h"
#include "CliSupport/core/PrefixWalk.h"
#include "CliSupport/core/RouteTypeVocabulary.h"
#include "CliSupport/core/Trace.h"
#include "platform/base/Assert.h"

namespace Rix {
namespace {

// Each family numbers its attached routes' FECs for the whole process.
template <class Family>
FecId nextAttachedFecId() {
  static U64 counter = 0;
  // The first index is 1, and the mask keeps a long-running counter within the bits of
  // FecId::maxIndex.
  return {AdjType::attachedHostAdj, ++counter & FecId::maxIndex};
}

// Addresses in the sorter's own VRF go into the address map. From other VRFs only loopback
// addresses are passed on, with their VRF id, and the rest are dropped.
void mapAddresses(RouteSorter& sorter, Lanx::IntfId intfId, const Ip::IpIntfStatus& status) {
  const auto map = [&](const Lanx::IpAddrWithMask& address) {
    if (status.vrf.name == sorter.vrfName()) {
      sorter.addrToIntfIdIs(address, intfId);
    } else if (Lanx::LoopbackIntfId::isLoopbackIntfId(intfId)) {
      sorter.maybeAddLoopbackIpAddr(address, status.vrf.id);
    }
  };
  map(status.activeAddrWithMask);
  for (const Lanx::IpAddrWithMask& secondary : status.activeSecondaryWithMask) map(secondary);
}

// Unlike IPv4, this maps the interfaces of every VRF.
void mapAddresses(Route6Sorter& sorter, Lanx::IntfId intfId, const Ip6::IntfStatus& status) {
  for (const Lanx::Ip6AddrWithMask& address : status.addr) sorter.addrToIntfIdIs(address, intfId);
}

}  // namespace

template <class Family>
BasicRouteSorter<Family>::BasicRouteSorter(const RouteSorterInputs& inputs,
                                           const RouteSorterFamilyInputs<Family>& familyInputs,
                                           const Options& options)
    : RouteSorterCommon(inputs, options), RouteSorterFamilyInputs<Family>(familyInputs) {
  handleInitialized();
}

template <class Family>
void BasicRouteSorter<Family>::handleInitialized() {
  initializedIs(true);
  trace<8>("{} created for vrfName: {}, vrfId: {}", Family::isIpv4 ? "RouteSorter" : "Route6Sorter",
           vrfName(), vrfId());
  // The host table ends here, with no address map and no kernel counter.
  if (host()) return filterHostPrefixes(*this);

  // Only IPv4 heeds `filterAll`.
  const bool filterAll = Kel::required(routeFilterColl(), "routeFilterColl").filterAll();
  // With filterAll set, an IPv4 sorter collects no routes here but still gets its kernel counter.
  if (!(Family::isIpv4 && filterAll)) {
    mapInterfaceAddresses();
    filterPrefixes(*this);
  }
  // A fresh count object on each call makes the next line start a new counter, since counters are
  // matched by pointer.
  kernelUnprogrammedRouteCountIs(Fenwa::make<KernelErrorCount>());
  kernelUnprogrammedRouteCounterSmIs(kernelUnprogrammedRoute(), kernelUnprogrammedRouteCount());
}

template <class Family>
void BasicRouteSorter<Family>::mapInterfaceAddresses() {
  if (!this->ipStatus()) return;
  for (const auto& [intfId, status] : this->ipStatus()->intf) mapAddresses(*this, intfId, status);
}

template <class Family>
auto BasicRouteSorter<Family>::longestPrefixMatch() const -> Prefix {
  Fenwa::assertThat(!this->prefix().isNullPrefix() && !longerPrefixes() && sortedRoute_.size() <= 1,
                    "!prefix().isNullPrefix() && !longerPrefixes() && sortedRoutes() <= 1");
  return sortedRoute_.empty() ? Prefix::nullPrefix() : sortedRoute_.begin()->first;
}

template <class Family>
auto BasicRouteSorter<Family>::getPfxFromIpGen(const Lanx::IpGenPrefix& prefix, U32 len) const
    -> Prefix {
  return pfx(prefix.address().as<typename Family::Addr>(), len);
}

template <class Family>
auto BasicRouteSorter<Family>::createAttachedRoute(const Lanx::IpGenAddr& ip, Lanx::IntfId intfId)
    -> Route {
  const Prefix hostPrefix(ip.as<typename Family::Addr>(), Family::Addr::maxLen);
  // Until the caller enters the route, a second call for the same host finds nothing here and
  // makes another FEC.
  if (const std::optional<Route> held = sortedRouteGet(hostPrefix)) {
    CachedVia via;
    via.intfIdIs(intfId);
    // Other routes that share the FEC get the via too.
    if (const Fenwa::Ptr<CachedFec>& shared = fec(held->fecId)) {
      shared->viaIs(via);
      shared->reindexVias();
    }
    return *held;
  }

  const FecId fecId = nextAttachedFecId<Family>();
  PendingFecs ignored;
  cachedFecIs(*this, fecId, {.fecId = fecId, .vias = {.via = {{.intfId = intfId}}}}, ignored);
  return {.prefix = hostPrefix, .routeType = RouteType::attached, .fecId = fecId};
}

template <class Family>
void BasicRouteSorter<Family>::takeDefaultRoute() {
  const Prefix everything;
  // Copies the route before the delete removes it. If it is already gone, the copy from an earlier
  // call stays.
  if (const Route* route = sortedRoute_.findValue(everything)) takenDefaultRoute_ = *route;
  sortedRouteDel(everything);
}

template <class Family>
auto BasicRouteSorter<Family>::createRouteCacheRoute(const Lanx::IpGenPrefix& prefix, U32 viaId)
    -> Route {
  // The FEC id comes from viaId, so equal viaIds share one id, and the FEC is cached without vias.
  const Route route{.prefix = prefix.as<Prefix>(),
                    .routeType = RouteType::staticConfig,
                    .fecId = FecId(AdjType::routeCacheAdj, viaId)};
  PendingFecs ignored;
  cachedFecIs(*this, route.fecId, {.fecId = route.fecId}, ignored);
  return route;
}

template <class Family>
Fenwa::String BasicRouteSorter<Family>::protocolString(const Prefix& p) const {
  Fenwa::String text;
  // With a code of C, a route missing only from hardware gives "*C" and one missing only from the
  // kernel gives " C%"; IPv4 pads either to five characters.
  if (const Route& route = sortedRoute(p); route.fecId) {
    text.append(isHardwareProgrammed(p) ? " " : "*")
        .append(publishedRouteTypeStrings(route.routeType).code)
        .append(isKernelProgrammed(p) ? "" : "%");
  }
  return Family::isIpv4 ? fmt::format("{:<5}", text) : text;
}

template <class Family>
Fenwa::Ptr<CachedFec> BasicRouteSorter<Family>::viasForPrefix(const Prefix& p) const {
  const FecId fecId = sortedRoute(p).fecId;
  if (!fecId) return nullptr;
  // A FEC id with nothing cached under it gives an empty FEC, not null.
  Fenwa::Ptr<CachedFec> copy = cachedFecFactory(fecId);
  if (const Fenwa::Ptr<CachedFec>& cached = fec(fecId)) {
    for (const CachedVia& via : cached->via()) copy->viaIs(via);
  }
  return copy;
}

template <class Family>
bool BasicRouteSorter<Family>::isHardwareProgrammed(const Prefix& p) const {
  // The status lists only failures, so without a status every route counts as programmed.
  return !Kel::orEmpty(this->unprogrammedRouteStatus()).route.has({vrfId(), p});
}

template <class Family>
const Routing::Hardware::StatusGen& BasicRouteSorter<Family>::hardwareStatus() const {
  return Kel::orEmpty(this->routingHardwareStatus());
}

template <class Family>
const L3::IntfVrf& BasicRouteSorter<Family>::vrfOfInterface(Lanx::IntfId intfId) const {
  const auto& status = this->ipStatus();
  // Both arms must be lvalues of one type, or the returned reference would point to a dead
  // temporary.
  return status && intfId ? Kel::lookup(status->intf, intfId).vrf
                          : Kel::defaultValue<L3::IntfVrf>();
}

// Other source files link to these two instances, because the member bodies above are visible only
// here.
template class BasicRouteSorter<Ipv4>;
template class BasicRouteSorter<Ipv6>;

}  // namespace Rix
