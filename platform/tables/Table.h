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

  // The record in place, or null; good only until the reader yields or the table changes.
  const Value* peek(const Key& key) const {
    if (!readable(key) || empty()) return nullptr;
    const std::size_t* slot = Kel::find(slotOf_, key);
    return slot ? &slots_[*slot]->second : nullptr;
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
  // change meanwhile: a record that is there throughout is visited exactly once.
  template <class Visit>
  void forEach(Visit visit) const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {  // NOLINT(modernize-loop-convert)
      if (!slots_[slot]) continue;
      const Entry entry = *slots_[slot];
      if (!readable(entry.first)) return;
      visit(entry.first, entry.second);
    }
  }

  // The publisher's side.

  void set(const Key& key, Value value) {
    const auto [position, isNew] = slotOf_.try_emplace(key);
    if (isNew) position->second = freeSlot();
    std::optional<Entry>& slot = slots_[position->second];
    notify(key, slot ? &slot->second : nullptr, &value);
    slot.emplace(key, std::move(value));
  }

  // For a record that carries its own key.
  void set(const Value& value) { set(value.key(), value); }

  void erase(const Key& key) {
    const std::optional<std::size_t> slot = Kel::get(slotOf_, key);
    if (!slot) return;
    notify(key, &slots_[*slot]->second, nullptr);
    slotOf_.erase(key);
    slots_[*slot].reset();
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
  std::vector<std::optional<Entry>> slots_;
  std::vector<std::size_t> freeSlots_;
  Kel::HashMap<Key, std::size_t> slotOf_;
  mutable std::vector<Observer*> observers_;

  mutable Kel::HashMap<Key, unsigned> goodReadsLeft_;
  mutable std::size_t corruptionCount_ = 0;
  mutable Fenwa::String lastCorruption_;
};

}  // namespace Kyto
