#pragma once

#include <atomic>
#include <exception>

namespace cliprint {

// Raised by the renderer's operations from the user's interrupt until `resetInterrupted()`.
struct SigIntException : std::exception {
  const char* what() const noexcept override { return "interrupted"; }
};

namespace Impl {
extern std::atomic<bool> interruptFlag;
}

// Safe to call from a signal handler and from any thread.
inline void setInterrupted() {
  Impl::interruptFlag = true;
}
inline void resetInterrupted() {
  Impl::interruptFlag = false;
}
inline bool interrupted() {
  return Impl::interruptFlag.load(std::memory_order_relaxed);
}

inline void throwIfInterrupted() {
  if (interrupted()) throw SigIntException();
}

}  // namespace cliprint
