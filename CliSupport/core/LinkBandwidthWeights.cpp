/*
 * Turns link bandwidth into via weights: the calculator weighs the links, the results are rebased
 * together, and they are then written to all vias of the FEC or to none.
 */
#include "CliSupport/core/LinkBandwidthWeights.h"

#include <algorithm>
#include <vector>

namespace Rix {
namespace {

using IntfWeights = decltype(Routing::Ucmp::LinkBwUcmpWeights::intfWeight);

IntfWeights weighLinks(const Routing::Ucmp::LinkBwWeightCalculator& calculator,
                       const CachedFec& fec) {
  Routing::Ucmp::CalculateLinkBwWeightArgs args{.mbpsPerWeight = 10};
  for (const CachedVia& via : fec.via()) {
    if (via.viaWeight().empty()) args.l2Intfs.push_back(via.intfId());
  }
  return calculator.calculateLinkBwWeight(args).intfWeight;
}

void rebase(IntfWeights& weights) {
  std::vector<U32> sequence;
  for (const auto& [intfId, weight] : weights) sequence.push_back(static_cast<U32>(weight));
  Routing::Ucmp::UcmpRebaseResult rebased = Routing::Ucmp::doExactRebase(std::move(sequence));
  // Matches the result to the map's size, so that the walk below cannot run past its end. Both
  // walks follow the same map order, which pairs each result with its interface.
  rebased.resize(weights.size());
  auto next = rebased.begin();
  for (auto& [intfId, weight] : weights) weight = *next++;
}

}  // namespace

void assignLinkBandwidthWeights(const Routing::Ucmp::LinkBwWeightCalculator& calculator,
                                CachedFec& fec) {
  IntfWeights weights = weighLinks(calculator, fec);
  rebase(weights);
  const bool allWeighed = std::ranges::all_of(
      fec.via(), [&](const CachedVia& via) { return weights.contains(via.intfId()); });

  // The weight is part of the via order, so the set is built anew.
  std::vector<CachedVia> vias(fec.via().begin(), fec.via().end());
  fec.viaDelAll();
  U32 sum = 0;
  for (CachedVia& via : vias) {
    const auto weight = static_cast<U32>(allWeighed ? weights[via.intfId()] : 0);
    via.viaWeightIs(allWeighed ? std::to_string(weight) : "");
    fec.viaIs(via);
    sum += weight;
  }
  fec.reindexVias();
  // indexVias files nothing for an empty weight, so the empty texts are filed here.
  for (U32 position = 0; !allWeighed && position < vias.size(); ++position)
    fec.viaWeightIs(position, "");
  // Weights 1 and 4 give 5. A sum of 0, as when no weights apply, keeps the weight from before.
  if (sum != 0) fec.weightIs(sum);
}

}  // namespace Rix
