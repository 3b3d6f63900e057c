/*
 * Checks three services by their visible effects: trace messages that are formatted only when
 * their level is on, a call counter that gives up two locks now and then, and a JSON command
 * stopped by an interrupt.
 */
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/core/Trace.h"
#include "CliSupport/core/Watchdog.h"
#include "platform/base/Lock.h"
#include "tests/support/Output.h"
#include "tests/support/Process.h"

namespace Rix {
namespace {

struct CountsFormatting {
  std::string stringValue() const { return std::to_string(++count); }
  mutable int count = 0;
};

TEST(Trace, FormatsOnlyEnabledLevelsAndNamesTheCaller) {
  const test::TraceCapture capture(8);
  const CountsFormatting value;
  // Had this level 9 call formatted the value, the next message would read "on 2".
  trace<9>("off {}", value);
  trace<8>("on {}", value);
  // Must directly follow the trace<8> call, whose line number it works out.
  const int line = __LINE__ - 1;

  ASSERT_THAT(capture.texts, testing::ElementsAre("on 1"));
  EXPECT_THAT(capture.records[0],
              testing::FieldsAre("Rix::CliSupport", 8U, testing::EndsWith("core/ServicesTest.cpp"),
                                 line, "TestBody", "on 1"));
}

TEST(Watchdog, YieldsOnEvery2001stCall) {
  U32 counter = 0;
  for (int i = 0; i < 2000; ++i) allowWatchdog(counter);
  EXPECT_EQ(counter, 2000U);
  allowWatchdog(counter);
  EXPECT_EQ(counter, 0U);
  counter = std::numeric_limits<U32>::max();
  allowWatchdog(counter);
  EXPECT_EQ(counter, 0U);
}

TEST(Watchdog, LetsAnotherThreadHaveBothLocksAndTakesThemBack) {
  const std::lock_guard activity(Kel::activityLock());
  const std::lock_guard interpreter(Kel::interpreterLock());
  std::atomic<bool> gotIn = false;
  const std::jthread other([&] {
    // Same order as in the outer thread, activity before interpreter, so the two threads cannot
    // deadlock.
    const std::lock_guard first(Kel::activityLock());
    const std::lock_guard second(Kel::interpreterLock());
    gotIn = true;
  });
  // Ends only once the other thread has held both locks, so without a yield the test would hang.
  for (U32 counter = 0; !gotIn;) allowWatchdog(counter);
  EXPECT_TRUE(Kel::activityLock().heldByThisThread());
  EXPECT_TRUE(Kel::interpreterLock().heldByThisThread());
}

TEST(RenderCommand, ReportsAnInterruptAndLeavesTheJsonOpen) {
  const test::InterruptReset reset;
  testing::internal::CaptureStdout();
  const std::string output = test::captureOutput([](U32 fd) {
    EXPECT_FALSE(renderCommand(fd, test::jsonFormat, [](RendererV2& out) {
      const auto routes = out.startJsonDict("routes");
      out.addJson(attr("first", 1));
      cliprint::setInterrupted();
      out.addJson(attr("second", 2));
    }));
  });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "exiting interrupted\n");
  // Neither the second attribute nor a closing brace is written after the interrupt, although the
  // routes object is still destroyed.
  EXPECT_EQ(output, R"({"routes":{"first":1)");
}

}  // namespace
}  // namespace Rix
