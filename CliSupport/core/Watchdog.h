#pragma once

#include "platform/base/Types.h"

namespace Rix {

// Lets the host's other threads have the interpreter and activity locks for a millisecond.
void yieldLocks();

// The cooperative yield of a long walk, called once per element with a counter that starts at 0.
// Every 2001st call yields, and anything that the locks guard may change across that call.
inline void allowWatchdog(U32& counter) {
  constexpr U32 callsWithoutYield = 2000;
  if (counter++ < callsWithoutYield) return;
  counter = 0;
  yieldLocks();
}

}  // namespace Rix
