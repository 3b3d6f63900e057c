/*
 * Builds recursion from a plain mutex, an owner id and a depth that only the owning thread reads
 * or changes.
 */
#include "platform/base/Lock.h"

#include "platform/base/Assert.h"

namespace Kel {

void Lock::lock() {
  if (!heldByThisThread()) {
    mutex_.lock();
    owner_ = std::this_thread::get_id();
  }
  ++depth_;
}

void Lock::unlock() {
  Fenwa::assertThat(heldByThisThread(), "heldByThisThread()");
  if (--depth_ == 0) {
    // The owner is cleared while the mutex is still held; done afterwards, this could erase the id
    // of the next holder.
    owner_ = std::thread::id();
    mutex_.unlock();
  }
}

Lock& activityLock() {
  static Lock lock;
  return lock;
}

Lock& interpreterLock() {
  static Lock lock;
  return lock;
}

UnlockAnchor::UnlockAnchor(Lock& lock)
    : lock_(lock), depth_(lock.heldByThisThread() ? lock.depth_ : 0) {
  for (unsigned i = 0; i < depth_; ++i) lock_.unlock();
}

UnlockAnchor::~UnlockAnchor() {
  for (unsigned i = 0; i < depth_; ++i) lock_.lock();
}

}  // namespace Kel
