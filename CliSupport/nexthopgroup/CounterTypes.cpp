/*
 * Gives a counter index its hash and registers the three counter types by name with the platform's
 * registry. Each describe() builds its record on the first call and hands back that same object
 * afterwards. The interface is registered as not constructible, because its getCounters ends in a
 * failed assertion until a derived class overrides it.
 */
#include "CliSupport/nexthopgroup/CounterTypes.h"

#include "platform/base/HashMix.h"
#include "platform/registry/Describe.h"

namespace Rix {

// Covers both fields, so that one index on different chips can hash differently.
U32 CounterIndex::hash() const {
  Ubo::HashMix mix;
  mix.add(counterIndex());
  for (const U64 word : chipMask().words()) mix.add(word);
  return mix.value();
}

CounterEntry NexthopGroupCliCounterInterface::getCounters(const CounterIndex&) const {
  Fenwa::assertionFailed(R"(0 && "Need to implement getCounters in a derived class")");
}

const Fenwa::TypeData& CounterIndex::describe() {
  static const auto type = Fenwa::Describe<CounterIndex>("Rix::CounterIndex")
                               .state("counterIndex", &CounterIndex::counterIndex_)
                               .state("chipMask", &CounterIndex::chipMask_)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& CounterEntry::describe() {
  // The constructor takes packets, then bytes; both are U64, so swapped types here would go
  // unnoticed.
  static const auto type = Fenwa::Describe<CounterEntry>("Rix::CounterEntry")
                               .input("packets", &CounterEntry::packets_)
                               .input("bytes", &CounterEntry::bytes_)
                               .constructor<U64, U64>();
  return type;
}

const Fenwa::TypeData& NexthopGroupCliCounterInterface::describe() {
  using Self = NexthopGroupCliCounterInterface;
  static const auto type = Fenwa::Describe<Self>("Rix::NexthopGroupCliCounterInterface")
                               .operation("getCounters", &Self::getCounters, "index")
                               .notConstructible();
  return type;
}

}  // namespace Rix
