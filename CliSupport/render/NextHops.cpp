#include "CliSupport/render/NextHops.h"

#include <algorithm>
#include <optional>

#include "CliSupport/render/ViaResolution.h"
#include "CliSupport/tunnel/CbfGathering.h"
#include "CliSupport/tunnel/PolicyGathering.h"

namespace Rix {
namespace {

using Kind = NextHops::Kind;

bool isVxlan(const CachedVia& via) {
  return Tunnel::TunnelTable::EvpnVxlanTunnelTable::isValidEvpnIntf(via.intfId());
}

// The via that can be shown by itself, if the FEC has just that one.
const CachedVia* singleViaOf(const RouteSorterCommon& sorter, const CachedFec& fec) {
  if (fec.via().size() != 1 || fec.isHfec()) return nullptr;
  const CachedVia& via = *fec.via().begin();
  if (isValidDynamicTunnel(via) || via.isForwardingVrfAction()) return nullptr;
  // The IPv6 table lists a VXLAN via even when it is the only one.
  return isVxlan(via) && !sorter.isIpv4() ? nullptr : &via;
}

// The IPv4 table filters a single via whenever the command names an interface, `intf` or not.
bool showsSingleViaOn(const RouteSorterCommon& sorter, Lanx::IntfId intfId) {
  if (!sorter.isIpv4()) return passesIntfFilter(sorter, intfId);
  return !sorter.intfStatus() || sorter.intfStatus()->intfId == intfId;
}

NextHops gatherSingleVia(const RouteSorterCommon& sorter, const CachedVia& via,
                         Lanx::IntfId routeIntf) {
  const Tunnel::TunnelTable::EvpnVxlanTunnelEntry evpnEntry = evpnEntryOf(sorter, via);
  if ((isVxlan(via) && !evpnEntry) || !showsSingleViaOn(sorter, shownInterface(via))) return {};

  const bool leavesVrf = via.vrfId() && via.vrfId() != sorter.vrfId();
  return {.kind = Kind::single,
          .via = {.nexthop = shownNexthop(via),
                  .intfName = shownInterface(via, routeIntf).stringValue(),
                  .description = Fenwa::String(sorter.shownDescription(via.intfId())),
                  .egressVrf = leavesVrf ? via.vrfName() : L3::VrfName(),
                  .isBackup = via.isBackup(),
                  .label = via.viaLabel(),
                  .evpnEntry = evpnEntry,
                  .ipTunnelInfo = ipTunnelInfoOf(sorter, via)}};
}

// Each group is filed at its via's place in the set, where that via's weight is too.
NextHops gatherNexthopGroups(RouteSorterCommon& sorter, CachedFec& fec) {
  sorter.buildNexthopGroupIdToName();
  CachedFec& display = fec.displayFor(FecRole::nexthopGroups);
  NextHops hops{.kind = Kind::nexthopGroup, .fec = &fec, .display = &display};
  U16 position = 0;
  for (const CachedVia& via : display.via()) {
    if (const NexthopGroupId id = nexthopGroupIdFromIntfId(via.intfId())) {
      display.nhgViaIs(position, {id, Fenwa::String(sorter.nexthopGroupName(id))});
      display.sourceViaIs(position, via);
    } else {
      ++hops.viasWithoutGroup;
    }
    ++position;
  }
  // A route-cache FEC has no vias, and keeps its count for its own routes.
  if (!display.via().empty()) display.numEntriesIs(static_cast<S32>(display.nhgVia().size()));
  return hops;
}

// A bare reference to a FEC without vias forwards no more than an unpublished policy does.
bool forwardsWithoutPolicies(const RouteSorterCommon& sorter, const CachedFec& fec) {
  return std::ranges::any_of(fec.via(), [&](const CachedVia& via) {
    if (leadsOnlyToPolicies(sorter, via)) return false;
    const CachedFec* next = isBareReference(via) ? sorter.nextLevelFec(via) : nullptr;
    return !next || !next->via().empty();
  });
}

// Nothing for a FEC that is shown like any other, as it is while its policies are not published.
std::optional<NextHops> gatherPolicies(RouteSorterCommon& sorter, CachedFec& fec,
                                       Lanx::IntfId routeIntf) {
  if (!isSrTePolicyFec(sorter, fec)) return std::nullopt;
  PolicyInfoSet policies = copySrTePolicyInfoSet(sorter, fec);
  if (policies.policyInfo().empty() && forwardsWithoutPolicies(sorter, fec)) return std::nullopt;
  return NextHops{.kind = Kind::srTePolicy,
                  .fec = &fec,
                  .display = &resolveVias(sorter, fec, FecRole::policyRoute, routeIntf),
                  .policyInfoSet = std::move(policies)};
}

NextHops listOf(const CachedFec& fec, const CachedFec& display) {
  return {.kind = Kind::list, .fec = &fec, .display = &display};
}

NextHops gatherWithoutVias(const RouteSorterCommon& sorter, const CachedFec& fec) {
  if (sorter.intfStatus()) return {};
  // A route-cache FEC has its next hops in the display maps alone.
  if (fec.fecId().adjType() == AdjType::routeCacheAdj) return listOf(fec, fec);
  return {.kind = Kind::single};
}

NextHops gatherVias(RouteSorterCommon& sorter, CachedFec& fec, const NextHopsKey& key) {
  if (key.isNexthopGroupRoute || isNexthopGroupFec(&fec)) return gatherNexthopGroups(sorter, fec);
  if (auto hops = gatherPolicies(sorter, fec, key.routeIntf)) return std::move(*hops);
  if (sorter.isIpv4() && isGribiDecapOnlyFec(&fec)) {
    CachedFec& display = fec.displayFor(FecRole::route);
    display.numEntriesIs(1);
    return listOf(fec, display);
  }
  if (fec.via().empty()) return gatherWithoutVias(sorter, fec);
  if (const CachedVia* via = singleViaOf(sorter, fec))
    return gatherSingleVia(sorter, *via, key.routeIntf);

  const CachedFec& display = resolveVias(sorter, fec, FecRole::route, key.routeIntf);
  return display.numEntries() == 0 ? NextHops() : listOf(fec, display);
}

}  // namespace

const NextHops* NextHopsCache::find(const NextHopsKey& key) {
  if (const NextHops* known = Kel::find(gathered_, key)) return known;
  CachedFec* fec = sorter_.fec(key.fecId).get();
  if (!fec) return nullptr;

  CbfOverrideInfo overrides = copyCbfOverrideInfo(sorter_, *fec);
  NextHops hops = gatherVias(sorter_, *fec, key);
  hops.cbfOverrideInfo = std::move(overrides);
  hops.showVxlanLocalIntf = sorter_.hardwareStatus().maxVxlanInterfaces > 1;

  // A table whose routes share next to nothing would otherwise be held a second time.
  constexpr std::size_t capacity = 20'000;
  if (gathered_.size() == capacity) gathered_.clear();
  return &gathered_.emplace(key, std::move(hops)).first->second;
}

}  // namespace Rix
