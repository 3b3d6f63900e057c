/*
 * Tests five building blocks one by one: an assertion, a map, a lock, toggles and a record ring.
 * The map is judged against a std::map given the same edits, the others by short fixed scenarios.
 * Block scopes matter, since the guard objects act when they are created and destroyed.
 */
#include <map>
#include <mutex>
#include <random>

#include "platform/base/Assert.h"
#include "platform/base/BulkMap.h"
#include "platform/base/Lock.h"
#include "platform/base/Toggle.h"
#include "tests/support/Process.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Assertion, NamesSourceAndConditionAndAborts) {
  EXPECT_DEATH(Fenwa::assertThat(false, "n >= 0"), "tests/platform/BaseTest.cpp:.*`n >= 0' failed");
}

TEST(BulkMap, AgreesWithAnOrderedMapUnderMixedEditsAndReads) {
  // A fixed seed repeats the same steps on each run, so a failure can be reproduced.
  std::mt19937 random(1);
  Kel::BulkMap<unsigned, int> map;
  std::map<unsigned, int> model;
  for (int step = 0; step < 20000; ++step) {
    const auto key = static_cast<unsigned>(random() % 500);
    const auto choice = random() % 100;
    if (choice < 60) {
      map.insert_or_assign(key, step);
      model[key] = step;
    } else if (choice < 97) {
      ASSERT_EQ(Kel::get(map, key), Kel::get(model, key));
    } else if (choice < 99) {
      ASSERT_EQ(Kel::take(map, key), Kel::take(model, key));
    } else {
      // ElementsAreArray compares position by position, so the map must also iterate in ascending
      // key order.
      ASSERT_THAT(map, ElementsAreArray(model));
    }
  }
}

TEST(Lock, AnchorGivesUpEveryLevelAndTakesThemBack) {
  Kel::Lock lock;
  { const Kel::UnlockAnchor notHeld(lock); }
  EXPECT_FALSE(lock.heldByThisThread());

  const std::lock_guard outer(lock);
  {
    const std::lock_guard inner(lock);
    const Kel::UnlockAnchor anchor(lock);
    // If the anchor left either of the two levels held, this thread would block and join() would
    // not return.
    std::thread([&] { const std::lock_guard other(lock); }).join();
  }
  EXPECT_TRUE(lock.heldByThisThread());
}

TEST(Toggle, IsKnownByNameAndFile) {
  setToggleState("Feature", "A.json", false);
  EXPECT_FALSE(getToggleState("Feature", "A.json", true));
  EXPECT_TRUE(getToggleState("Feature", "B.json", true));
}

TEST(Trasko, KeepsTheLatestRecordsOnlyWhileOpen) {
  Trasko::record("before");
  const test::TraskoCapture ring(2);
  EXPECT_THAT(ring.texts(), ElementsAre());
  // With room for two, the third record pushes out the first.
  for (int i = 1; i <= 3; ++i) Trasko::record("record {}", i);
  EXPECT_THAT(ring.texts(), ElementsAre("record 2", "record 3"));
}

}  // namespace
