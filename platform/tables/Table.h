#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Collections.h"
#include "platform/base/Exception.h"
#include "platform/base/Types.h"

namespace Kyto {

// A table that another agent publishes, kept here in the process and guarded by the activity lock.
//
// Readers get copies, because a record may change whenever they yield. A read that meets corruption
// reports it to the table and goes on as if the record were absent, so readers never handle it.
template <class Key, class Value>
class Table {
public:
  // Hears of each change; `before` or `after` is null when the key was or becomes absent.
  class Observer {
  public:
    virtual void entryChanged(const Key& key, const Value* before, const Value* after) = 0;

  protected:
    ~Observer() = default;
  };

  std::size_t size() const { return slotOf_.size(); }
  bool empty() const { return slotOf_.empty(); }
  bool has(const Key& key) const { return peek(key) != nullptr; }
  // Grows with every change, so that a reader knows whether what it read before it yielded still
  // stands.
  U64 changeCount() const { return changes_; }

  // The record in place, or null; good only until the reader yields or the table changes.
  const Value* peek(const Key& key) const {
    if (!readable(key) || empty()) return nullptr;
    const std::size_t* slot = Kel::find(slotOf_, key);
    return slot ? &slots_[*slot].entry->second : nullptr;
  }

  std::optional<Value> safeLookup(const Key& key) const {
    const Value* value = peek(key);
    return value ? std::optional(*value) : std::nullopt;
  }

  // The record, or the default record.
  Value lookup(const Key& key) const {
    const Value* value = peek(key);
    return value ? *value : Value();
  }

  // Calls `visit(key, value)` for each record, in no order; corruption ends the walk. The table may
  // change meanwhile: a record that is there throughout is visited exactly once, and one published
  // after the walk began is not visited, so that no key is visited twice.
  template <class Visit>
  void forEach(Visit visit) const {
    const U64 begun = publications_;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {  // NOLINT(modernize-loop-convert)
      if (!slots_[slot].entry || slots_[slot].published > begun) continue;
      const Entry entry = *slots_[slot].entry;
      if (!readable(entry.first)) return;
      visit(entry.first, entry.second);
    }
  }

  // The publisher's side.

  void set(const Key& key, Value value) {
    const auto [position, isNew] = slotOf_.try_emplace(key);
    if (isNew) {
      position->second = freeSlot();
      slots_[position->second].published = ++publications_;
    }
    std::optional<Entry>& entry = slots_[position->second].entry;
    ++changes_;
    notify(key, entry ? &entry->second : nullptr, &value);
    entry.emplace(key, std::move(value));
  }

  // For a record that carries its own key.
  void set(const Value& value) { set(value.key(), value); }

  void erase(const Key& key) {
    const std::optional<std::size_t> slot = Kel::get(slotOf_, key);
    if (!slot) return;
    ++changes_;
    notify(key, &slots_[*slot].entry->second, nullptr);
    slotOf_.erase(key);
    slots_[*slot].entry.reset();
    freeSlots_.push_back(*slot);
  }

  void addObserver(Observer& observer) const { observers_.push_back(&observer); }
  void removeObserver(Observer& observer) const { std::erase(observers_, &observer); }

  // Corruption.

  // Makes every read of `key` fail, but for the next `goodReads`.
  void corrupt(const Key& key, unsigned goodReads = 0) { goodReadsLeft_[key] = goodReads; }

  void doCorruptionDetected(std::string_view message) const {
    ++corruptionCount_;
    lastCorruption_ = message;
  }
  std::size_t corruptionCount() const { return corruptionCount_; }
  const Fenwa::String& lastCorruption() const { return lastCorruption_; }

private:
  using Entry = std::pair<Key, Value>;

  // A withdrawn record's slot is reused, possibly ahead of a walk that has already visited the key;
  // the number of its publication tells such a walk to pass it over.
  struct Slot {
    U64 published = 0;
    std::optional<Entry> entry;
  };

  bool readable(const Key& key) const {
    try {
      if (!goodReadsLeft_.empty()) verify(key);
      return true;
    } catch (const Fenwa::CorruptionDetectedException& error) {
      doCorruptionDetected(error.what());
      return false;
    }
  }

  void verify(const Key& key) const {
    const auto entry = goodReadsLeft_.find(key);
    if (entry == goodReadsLeft_.end()) return;
    if (entry->second == 0) throw Fenwa::CorruptionDetectedException("inconsistent record");
    --entry->second;
  }

  std::size_t freeSlot() {
    if (freeSlots_.empty()) {
      slots_.emplace_back();
      return slots_.size() - 1;
    }
    const std::size_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }

  void notify(const Key& key, const Value* before, const Value* after) const {
    for (Observer* observer : observers_) observer->entryChanged(key, before, after);
  }

  // A record keeps its slot for life, which is what lets a walk outlast changes.
  std::vector<Slot> slots_;
  U64 publications_ = 0;
  U64 changes_ = 0;
  std::vector<std::size_t> freeSlots_;
  Kel::HashMap<Key, std::size_t> slotOf_;
  mutable std::vector<Observer*> observers_;

  mutable Kel::HashMap<Key, unsigned> goodReadsLeft_;
  mutable std::size_t corruptionCount_ = 0;
  mutable Fenwa::String lastCorruption_;
};

}  // namespace Kyto
