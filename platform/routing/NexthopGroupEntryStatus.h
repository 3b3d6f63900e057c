#pragma once

#include <limits>
#include <optional>

#include "platform/base/Node.h"
#include "platform/tables/Table.h"

namespace Routing::NexthopGroup {

using NexthopGroupId = U32;
inline constexpr NexthopGroupId noNexthopGroupId = std::numeric_limits<U32>::max();

}  // namespace Routing::NexthopGroup

namespace NexthopGroup {

struct NexthopGroupEntryKey {
  static constexpr std::size_t nameBound = 128;

  Fenwa::String name;

  // Raises the array range error for a name that shared memory could not hold.
  const Fenwa::String& nhgName() const {
    Kel::checkArrayBound(nameBound, name.size());
    return name;
  }

  bool operator==(const NexthopGroupEntryKey&) const = default;
  friend std::size_t hash_value(const NexthopGroupEntryKey& key) {
    return boost::hash_value(key.name);
  }
};

struct NexthopGroupEntry {
  Routing::NexthopGroup::NexthopGroupId nhgId = Routing::NexthopGroup::noNexthopGroupId;
};

// The id that each nexthop group has been given.
struct EntryStatus : Fenwa::Node {
  Kyto::Table<NexthopGroupEntryKey, NexthopGroupEntry> entry;

  // Raises the array range error for a record whose name shared memory could not hold.
  std::optional<NexthopGroupEntry> record(const Fenwa::String& name) const {
    const std::optional<NexthopGroupEntry> found = entry.safeLookup({name});
    if (found) Kel::checkArrayBound(NexthopGroupEntryKey::nameBound, name.size());
    return found;
  }

  // `noNexthopGroupId` for a name without a record.
  Routing::NexthopGroup::NexthopGroupId nexthopGroupNameToId(const Fenwa::String& name) const {
    return record(name).value_or(NexthopGroupEntry()).nhgId;
  }
};

}  // namespace NexthopGroup
