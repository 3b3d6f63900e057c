/*
 * Keeps the latest formatted records in a mutex-guarded deque; the capacity is atomic because
 * `isOpen` reads it without the lock.
 */
#include "platform/base/Trasko.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Trasko {
namespace {

std::mutex mutex;
std::atomic<std::size_t> ringCapacity = 0;
std::deque<Record> ring;

}  // namespace

void open(std::size_t capacity) {
  const std::lock_guard guard(mutex);
  ringCapacity = capacity;
  ring.clear();
}

void close() {
  open(0);
}

bool isOpen() {
  return ringCapacity != 0;
}

std::vector<Record> records() {
  const std::lock_guard guard(mutex);
  return {ring.begin(), ring.end()};
}

void append(Fenwa::SourceLocation where, fmt::string_view format, fmt::format_args args) {
  const std::lock_guard guard(mutex);
  ring.push_back({where, fmt::vformat(format, args)});
  // If the ring is closed between a caller's `isOpen` and this point, the capacity is 0 and the
  // new record goes at once.
  if (ring.size() > ringCapacity) ring.pop_front();
}

}  // namespace Trasko
