/*
 * Finds the SR-TE policies behind a FEC and gathers the key, labels, weight and segment lists of
 * each. The predicates look at most one FEC further down and change nothing, so a caller can test
 * a FEC before the costlier copy. The copy walks both levels in via order and keeps the policies
 * that have a key.
 */
#include "CliSupport/tunnel/PolicyGathering.h"

#include <algorithm>

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/TunnelToFec.h"

namespace Rix {
namespace {

SrTePolicy::PolicyKey policyKeyOf(const RouteSorterCommon& sorter, FecId fecId) {
  return Kel::orEmpty(sorter.srTePolicyStatus()).fecIdToPolicyKey.lookup(fecId).policyKey;
}

// A via of weight 3 in a FEC of weight 10 reads "3/10". A via without a weight gives an empty
// text, which the printer then leaves out, and not "/10".
Fenwa::String weightText(const CachedFec& fec, const CachedVia& via) {
  return via.viaWeight().empty() ? "" : fmt::format("{}/{}", via.viaWeight(), fec.snapshotWeight());
}

}  // namespace

bool leadsToPolicy(const CachedVia& via) {
  return isSrTePolicyFecId(via.fecId());
}

bool isBareReference(const CachedVia& via) {
  return via.hop().isAddrZero() && Lanx::FecIdIntfId::isFecIdIntfId(via.intfId());
}

bool leadsOnlyToPolicies(const RouteSorterCommon& sorter, const CachedVia& via) {
  if (leadsToPolicy(via)) return true;
  const CachedFec* next = isBareReference(via) ? sorter.nextLevelFec(via) : nullptr;
  // The test for emptiness is needed because all_of is true of an empty range, and a FEC without
  // vias leads to no policy.
  return next && !next->via().empty() && std::ranges::all_of(next->via(), leadsToPolicy);
}

bool isPolicyPublished(const RouteSorterCommon& sorter, FecId fecId) {
  return policyKeyOf(sorter, fecId) != SrTePolicy::PolicyKey();
}

bool isSrTePolicyFec(const RouteSorterCommon& sorter, const CachedFec& fec) {
  return isSrTePolicyFecId(fec.fecId()) ||
         std::any_of(fec.via().begin(), fec.via().end(), [&](const CachedVia& via) {
           if (leadsToPolicy(via)) return true;
           const CachedFec* next = via.hop().isAddrZero() ? sorter.nextLevelFec(via) : nullptr;
           return next && std::any_of(next->via().begin(), next->via().end(), leadsToPolicy);
         });
}

PolicyInfo copySrTePolicyInfo(RouteSorterCommon& sorter, FecId fecId, const PolicyVia& via) {
  PolicyInfo info(via.index, policyKeyOf(sorter, fecId));
  if (!carriesPolicy(info)) return info;
  const auto fec = Kel::orEmpty(sorter.policyForwardingStatus()).fec.safeLookup(fecId);
  // A policy with a key but no forwarding entry is still listed, with its index and key alone.
  if (!fec) return info;
  fec->checkBounds();

  info.tunnelIdIs(FecId::fecIdToTunnelId(fecId));
  info.vpnLabelIs(via.vpnLabel);
  info.labelStackIs(via.labelStack);
  info.policyWeightIs(via.weight);
  for (const Kyto::FibGen::Via& segmentList : fec->vias.via) {
    const TunnelId tunnelId = segmentList.tunnelId;
    // A segment list without a tunnel, or whose tunnel the FIB does not hold, is dropped whole, so
    // labels and weights are set for the same tunnels as the sorted vias.
    if (!tunnelId || !Kel::orEmpty(sorter.tunnelFib()).entryHas(tunnelId)) continue;
    info.sortedViaIs(tunnelId, resolveTunnelToFec(sorter, tunnelId));
    info.viaLabelIs(tunnelId, segmentList.mplsLabelAndAction());
    info.weightIs(tunnelId, SrTePolicy::Weight(segmentList.weight));
  }
  return info;
}

PolicyInfoSet copySrTePolicyInfoSet(RouteSorterCommon& sorter, const CachedFec& fec) {
  PolicyInfoSet set;
  const auto gather = [&](FecId fecId, const PolicyVia& via) {
    PolicyInfo info = copySrTePolicyInfo(sorter, fecId, via);
    if (carriesPolicy(info)) set.policyInfoIs(std::move(info));
  };
  if (isSrTePolicyFecId(fec.fecId())) {
    gather(fec.fecId(), {});
    return set;
  }
  if (!isSrTePolicyFec(sorter, fec)) return set;

  // The index counts every via of both levels, whether or not it leads to a policy.
  U16 index = 0;
  for (const CachedVia& via : fec.via()) {
    if (leadsToPolicy(via)) {
      gather(via.fecId(),
             {.index = index, .vpnLabel = via.viaLabel(), .weight = weightText(fec, via)});
    } else if (const CachedFec* next = sorter.nextLevelFec(via)) {
      for (const CachedVia& nextVia : next->via()) {
        if (leadsToPolicy(nextVia))
          gather(nextVia.fecId(), {.index = index, .vpnLabel = nextVia.viaLabel()});
        ++index;
      }
    }
    // A nested FEC's vias are numbered before the via that leads to them: if the first via has two
    // below it, they get 0 and 1, it takes 2 itself and the next via starts at 3.
    ++index;
  }
  return set;
}

}  // namespace Rix
