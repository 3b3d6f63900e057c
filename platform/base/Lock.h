#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace Kel {

// A recursive lock that its holder can give up for a while, however deep it holds it.
class Lock {
public:
  void lock();
  void unlock();
  bool heldByThisThread() const { return owner_ == std::this_thread::get_id(); }

private:
  friend class UnlockAnchor;

  std::mutex mutex_;
  std::atomic<std::thread::id> owner_;
  unsigned depth_ = 0;
};

// Guards every state entity and table. A host with threads holds it while it calls the library.
Lock& activityLock();

// The lock of the host's scripting interpreter. It is taken after the activity lock.
Lock& interpreterLock();

// Releases a lock for the anchor's lifetime, if this thread holds it.
class UnlockAnchor {
public:
  explicit UnlockAnchor(Lock& lock);
  ~UnlockAnchor();
  UnlockAnchor(const UnlockAnchor&) = delete;
  UnlockAnchor& operator=(const UnlockAnchor&) = delete;

private:
  Lock& lock_;
  const unsigned depth_;
};

struct MaybeGilUnlockAnchor : UnlockAnchor {
  MaybeGilUnlockAnchor() : UnlockAnchor(interpreterLock()) {}
};

}  // namespace Kel
