#pragma once

// The attribute mechanism. One line in a class declares an attribute's storage, `name_`, and its
// whole accessor family; one line in the class's `describe()` (see Describe.h) shows it to the
// registry. Each macro leaves the class's access public.

#include <functional>
#include <utility>
#include <vector>

#include "platform/base/CharRange.h"
#include "platform/base/Collections.h"
#include "platform/base/Exception.h"
#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace Fenwa {

// Reads or writes the text form of the value at `object`. A type with collections has none.
void readTextForm(const TypeData& type, void* object, Kel::CharRange& text);
String textForm(const TypeData& type, const void* object);

}  // namespace Fenwa

// clang-format off

// Opens an entity type that is built in some way of its own, or not at all.
#define KEL_DESCRIBED_ENTITY()                                                                     \
public:                                                                                            \
  static const Fenwa::TypeData& describe();                                                        \
  const Fenwa::TypeData* typeData() const override { return &describe(); }                         \
  static_assert(true)

// Opens an entity type; `TypeIs(...)` builds one from its constructor's arguments.
#define KEL_ENTITY(Type)                                                                           \
  KEL_DESCRIBED_ENTITY();                                                                          \
  template <class... Args>                                                                         \
  static Fenwa::Ptr<Type> Type##Is(Args&&... args) {                                               \
    return Fenwa::make<Type>(std::forward<Args>(args)...);                                         \
  }                                                                                                \
  static_assert(true)

// Opens a value type, which needs a default constructor: it has a text form, compares attribute by
// attribute, and is true when it differs from the default value.
#define KEL_VALUE(Type)                                                                            \
public:                                                                                            \
  static const Fenwa::TypeData& describe();                                                        \
  explicit Type(Kel::CharRange& text) { Fenwa::readTextForm(describe(), this, text); }             \
  Fenwa::String textForm() const { return Fenwa::textForm(describe(), this); }                     \
  bool isEq(const Type& other) const { return *this == other; }                                    \
  explicit operator bool() const { return *this != Type(); }                                       \
  bool operator==(const Type&) const = default

// A constructor attribute: `name()`. What follows the type is its initial value.
#define KEL_INPUT(name, Type, ...)                                                                 \
private:                                                                                           \
  Type name##_{__VA_ARGS__};                                                                       \
public:                                                                                            \
  const Type& name() const { return name##_; }                                                     \
  static_assert(true)

// A constructor attribute as a field of an aggregate, for a list too long to pass on one by one.
#define KEL_ARGUMENT(name, Type)                                                                   \
  const Type name##_;                                                                              \
  const Type& name() const { return name##_; }                                                     \
  static_assert(true)

// A state attribute: `name()` and `nameIs(value)`.
#define KEL_STATE(name, Type, ...)                                                                 \
  KEL_INPUT(name, Type, __VA_ARGS__);                                                              \
  void name##Is(Type value) { name##_ = std::move(value); }                                        \
  static_assert(true)

// A state attribute that starts at 0 and also has `nameInc(amount)`, which returns the sum.
#define KEL_COUNTER(name, Type)                                                                    \
  KEL_STATE(name, Type, 0);                                                                        \
  Type name##Inc(Type amount = 1) { return name##_ += amount; }                                    \
  static_assert(true)

// What every collection has: `name()`, the container to walk or count, and `nameDelAll()`.
#define KEL_COLLECTION(name, ...)                                                                  \
private:                                                                                           \
  using name##Coll = __VA_ARGS__;                                                                  \
  name##Coll name##_;                                                                              \
public:                                                                                            \
  const name##Coll& name() const { return name##_; }                                               \
  void name##DelAll() { name##_.clear(); }                                                         \
  static_assert(true)

// A map whose class supplies `nameIs`: `name(key)` and `nameDel(key)`, which give the default value
// for an absent key, `nameGet(key)` and `nameHas(key)`. References last until the map changes.
#define KEL_READABLE_MAP(name, ...)                                                                \
  KEL_COLLECTION(name, __VA_ARGS__);                                                               \
  using name##Key = typename name##Coll::key_type;                                                 \
  using name##Value = typename name##Coll::mapped_type;                                            \
  const name##Value& name(const name##Key& key) const { return Kel::lookup(name##_, key); }        \
  std::optional<name##Value> name##Get(const name##Key& key) const {                               \
    return Kel::get(name##_, key);                                                                 \
  }                                                                                                \
  bool name##Has(const name##Key& key) const { return name##_.contains(key); }                     \
  name##Value name##Del(const name##Key& key) { return Kel::take(name##_, key); }                  \
  name##Value name##Del(const typename name##Coll::const_iterator& entry) {                        \
    return entry == name##_.end() ? name##Value() : name##Del(name##Key(entry->first));            \
  }                                                                                                \
  static_assert(true)

// A map with `nameIs(key, value)`, which inserts or replaces.
#define KEL_MAP(name, ...)                                                                         \
  KEL_READABLE_MAP(name, __VA_ARGS__);                                                             \
  void name##Is(const name##Key& key, name##Value value) {                                         \
    Kel::store(name##_, key, std::move(value));                                                    \
  }                                                                                                \
  static_assert(true)

// A map of counts: also `nameInc(key, amount)`, which returns the sum.
#define KEL_COUNTER_MAP(name, ...)                                                                 \
  KEL_MAP(name, __VA_ARGS__);                                                                      \
  name##Value name##Inc(const name##Key& key, name##Value amount = 1) {                            \
    return name##_[key] += amount;                                                                 \
  }                                                                                                \
  static_assert(true)

// A map whose values carry their own key, read through the member pointer `keyOf`: `nameIs(value)`
// inserts or replaces, and refuses a null entity. Values that come in key order cost no search.
#define KEL_KEYED_MAP(name, keyOf, ...)                                                            \
  KEL_READABLE_MAP(name, __VA_ARGS__);                                                             \
  const name##Value& name##Is(name##Value value) {                                                 \
    const name##Key key = Kel::Impl::keyOfMember(keyOf, value, #name);                             \
    return name##_.insert_or_assign(name##_.end(), key, std::move(value))->second;                 \
  }                                                                                                \
  static_assert(true)

// A set: `nameIs(member)`, `nameHas(member)` and `nameDel(member)`, which says if it was there.
#define KEL_SET(name, ...)                                                                         \
  KEL_COLLECTION(name, __VA_ARGS__);                                                               \
  using name##Key = typename name##Coll::key_type;                                                 \
  void name##Is(const name##Key& member) { Kel::Impl::addMember(name##_, member, #name); }         \
  bool name##Has(const name##Key& member) const { return name##_.contains(member); }               \
  bool name##Del(const name##Key& member) { return name##_.erase(member) != 0; }                   \
  void name##Del(typename name##Coll::const_iterator member) { name##_.erase(member); }            \
  static_assert(true)

// A list: `name(i)`, `nameIs(i, value)`, `namePush(value)`, `namePop()` and `namePopAll()`.
#define KEL_LIST(name, Type)                                                                       \
  KEL_COLLECTION(name, std::vector<Type>);                                                         \
  const Type& name(U32 i) const { return Kel::Impl::element(name##_, i); }                         \
  void name##Is(U32 i, Type value) { Kel::Impl::element(name##_, i) = std::move(value); }          \
  void name##Push(Type value) { name##_.push_back(std::move(value)); }                             \
  Type name##Pop() { return Kel::Impl::pop(name##_); }                                             \
  void name##PopAll() { name##_.clear(); }                                                         \
  static_assert(true)

// clang-format on

namespace Kel::Impl {

template <class KeyOf, class Value>
auto keyOfMember(KeyOf keyOf, const Value& value, std::string_view collection) {
  if constexpr (Fenwa::EntityPtr<Value>) required(value, collection);
  return std::invoke(keyOf, value);
}

template <class Set>
void addMember(Set& set, const typename Set::key_type& member, std::string_view collection) {
  if constexpr (Fenwa::EntityPtr<typename Set::key_type>) required(member, collection);
  set.insert(member);
}

template <class List>
auto& element(List& list, U32 index) {
  if (index >= list.size()) PodArrayImpl::throwRangeException(list.size(), index);
  return list[index];
}

template <class T>
T pop(std::vector<T>& list) {
  if (list.empty()) throw Fenwa::RangeException("cannot pop from an empty list");
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

}  // namespace Kel::Impl
