#pragma once

// Fixtures for what is global to the process.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/Lock.h"
#include "platform/base/Trace.h"
#include "platform/base/Trasko.h"
#include "platform/cliprint/Interrupt.h"

namespace test {

// Runs `body` in a new process, where no feature toggle has been read yet. It must be the first
// thing that its test does.
inline void inFreshProcess(const std::function<void()>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::vector<std::string> command = testing::internal::GetArgvs();
  if (!std::string_view(RIX_EMULATOR).empty()) command.insert(command.begin(), RIX_EMULATOR);
  testing::internal::SetInjectableArgvs(command);

  const auto runAndExit = [&] {
    body();
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
      const testing::TestPartResult& part = result.GetTestPartResult(i);
      std::fprintf(stderr, "line %d: %s\n", part.line_number(), part.message());
    }
    std::_Exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
  };
  EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Runs `work` again and again under the activity lock, until another thread, waiting for the lock,
// has made `edit` while `work` yielded it. The last run is the one during which the edit was made.
inline void repeatUntilEditedAtAYield(const std::function<void()>& edit,
                                      const std::function<void()>& work) {
  std::unique_lock activity(Kel::activityLock());
  std::atomic<bool> waiting = false;
  std::atomic<bool> edited = false;
  std::thread agent([&] {
    waiting = true;
    const std::lock_guard guard(Kel::activityLock());
    edit();
    edited = true;
  });
  while (!waiting) std::this_thread::yield();
  // On a busy machine the other thread may miss every yield of one run.
  while (!edited) work();
  activity.unlock();
  agent.join();
}

// Matches a callable that raises an `E` with `text` in its message.
template <class E>
auto raises(const std::string& text = "") {
  return testing::ThrowsMessage<E>(testing::HasSubstr(text));
}

// Collects the library's trace records of one level for as long as it lives. `onRecord` lets a test
// act in the middle of an operation.
class TraceCapture {
public:
  explicit TraceCapture(unsigned level,
                        const std::function<void(std::string_view)>& onRecord = {}) {
    Kel::traceLevelsIs(category, static_cast<U16>(1U << level));
    Kel::traceSinkIs([this, onRecord](const Kel::TraceRecord& record) {
      records.push_back(record);
      texts.push_back(record.text);
      if (onRecord) onRecord(record.text);
    });
  }
  ~TraceCapture() {
    Kel::traceLevelsIs(category, 0);
    Kel::traceSinkIs({});
  }

  std::vector<Kel::TraceRecord> records;
  std::vector<std::string> texts;

private:
  static constexpr std::string_view category = "Rix::CliSupport";
};

// Keeps the ring-buffer trace open for as long as it lives.
struct TraskoCapture {
  explicit TraskoCapture(std::size_t capacity = 1000) { Trasko::open(capacity); }
  ~TraskoCapture() { Trasko::close(); }

  std::vector<std::string> texts() const {
    std::vector<std::string> texts;
    for (const Trasko::Record& record : Trasko::records()) texts.push_back(record.text);
    return texts;
  }
};

// Clears the interrupt flag when the test ends.
struct InterruptReset {
  ~InterruptReset() { cliprint::resetInterrupted(); }
};

}  // namespace test
