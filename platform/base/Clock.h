#pragma once

#include <chrono>

namespace Kel::System {

// Seconds on a clock that never steps back; only differences mean anything.
inline double currentTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Kel::System
