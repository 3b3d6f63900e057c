#pragma once

#include "platform/base/Bounded.h"
#include "platform/base/Collections.h"
#include "platform/base/Node.h"

namespace FlexAlgo {

struct AlgoIdLimits {
  using Rep = U8;
  static constexpr std::string_view typeName = "FlexAlgo::AlgoId";
  static constexpr U64 min = 128, max = 255, initial = min;
  static constexpr const char* message =
      "FlexAlgo::AlgoId::value < FlexAlgo::AlgoId::min or > FlexAlgo::AlgoId::max not allowed";
};

// A flexible algorithm. The numbers below these belong to the standard algorithms.
using AlgoId = Kel::Bounded<AlgoIdLimits>;

struct Config : Fenwa::Node {
  Kel::HashMap<AlgoId, Fenwa::String> name;

  // An algorithm without a name goes by its number.
  Fenwa::String flexAlgoName(AlgoId id) const {
    return Kel::get(name, id).value_or(id.stringValue());
  }
};

}  // namespace FlexAlgo
