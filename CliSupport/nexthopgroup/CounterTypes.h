#pragma once

#include "platform/base/ChipSet.h"
#include "platform/registry/Attribute.h"

namespace Rix {

// One hardware counter, on some of the chips.
class CounterIndex {
  KEL_VALUE(CounterIndex);
  CounterIndex() = default;

  KEL_STATE(counterIndex, U64);
  KEL_STATE(chipMask, Ubo::ChipSet);

  U32 hash() const;
};

class CounterEntry {
  KEL_VALUE(CounterEntry);
  CounterEntry() = default;
  CounterEntry(U64 packets, U64 bytes) : packets_(packets), bytes_(bytes) {}

  KEL_INPUT(packets, U64);
  KEL_INPUT(bytes, U64);
};

// A source of counters that a platform may provide; the library has none of its own.
class NexthopGroupCliCounterInterface : public Fenwa::Node {
  KEL_DESCRIBED_ENTITY();

  // Fatal unless overridden.
  virtual CounterEntry getCounters(const CounterIndex& index) const;
};

}  // namespace Rix
