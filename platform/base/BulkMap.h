#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/Collections.h"

namespace Kel {

// An ordered map for a million entries that arrive in any order and are then read in order.
//
// Entries lie in one vector: a sorted run, then the arrivals since it was last sorted. Inserting
// appends; the first ordered read sorts once. A lookup between insertions sorts nothing: it indexes
// the arrivals by hash. Any insertion, and the first ordered read after it, may move every entry.
template <class Key, class Value>
class BulkMap {
public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  void reserve(std::size_t count) { entries_.reserve(count); }
  void insert_or_assign(const Key& key, Value value) {
    entries_.emplace_back(key, std::move(value));
  }

  // Removes `key` and returns its value, or the default value.
  Value take(const Key& key) {
    settle();
    const value_type* entry = findSorted(key);
    if (!entry) return {};
    Value value = entry->second;
    entries_.erase(entries_.begin() + (entry - entries_.data()));
    indexed_ = sorted_ = entries_.size();
    return value;
  }

  void clear() { *this = {}; }

  // The value under `key`, or null.
  const Value* findValue(const Key& key) const {
    for (; indexed_ < entries_.size(); ++indexed_) arrivals_[entries_[indexed_].first] = indexed_;
    const std::size_t* position = Kel::find(arrivals_, key);
    const value_type* entry = position ? &entries_[*position] : findSorted(key);
    return entry ? &entry->second : nullptr;
  }

  bool contains(const Key& key) const { return findValue(key) != nullptr; }
  bool empty() const { return entries_.empty(); }

  std::size_t size() const { return settle().size(); }
  const_iterator begin() const { return settle().begin(); }
  const_iterator end() const { return settle().end(); }

private:
  const value_type* findSorted(const Key& key) const {
    const auto sortedEnd = entries_.begin() + sorted_;
    const auto entry = std::partition_point(entries_.begin(), sortedEnd,
                                            [&](const value_type& e) { return e.first < key; });
    return entry != sortedEnd && entry->first == key ? &*entry : nullptr;
  }

  // Sorts the arrivals in.
  const std::vector<value_type>& settle() const {
    if (sorted_ == entries_.size()) return entries_;
    const auto byKey = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    const auto sameKey = [](const value_type& a, const value_type& b) {
      return a.first == b.first;
    };
    const auto firstArrival = entries_.begin() + sorted_;
    std::stable_sort(firstArrival, entries_.end(), byKey);
    std::inplace_merge(entries_.begin(), firstArrival, entries_.end(), byKey);
    // Both steps are stable, so going backwards keeps the latest value of each key.
    entries_.erase(entries_.begin(),
                   std::unique(entries_.rbegin(), entries_.rend(), sameKey).base());
    indexed_ = sorted_ = entries_.size();
    arrivals_ = HashMap<Key, std::size_t>();
    return entries_;
  }

  mutable std::vector<value_type> entries_;
  mutable std::size_t sorted_ = 0;
  mutable std::size_t indexed_ = 0;
  mutable HashMap<Key, std::size_t> arrivals_;  // positions of entries `sorted_` to `indexed_`
};

}  // namespace Kel
