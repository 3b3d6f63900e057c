/*
 * Copies FECs from the forwarding tables into a sorter's cache, where the display can follow a
 * route's next hops. The walk over next-level FECs uses a stack instead of recursion, and the
 * cache doubles as its record of what was visited. The adjacency type of each FEC picks its
 * source: the RIB-bypass configuration or the forwarding record. From a record, the vias are
 * copied first, link-bandwidth weights are then added where they apply, and the FECs that the vias
 * lead to are pushed for the walk to take up.
 */
#include "CliSupport/core/FecCopy.h"

#include "CliSupport/core/LinkBandwidthWeights.h"
#include "platform/base/Toggle.h"

namespace Rix {
namespace {

namespace Evpn = Routing::Rib::RouteCache::Evpn;

bool showsLinkBandwidthWeights() {
  // Both toggles are read on the first call and kept for the process, so a later change has no
  // effect here.
  static const bool enabled = getToggleState("LinkBandwidthUcmpShowIpRoute", "Rix.json", true) &&
                              getToggleState("AutoUcmpSubIntf", "Intf.json", true);
  return enabled;
}

const Routing::Ucmp::LinkBwWeightCalculator& weightCalculator(RouteSorterCommon& sorter) {
  // Built on first need and kept in the sorter, so that later FECs reuse it.
  if (!sorter.linkBwWeightCalculator()) {
    sorter.linkBwWeightCalculatorIs(
        Routing::Ucmp::linkBwWeightCalculatorFactory(sorter.intfSpeedInfoDir()));
  }
  return *sorter.linkBwWeightCalculator();
}

Fenwa::Ptr<CachedFec> copyRouteCacheVia(FecId fecId, U32 viaId, const Evpn::Via& via) {
  Kel::checkArrayBound(Evpn::Via::maxEntries, via.entry.size());
  Fenwa::Ptr<CachedFec> cached = cachedFecFactory(fecId);
  U16 position = 0;
  for (const Evpn::ViaEntry& entry : via.entry) {
    cached->viaEvpnEntryIs(position++, {.tunnelId = TunnelId(viaId),
                                        .routerMac = entry.routerMac,
                                        .vni = entry.vni,
                                        .vtepAddr = entry.vtepAddr,
                                        .localIntf = entry.intfId});
  }
  // No via set is filled for these FECs, so displayFor returns this same object for every role,
  // and the number of entries to print has to be set here.
  cached->numEntriesIs(position);
  return cached;
}

// The first source that holds the via decides; each one before it leaves the FEC cached empty.
void cacheRouteCacheFec(RouteSorterCommon& sorter, FecId fecId) {
  // Nothing is cached in this case, so fecHas stays false for the FEC. The walk still ends,
  // because nothing is pushed either.
  if (!sorter.ribBypassConfig()) return;
  const auto viaId = static_cast<U32>(fecId.value());
  for (const auto& [protocol, source] : sorter.ribBypassConfig()->configSource()) {
    // A source without a route-cache config is passed over and does not replace what an earlier
    // one left.
    if (!source->routeCacheViaConfig()) continue;
    const std::optional<Evpn::Via> via =
        source->routeCacheViaConfig()->via.safeLookup({.viaId = viaId,
                                                       .vrfId = sorter.vrfId(),
                                                       .protocol = protocol,
                                                       .viaType = Routing::Rib::ViaType::evpn});
    sorter.fecIs(copyRouteCacheVia(fecId, viaId, via.value_or(Evpn::Via())));
    if (via) return;
  }
}

// Everything but the weight and the backup flag, which depend on the other vias.
CachedVia copyVia(const RouteSorterCommon& sorter, const Kyto::FibGen::Via& record,
                  Kyto::Fib::ViaIndex index) {
  const L3::IntfVrf& vrf = sorter.vrfOfInterface(record.intfId);
  CachedVia via;
  via.hopIs(record.hop);
  via.vrfIdIs(vrf.id);
  via.vrfNameIs(vrf.name);
  via.viaLabelIs(record.mplsLabel);
  via.forwardingActionIs(record.forwardingAction);

  // Each of these, if it applies, takes the place of the one before.
  via.intfIdIs(record.intfId);
  // With no tunnel, or with a static interface tunnel, this leaves the record's interface in
  // place.
  via.tunnelIdIs(record.tunnelId);
  if (via.isForwardingVrfAction()) via.forwardingVrfIs(record.forwardingVrf);

  // Keeps otherwise equal vias into a policy from becoming one.
  if (record.fecId().adjType() == AdjType::srTePolicyAdj) via.viaIndexIs(index.value());
  return via;
}

Fenwa::Ptr<CachedFec> copyVias(const RouteSorterCommon& sorter, FecId fecId,
                               const Kyto::FibGen::ViaList& list) {
  Fenwa::Ptr<CachedFec> cached = cachedFecFactory(fecId);
  cached->backupViaIndexIs(list.backupViaIndex);
  cached->hasBackupIs(list.hasBackup());
  for (const Kyto::FibGen::Via& record : list.primaryVias())
    cached->weightIs(cached->weight() + record.weight);

  const std::size_t primaries = list.primaryVias().size();
  // Weights are shown only if they sum to more than the number of primaries. For three vias, 1, 1,
  // 1 sum to 3 and none is shown, while 1, 1, 2 sum to 4 and each is.
  const bool showsWeights = cached->weight() > primaries;
  for (std::size_t i = 0; i < list.via.size(); ++i) {
    const Kyto::FibGen::Via& record = list.via[i];
    CachedVia via = copyVia(sorter, record, Kyto::Fib::ViaIndex(i));
    via.isBackupIs(i >= primaries);
    if (showsWeights && !via.isBackup()) via.viaWeightIs(std::to_string(record.weight));
    cached->viaIs(via);
    // Tests the record's interface, because the copy's would also match when it carries a VRF to
    // forward into.
    if (Lanx::FecIdIntfId::isFecIdIntfId(record.intfId)) cached->isHfecIs(true);
  }
  // Has to wait until the loop is done: the set sorts the vias, so each insertion can shift the
  // positions of others.
  cached->indexVias(/*withActions=*/sorter.isIpv4());
  return cached;
}

void cacheFibFec(RouteSorterCommon& sorter, FecId fecId, const Kyto::FibGen::Fec& fec,
                 PendingFecs& pending) {
  const Kyto::FibGen::ViaList& list = fec.view(sorter.flattened());
  const Fenwa::Ptr<CachedFec> cached = copyVias(sorter, fecId, list);
  cached->ucmpEligibleIs(fec.ucmpEligible);
  if (fec.ucmpEligible && showsLinkBandwidthWeights())
    assignLinkBandwidthWeights(weightCalculator(sorter), *cached);

  for (const Kyto::FibGen::Via& record : list.via) {
    if (sorter.isIpv4() && record.hop.af() == Lanx::AddressFamily::ipv6)
      sorter.hasV6NexthopIs(true);
    // A via that forwards into a VRF leads to no further FEC. The same FEC may be pushed more than
    // once, as it is cached only after it is popped; copyAdjacency then skips the repeats.
    const FecId next = isForwardingVrfAction(record.forwardingAction) ? FecId() : record.fecId();
    if (next && !sorter.fecHas(next)) pending.push_back(next);
  }
  sorter.fecIs(cached);
}

}  // namespace

void copyAdjacency(RouteSorterCommon& sorter, FecId fecId) {
  if (!fecId || sorter.fecHas(fecId)) return;
  const auto& table = Kel::required(sorter.forwardingGenStatus(), "forwardingGenStatus").fec;
  for (PendingFecs pending{fecId}; !pending.empty();) {
    const FecId next = pending.back();
    pending.pop_back();
    if (sorter.fecHas(next)) continue;  // this is what ends a loop of FECs
    const Kyto::FibGen::Fec fec = table.lookup(next);
    fec.checkBounds();
    cachedFecIs(sorter, next, fec, pending);
  }
}

void cachedFecIs(RouteSorterCommon& sorter, FecId fecId, const Kyto::FibGen::Fec& fec,
                 PendingFecs& pending) {
  if (fecId.adjType() == AdjType::routeCacheAdj) {
    // Uses neither the record nor the stack, since route-cache entries lead to no next-level FEC.
    cacheRouteCacheFec(sorter, fecId);
  } else {
    cacheFibFec(sorter, fecId, fec, pending);
  }
}

}  // namespace Rix
