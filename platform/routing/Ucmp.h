#pragma once

// Unequal-cost weights derived from link bandwidth.

#include <vector>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/routing/Interface.h"

namespace Routing::Ucmp {

struct CalculateLinkBwWeightArgs {
  std::vector<Lanx::IntfId> l2Intfs;
  U32 mbpsPerWeight = 1;
};

struct LinkBwUcmpWeights {
  Kel::SmallMap<Lanx::IntfId, U64> intfWeight;
};

class LinkBwWeightCalculator : public Fenwa::Node {
public:
  explicit LinkBwWeightCalculator(Fenwa::Ptr<const Interface::IntfSpeedInfoDir> speeds)
      : speeds_(std::move(speeds)) {}

  // An interface whose speed is unknown gets no weight.
  LinkBwUcmpWeights calculateLinkBwWeight(const CalculateLinkBwWeightArgs& args) const;

private:
  const Fenwa::Ptr<const Interface::IntfSpeedInfoDir> speeds_;
};

Fenwa::Ptr<LinkBwWeightCalculator> linkBwWeightCalculatorFactory(
    Fenwa::Ptr<const Interface::IntfSpeedInfoDir> intfSpeedInfoDir);

using UcmpRebaseResult = std::vector<U32>;

// The smallest weights in exactly the same ratio, position by position.
UcmpRebaseResult doExactRebase(std::vector<U32> weights);

}  // namespace Routing::Ucmp
