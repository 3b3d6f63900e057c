#pragma once

// The hardware's packet counters, and which of them counts which entry of a nexthop group.

#include "platform/base/Enum.h"
#include "platform/base/Node.h"
#include "platform/routing/NexthopGroupEntryStatus.h"
#include "platform/tables/Table.h"

namespace FlexCounters {

using Kel::stringValue;

enum class FeatureId : U8 { nexthop = 49 };

using CounterIndex = U64;
inline constexpr CounterIndex noCounter = 0;

// In place of a chip's number: the sum over all chips.
inline constexpr U32 allChips = 0xffffffff;

struct KytoFlexCounter {
  CounterIndex counterIndex = noCounter;
  U64 packets = 0;
  U64 bytes = 0;

  CounterIndex key() const { return counterIndex; }
};

struct CounterTable : Fenwa::Node {
  Kyto::Table<CounterIndex, KytoFlexCounter> counter;
};

enum class KeyState : U8 { inUse = 0, released = 1 };

struct CounterKeyStatus {
  CounterIndex counterIndex = noCounter;
  KeyState state = KeyState::inUse;

  CounterIndex key() const { return counterIndex; }
};

struct CounterKeyStatusTable : Fenwa::Node {
  Kyto::Table<CounterIndex, CounterKeyStatus> status;
};

}  // namespace FlexCounters

namespace Routing::NexthopGroup {

struct NexthopGroupEntryCounterKey {
  NexthopGroupId nhgId = noNexthopGroupId;
  U32 entryId = 0;

  bool operator==(const NexthopGroupEntryCounterKey&) const = default;
  friend std::size_t hash_value(const NexthopGroupEntryCounterKey& key) {
    return boost::hash_value(std::pair(key.nhgId, key.entryId));
  }
};

struct NexthopGroupEntryCounterKeyInfo {
  NexthopGroupEntryCounterKey entry;
  FlexCounters::CounterIndex counterIndex = FlexCounters::noCounter;

  const NexthopGroupEntryCounterKey& key() const { return entry; }
  bool operator==(const NexthopGroupEntryCounterKeyInfo&) const = default;
};

struct NexthopGroupEntryToCounterKeyTable : Fenwa::Node {
  Kyto::Table<NexthopGroupEntryCounterKey, NexthopGroupEntryCounterKeyInfo> keyInfo;
};

}  // namespace Routing::NexthopGroup
