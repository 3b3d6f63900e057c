/*
 * Releases both locks for a short sleep; the anchors take them back on leaving, in reverse order.
 */
#include "CliSupport/core/Watchdog.h"

#include <ctime>

#include "platform/base/Lock.h"

namespace Rix {

void yieldLocks() {
  const Kel::MaybeGilUnlockAnchor interpreter;
  const Kel::UnlockAnchor activity(Kel::activityLock());
  const timespec oneMillisecond{.tv_sec = 0, .tv_nsec = 1'000'000};
  nanosleep(&oneMillisecond, nullptr);
}

}  // namespace Rix
