#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/base/Types.h"

namespace Kel {

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
constexpr U32 enumValue(E value) {
  return static_cast<U32>(value);
}

namespace Impl {

// The compiler spells out this function's argument as "... = Color::red]" for an enumerator and as
// "... = (Color)7]" for any other value. Reading it spares every enumeration a table of names.
template <auto value>
constexpr auto enumeratorName() {
  std::string_view spelling = __PRETTY_FUNCTION__;
  spelling.remove_suffix(1);
  spelling.remove_prefix(spelling.find_last_of(":) ") + 1);
  return spelling.front() <= '9' ? std::string_view() : spelling;
}

template <class E, std::size_t... values>
constexpr auto enumeratorNames(std::index_sequence<values...>) {
  return std::array{enumeratorName<static_cast<E>(values)>()...};
}

}  // namespace Impl

// The names of a scoped enumeration, whose enumerators must lie below `limit`. A state record may
// carry a value that has no enumerator; it shows as its number.
template <Enumeration E>
struct EnumType {
  static constexpr std::size_t limit = 64;
  static constexpr auto names = Impl::enumeratorNames<E>(std::make_index_sequence<limit>());

  // Empty for a value without an enumerator.
  static constexpr std::string_view name(U64 value) {
    return value < limit ? names[static_cast<std::size_t>(value)] : std::string_view();
  }

  static E instance(U64 value) {
    if (name(value).empty()) throwUnknown(std::to_string(value));
    return static_cast<E>(value);
  }

  static E instance(std::string_view text) {
    for (std::size_t value = 0; value < limit; ++value) {
      if (!text.empty() && names[value] == text) return static_cast<E>(value);
    }
    throwUnknown("\"" + Fenwa::String(text) + "\"");
  }

private:
  [[noreturn]] static void throwUnknown(const Fenwa::String& what) {
    throw Fenwa::RangeException("there is no enumerator " + what);
  }
};

template <Enumeration E>
Fenwa::String stringValue(E value) {
  const std::string_view name = EnumType<E>::name(enumValue(value));
  return name.empty() ? std::to_string(enumValue(value)) : Fenwa::String(name);
}

}  // namespace Kel
