#pragma once

#include "platform/base/Types.h"

namespace Ubo {

// A running hash (FNV-1a) that comes out the same on every target.
class HashMix {
public:
  void add(U64 word) {
    for (unsigned shift = 0; shift < 64; shift += 8) state_ = (state_ ^ U8(word >> shift)) * prime;
  }

  U32 value() const { return state_; }

private:
  static constexpr U32 offsetBasis = 2166136261, prime = 16777619;

  U32 state_ = offsetBasis;
};

}  // namespace Ubo
