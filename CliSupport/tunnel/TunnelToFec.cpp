#include "CliSupport/tunnel/TunnelToFec.h"

#include <utility>
#include <vector>

#include "CliSupport/core/FecCopy.h"
#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/Nesting.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::SortedTunVia;
using Tunnel::CliSupport::SortedTunViaSet;

// Adds the next hops below `top` in the place of `tunnelVia`. Going level by level meets each FEC
// first where it is shallowest, so none needs a second visit, however the FECs loop.
void updateSortedTunViaSet(const RouteSorterCommon& sorter, SortedTunViaSet& set,
                           const SortedTunVia& tunnelVia, FecId top) {
  Kel::HashSet<FecId> seen{top};
  std::vector<FecId> level{top};
  for (unsigned depth = 0; depth < maxNestingDepth; ++depth) {
    for (const FecId fecId : std::exchange(level, {})) {
      const CachedFec* fec = sorter.fec(fecId).get();
      if (!fec) continue;
      for (const CachedVia& via : fec->via()) {
        // A via into another VRF has no next hop, and what looks like its FEC id is the VRF's id.
        if (via.isBackup() || via.isForwardingVrfAction()) continue;
        if (!Lanx::FecIdIntfId::isFecIdIntfId(via.intfId())) {
          set.via.insert({via.hop(), via.intfId(), tunnelVia.encapId, nullptr, tunnelVia.view});
        } else if (const FecId next = originalFecId(via.intfId()); seen.insert(next).second) {
          level.push_back(next);
        }
      }
    }
  }
}

}  // namespace

FecId originalFecId(Lanx::IntfId intfId) {
  return FecId::convertUsedByTunnelToOriginal(FecId::hierarchicalIntfIdToFecId(intfId));
}

Fenwa::Ptr<const SortedTunViaSet> resolveTunnelToFec(RouteSorterCommon& sorter, TunnelId tunnelId) {
  const auto set = SortedTunViaSet::SortedTunViaSetIs(tunnelId, sorter.tunnelFib());
  for (auto via = set->via.begin(); via != set->via.end();) {
    const FecId fecId = originalFecId(via->intfId);
    copyAdjacency(sorter, fecId);
    if (!fecId || fecId.adjType() == Kyto::Fib::AdjType::nexthopGroupAdj) {
      ++via;
    } else {
      updateSortedTunViaSet(sorter, *set, *via, fecId);
      via = set->via.erase(via);
    }
  }
  return set;
}

}  // namespace Rix
