#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Text.h"
#include "platform/base/Types.h"

namespace cliprint {

// One field of the output in both formats: `text()` fills a placeholder of a text format, and
// `json()`, a flag, a number or anything with a text, is the value of the JSON member `name`.
template <class T>
concept Attribute = requires(const T& attribute) {
  { attribute.name } -> std::convertible_to<std::string_view>;
  attribute.text();
  attribute.json();
};

// An attribute whose text is worded differently from its JSON value.
template <class T>
struct WordedAttrInfo {
  std::string_view name;
  T value;
  std::string_view wording;

  std::string_view text() const { return wording; }
  const T& json() const { return value; }
};

// An attribute with one value for both formats. In text a flag reads "True" or "False".
template <class T>
struct AttrInfo {
  std::string_view name;
  T value;

  decltype(auto) text() const {
    if constexpr (std::same_as<std::remove_cvref_t<T>, bool>) {
      return std::string_view(value ? "True" : "False");
    } else if constexpr (Kel::Enumeration<std::remove_cvref_t<T>>) {
      return Kel::stringValue(value);
    } else {
      return (value);
    }
  }
  const T& json() const { return value; }

  WordedAttrInfo<T> shownAs(std::string_view wording) const { return {name, value, wording}; }
};

using BoolAttrInfo = AttrInfo<bool>;
using Attr32Info = AttrInfo<U32>;

// Refers to a named value and takes over a temporary one.
template <class T>
AttrInfo<T> attr(std::string_view name, T&& value) {
  return {name, std::forward<T>(value)};
}

}  // namespace cliprint
