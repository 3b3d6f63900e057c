/*
 * Fills a FEC's display maps for vias that run over tunnels, in one of two layouts. The
 * hierarchical one keeps a position for each via and stores the tunnel's records there, with next
 * hops found through the tunnel FIB, through further FECs or through SR-TE policies. The flattened
 * one gives each primary next hop a position of its own and divides the via's weight among them.
 * The layouts number positions differently, so they must not be mixed in one FEC.
 */
#include "CliSupport/tunnel/TunnelResolution.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/IpEncap.h"
#include "CliSupport/tunnel/PolicyGathering.h"
#include "CliSupport/tunnel/ProtocolTunnel.h"
#include "CliSupport/tunnel/TunnelRecord.h"
#include "CliSupport/tunnel/TunnelToFec.h"

namespace Rix {
namespace {

using Lanx::FecIdIntfId::isSrTePolicyIntfId;
using Tunnel::CliSupport::CachedTunVia;
using Tunnel::CliSupport::CachedTunViaEntry;
using Tunnel::CliSupport::SortedTunVia;
using Tunnel::CliSupport::SortedTunViaSet;

// Equal vias carry no weights, although their sum exceeds their number once some have been merged
// or filtered out.
bool hasUnequalWeights(const CachedFec& fec) {
  // Both conditions must hold. Weights of 1 and 3 on two primary vias sum to 4, more than 2, and
  // count as unequal; 1 and 1 sum to 2 and do not.
  return fec.snapshotWeight() > fec.nPrimaryVias() &&
         std::ranges::any_of(fec.via(), [](const auto& via) { return !via.viaWeight().empty(); });
}

// Interface and VRF are written as blanks, while the weight map gets a position only if the via
// has a weight.
void fillViaAttributes(CachedFec& fec, const CachedVia& via, U16 index) {
  fec.viaTypeStringIs(index, via.isBackup() ? "backup" : "active");
  fec.nexthopAddrIs(index, via.hop().isAddrZero() ? "" : via.hop().stringValue());
  fec.interfaceIs(index, "");
  fec.vrfIdIs(index, {});
  fec.vrfNameIs(index, {});
  fec.labelIs(index, via.viaLabel());
  if (!via.viaWeight().empty()) fec.viaWeightIs(index, via.viaWeight());
}

CachedTunVia describeTunnel(const RouteSorterCommon& sorter, TunnelId tunnelId) {
  const auto entry = protocolTunnelEntry(sorter, tunnelId);
  if (!entry) return makeCachedTunViaWithAttrs(sorter, tunnelId);
  return makeCachedTunViaWithAttrs(sorter, tunnelId, entry->tep().stringValue(),
                                   algorithmName(sorter, tunnelId),
                                   isColoredTunnel(tunnelId) ? entry->metric : std::nullopt);
}

bool isIpTunnel(TunnelId tunnelId) {
  return tunnelId.tunnelType() == TunnelType::gribiIpTunnel ||
         tunnelId.tunnelType() == TunnelType::bgpUdpTunnel;
}

void fillPolicies(CachedFec& fec, RouteSorterCommon& sorter, const SortedTunViaSet& vias,
                  U16 index) {
  PolicyInfoSet policies;
  for (const SortedTunVia& via : vias.via) {
    if (!isSrTePolicyIntfId(via.intfId)) continue;
    PolicyInfo info = copySrTePolicyInfo(
        sorter, Lanx::FecIdIntfId::intfIdToFecId(via.intfId),
        {.index = static_cast<U16>(policies.policyInfo().size()), .labelStack = via.labelStack()});
    // The index is the number of policies kept so far, so one without a key leaves no gap: if the
    // second of three is dropped, the others get 0 and 1.
    if (carriesPolicy(info)) policies.policyInfoIs(std::move(info));
  }
  if (!policies.policyInfo().empty()) fec.tunViaPolicyInfoSetIs(index, std::move(policies));
}

// Shares a via's weight among its tunnel's next hops: 10 among three gives 3, 3 and 4. Each gets at
// least 1.
class WeightShares {
public:
  WeightShares(std::string_view weightText, std::size_t count) : count_(static_cast<U32>(count)) {
    // On empty or non-numeric text from_chars leaves the weight at 0, and each share is then 1.
    std::from_chars(weightText.data(), weightText.data() + weightText.size(), weight_);
  }

  // To be called no more than `count` times.
  U32 next() {
    // Dividing what is left by the next hops left pushes the remainder to the end: 10/3 is 3, 7/2
    // is 3 and 4/1 is 4. One call too many would divide by zero.
    const U32 share = std::max<U32>(weight_ / count_--, 1);
    // Subtracting only a smaller share keeps the weight from wrapping below zero when the minimum
    // of 1 applies: a weight of 2 among three gives 1, 1 and 1.
    if (share < weight_) weight_ -= share;
    return share;
  }

private:
  U32 weight_ = 0;
  U32 count_;
};

// Every flattened entry is called active, even under a backup via.
void fillFlattenedEntry(CachedFec& fec, RouteSorterCommon& sorter, const CachedVia& via,
                        const SortedTunVia& tunnelVia, U16 index) {
  const CachedTunViaEntry entry = describeTunnelVia(sorter, via.tunnelId(), tunnelVia);
  fec.viaTypeStringIs(index, "active");
  fec.nexthopAddrIs(index, entry.nexthopAddr);
  if (!entry.nhgName.empty()) fec.nhgNameIs(index, entry.nhgName);
  fec.interfaceIs(index, entry.interface.stringValue());
  fec.vrfIdIs(index, {});
  fec.vrfNameIs(index, {});
  fec.interfaceDescriptionIs(index, entry.interfaceDescription);
  if (tunnelVia.encapId.encapType() == Tunnel::TunnelTable::EncapType::mpls) {
    fec.labelIs(index, via.viaLabel());
    fec.viaLabelStackIs(index, entry.viaLabelStack);
  }
}

void fillFlattenedEntries(CachedFec& fec, RouteSorterCommon& sorter) {
  const U32 weightLimit = sorter.hardwareStatus().maxUcmpWeight;
  const bool sharesWeights = hasUnequalWeights(fec);
  U32 weightSum = 0;
  U16 index = 0;
  for (const CachedVia& via : fec.via()) {
    const auto set = SortedTunViaSet::SortedTunViaSetIs(via.tunnelId(), sorter.tunnelFib());
    WeightShares shares(via.viaWeight(), set->via.size());
    for (const SortedTunVia& tunnelVia : set->via) {
      if (sharesWeights) {
        const U32 share = shares.next();
        // The sum never exceeds the limit, so the subtraction cannot wrap. With a limit of 8 and
        // shares of 3, 3 and 4, the third is more than the 2 left: it and all later next hops are
        // dropped, and the FEC's weight becomes 6.
        if (share > weightLimit - weightSum) return fec.weightIs(weightSum);
        weightSum += share;
        fec.viaWeightIs(index, fmt::to_string(share));
      }
      fillFlattenedEntry(fec, sorter, via, tunnelVia, index);
      // Stops once position 65535 is filled, as the index would wrap and overwrite position 0.
      if (index++ == std::numeric_limits<U16>::max()) return;
    }
  }
}

}  // namespace

void updateTunSortedViaHierarchyEntry(CachedFec& fec, RouteSorterCommon& sorter,
                                      const CachedVia& via, U16 index) {
  const TunnelId tunnelId = via.tunnelId();
  fillViaAttributes(fec, via, index);
  CachedTunVia primary = describeTunnel(sorter, tunnelId);
  const auto fibEntry = Kel::orEmpty(sorter.tunnelFib()).entry(tunnelId);
  if (!fibEntry) return fec.tunViaIs(index, std::move(primary));

  // The tunnel's first via speaks for all of them.
  const Lanx::IntfId firstIntf = fibEntry.firstVia().intfId;
  const bool overPolicies = isSrTePolicyIntfId(firstIntf);
  // Policy vias must stay as they are: fillPolicies finds the policies by their interface ids, and
  // resolveTunnelToFec would put next hops in their place.
  const Fenwa::Ptr<const SortedTunViaSet> vias =
      !overPolicies && Lanx::FecIdIntfId::isFecIdIntfId(firstIntf)
          ? resolveTunnelToFec(sorter, tunnelId)
          : SortedTunViaSet::SortedTunViaSetIs(tunnelId, sorter.tunnelFib());
  if (overPolicies) fillPolicies(fec, sorter, *vias, index);

  // The copy is taken before next hops and ipTunnelInfo are added, so the backup record starts
  // with the tunnel's description alone.
  CachedTunVia backup = primary;
  backup.metric.reset();
  for (const SortedTunVia& each : vias->via) updateCachedTunVia(sorter, primary, each);
  for (const SortedTunVia& each : vias->backupVia) updateCachedTunVia(sorter, backup, each);
  if (isIpTunnel(tunnelId)) primary.ipTunnelInfo = lookupTunnelIpEncap(sorter, tunnelId);
  fec.tunViaIs(index, std::move(primary));
  fec.tunViaBackupViaIs(index, std::move(backup));
}

void updateTunSortedVia(CachedFec& fec, RouteSorterCommon& sorter) {
  fillFlattenedEntries(fec, sorter);
  // Each flattened entry sets a type string, so the size of that map is their number once the
  // filling is done.
  fec.numEntriesIs(static_cast<S32>(fec.viaTypeString().size()));
}

}  // namespace Rix
