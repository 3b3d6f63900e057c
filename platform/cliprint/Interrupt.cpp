/*
 * Defines the process-wide interrupt flag, which starts out clear.
 */
#include "platform/cliprint/Interrupt.h"

namespace cliprint {

std::atomic<bool> Impl::interruptFlag = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the flag");

}  // namespace cliprint
