/*
 * Tests a keyed table that may be changed while it is being walked. A fixture fills it with 100
 * records, and the callbacks then erase, add and republish records while counting visits per key.
 * The last test damages a record and checks what each kind of read makes of it.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/tables/Table.h"

namespace {

struct KytoTable : testing::Test {
  KytoTable() {
    for (int key = 0; key < 100; ++key) table.set(key, key * 10);
  }

  Kyto::Table<int, int> table;
};

TEST_F(KytoTable, WalkVisitsEachLastingRecordOnceWhateverChangesAroundIt) {
  std::map<int, int> visits;
  table.forEach([&](int key, int value) {
    if (key >= 100) return;
    // XOR with 1 pairs neighbours, such as 6 and 7: whichever is visited first removes the other,
    // so one of each pair lasts.
    table.erase(key ^ 1);
    // Adds up to 2,500 new records during the walk; the range 1000 + key * 50 keeps them distinct
    // from each other and from the originals.
    for (int i = 0; i < 50; ++i) table.set(1000 + key * 50 + i, 0);
    EXPECT_EQ(value, key * 10);
    ++visits[key];
  });
  for (int key = 0; key < 100; ++key) EXPECT_EQ(visits[key], table.has(key) ? 1 : 0) << key;
}

// Each record is withdrawn and published again behind the walk, into the slot of one ahead of it.
TEST_F(KytoTable, WalkVisitsNoKeyTwiceWhenRecordsArePublishedAgain) {
  std::map<int, int> visits;
  table.forEach([&](int key, int) {
    ++visits[key];
    if (key >= 50) return;
    table.erase(key);
    table.erase(key + 50);
    table.set(key, 0);
    table.set(key + 50, 0);
  });
  for (const auto& [key, count] : visits) EXPECT_EQ(count, 1) << key;
  EXPECT_EQ(table.size(), 100U);
}

TEST_F(KytoTable, ReportsACorruptReadAndGoesOnWithoutIt) {
  table.corrupt(7, 1);
  // A plain lookup still returns the value, while the checked one yields nothing.
  EXPECT_EQ(table.lookup(7), 70);
  EXPECT_EQ(table.safeLookup(7), std::nullopt);
  EXPECT_EQ(table.lookup(8), 80);

  int visited = 0;
  table.forEach([&](int, int) { ++visited; });
  // Only 7 of the 100 records are visited, so the walk does not carry on through all the others.
  EXPECT_EQ(visited, 7);
  EXPECT_EQ(table.corruptionCount(), 2U);
  EXPECT_EQ(table.lastCorruption(), "inconsistent record");
}

}  // namespace
