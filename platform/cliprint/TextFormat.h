#pragma once

#include <array>
#include <concepts>
#include <string_view>
#include <type_traits>

#include "platform/base/Text.h"
#include "platform/cliprint/CliPrintBuffer.h"

namespace cliprint {

// A {fmt} format string, checked against its arguments at compile time. One whose placeholders are
// all a bare "{}", as nearly all are, is also split then, so that writing it only copies pieces.
template <class... Args>
class BasicTextFormat {
public:
  // This converts, so that a literal can be passed as it is.
  template <std::convertible_to<std::string_view> Literal>
  consteval BasicTextFormat(const Literal& literal) : format_(literal) {
    std::string_view rest = literal;
    for (std::size_t i = 0; i < sizeof...(Args); ++i) {
      const std::size_t brace = rest.find_first_of("{}");
      if (brace == rest.npos || !rest.substr(brace).starts_with("{}")) return;
      pieces_[i] = rest.substr(0, brace);
      rest.remove_prefix(brace + 2);
    }
    pieces_.back() = rest;
    isSplit_ = rest.find_first_of("{}") == rest.npos;
  }

  void write(CliPrintBuffer& buffer, const Args&... args) const {
    if (!isSplit_) return buffer.appendFormatted(format_, fmt::make_format_args(args...));
    const std::string_view* piece = pieces_.data();
    ((buffer.append(*piece++), writeValue(buffer, args)), ...);
    buffer.append(*piece);
  }

private:
  template <class T>
  static void writeValue(CliPrintBuffer& buffer, const T& value) {
    if constexpr (Kel::HasStringValue<T> || std::convertible_to<const T&, std::string_view>) {
      Kel::withText(value, [&](std::string_view text) { buffer.append(text); });
    } else if constexpr (std::unsigned_integral<T> && sizeof(T) > 1) {
      buffer.appendNumber(value);
    } else {
      buffer.appendFormatted("{}", fmt::make_format_args(value));
    }
  }

  fmt::format_string<const Args&...> format_;
  std::array<std::string_view, sizeof...(Args) + 1> pieces_;
  bool isSplit_ = false;
};

template <class... Args>
using TextFormat = BasicTextFormat<std::remove_cvref_t<Args>...>;

}  // namespace cliprint
