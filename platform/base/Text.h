#pragma once

// How values become text and back. A type joins in by having `stringValue()` and an explicit
// constructor from `std::string_view`; it is then an argument for every format string too.

#include <array>
#include <charconv>
#include <concepts>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/Enum.h"
#include "platform/base/Exception.h"
#include "platform/base/Types.h"

namespace Kel {

template <class T>
concept HasStringValue = requires(const T& value) {
  { value.stringValue() } -> std::convertible_to<std::string_view>;
};

// A value printed once per route writes itself into `maxTextLength` bytes, off the heap.
template <class T>
concept HasShortText = requires(const T& value, char* out) {
  { value.toChars(out) } -> std::same_as<char*>;
  T::maxTextLength;
};

// Calls `use` with the text of `value`, which lasts for that call only.
template <class T, class Use>
auto withText(const T& value, Use use) {
  if constexpr (HasShortText<T>) {
    std::array<char, T::maxTextLength> text;
    return use(std::string_view(text.data(), value.toChars(text.data())));
  } else if constexpr (HasStringValue<T>) {
    return use(std::string_view(value.stringValue()));
  } else if constexpr (Enumeration<T>) {
    return use(std::string_view(stringValue(value)));
  } else {
    return use(std::string_view(value));
  }
}

template <class T>
Fenwa::String toText(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return fmt::to_string(value);
  } else {
    return withText(value, [](std::string_view text) { return Fenwa::String(text); });
  }
}

// The whole of `text` as a number: no blanks, no "+", and nothing wraps.
template <class Number, std::same_as<int>... Base>
Number parseNumber(std::string_view text, Base... base) {
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number, base...);
  if (error == std::errc::invalid_argument || end != last) throwParseException(text, "a number");
  if (error != std::errc()) throw Fenwa::RangeException(Fenwa::String(text) + " is out of range");
  return number;
}

template <class T>
concept ParsesText =
    std::is_arithmetic_v<T> || Enumeration<T> || std::constructible_from<T, std::string_view>;

// The inverse of `toText`, but for an enumeration's value that has no name.
template <ParsesText T>
T fromText(std::string_view text) {
  if constexpr (std::same_as<T, bool>) {
    if (text != "true" && text != "false") throwParseException(text, "true or false");
    return text == "true";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return parseNumber<T>(text);
  } else if constexpr (Enumeration<T>) {
    return EnumType<T>::instance(text);
  } else {
    return T(text);
  }
}

}  // namespace Kel

template <Kel::HasStringValue T>
struct fmt::formatter<T, char> : fmt::formatter<std::string_view> {
  auto format(const T& value, fmt::format_context& context) const {
    return Kel::withText(value, [&](std::string_view text) {
      return fmt::formatter<std::string_view>::format(text, context);
    });
  }
};
