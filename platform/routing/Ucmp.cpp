#include "platform/routing/Ucmp.h"

#include <numeric>

namespace Routing::Ucmp {

LinkBwUcmpWeights LinkBwWeightCalculator::calculateLinkBwWeight(
    const CalculateLinkBwWeightArgs& args) const {
  LinkBwUcmpWeights weights;
  if (!speeds_) return weights;
  for (const Lanx::IntfId intf : args.l2Intfs) {
    if (const U64* speed = Kel::find(speeds_->speedMbps, intf))
      weights.intfWeight[intf] = *speed / args.mbpsPerWeight;
  }
  return weights;
}

Fenwa::Ptr<LinkBwWeightCalculator> linkBwWeightCalculatorFactory(
    Fenwa::Ptr<const Interface::IntfSpeedInfoDir> intfSpeedInfoDir) {
  return Fenwa::make<LinkBwWeightCalculator>(std::move(intfSpeedInfoDir));
}

UcmpRebaseResult doExactRebase(std::vector<U32> weights) {
  const U32 divisor = std::accumulate(weights.begin(), weights.end(), U32{0}, std::gcd<U32, U32>);
  if (divisor > 1) {
    for (U32& weight : weights) weight /= divisor;
  }
  return weights;
}

}  // namespace Routing::Ucmp
