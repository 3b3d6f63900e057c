#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include <boost/container/flat_map.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "platform/base/Node.h"

namespace Kel {

// Ordered; an entry stays where it is while others come and go.
template <class Key, class Value>
using OrderedMap = std::map<Key, Value>;
template <class Key>
using OrderedSet = std::set<Key>;

// Unordered; an insertion may move every entry.
template <class Key, class Value>
using HashMap = boost::unordered_flat_map<Key, Value>;
template <class Key>
using HashSet = boost::unordered_flat_set<Key>;

// Counts in 32 bits, since a cached FEC has twenty of these and most stay empty.
template <class T>
using CompactVector = boost::container::vector<
    T, void, boost::container::vector_options_t<boost::container::stored_size<std::uint32_t>>>;

// Ordered and compact, for a few entries; an insertion may move every entry.
template <class Key, class Value>
using SmallMap =
    boost::container::flat_map<Key, Value, std::less<Key>, CompactVector<std::pair<Key, Value>>>;

// What a map reads as for an absent key.
template <class T>
const T& defaultValue() {
  static const T value{};
  return value;
}

// What an optional input reads as: the entity, or an empty one. Never make a `Ptr` of the result.
template <class T>
const T& orEmpty(const Fenwa::Ptr<T>& entity) {
  return entity ? *entity : defaultValue<std::remove_const_t<T>>();
}

// The value under `key`, or null.
template <class Map>
const typename Map::mapped_type* find(const Map& map, const typename Map::key_type& key) {
  if constexpr (requires { map.findValue(key); }) {
    return map.findValue(key);
  } else {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
  }
}

// The value under `key`, or the default value.
template <class Map>
const typename Map::mapped_type& lookup(const Map& map, const typename Map::key_type& key) {
  const auto* value = Kel::find(map, key);
  return value ? *value : defaultValue<typename Map::mapped_type>();
}

// A copy of the value under `key`, if any.
template <class Map>
std::optional<typename Map::mapped_type> get(const Map& map, const typename Map::key_type& key) {
  const auto* value = Kel::find(map, key);
  return value ? std::optional(*value) : std::nullopt;
}

// Inserts or replaces. A map of entities holds no null pointer: storing one removes the key.
template <class Map>
void store(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  if constexpr (Fenwa::EntityPtr<typename Map::mapped_type>) {
    if (!value) {
      map.erase(key);
      return;
    }
  }
  map.insert_or_assign(key, std::move(value));
}

// Removes `key` and returns its value, or the default value.
template <class Map>
typename Map::mapped_type take(Map& map, const typename Map::key_type& key) {
  if constexpr (requires { map.take(key); }) {
    return map.take(key);
  } else {
    typename Map::mapped_type value = Kel::lookup(map, key);
    map.erase(key);
    return value;
  }
}

}  // namespace Kel
