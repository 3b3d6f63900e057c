#pragma once

#include <compare>
#include <string_view>

#include <boost/container_hash/hash.hpp>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"
#include "platform/base/Types.h"

namespace Kel {

// An unsigned number of a type of its own, which cannot hold a value outside its range.
// `Limits` gives `Rep`, `typeName`, `min`, `max`, `initial` and the range error's `message`.
template <class Limits>
class Bounded {
public:
  using Rep = typename Limits::Rep;
  static constexpr std::string_view typeName = Limits::typeName;

  constexpr Bounded() = default;
  constexpr explicit Bounded(U64 value) : value_(static_cast<Rep>(value)) {
    if (value < Limits::min || value > Limits::max) throw Fenwa::RangeException(Limits::message);
  }
  explicit Bounded(std::string_view text) : Bounded(parseNumber<U64>(text)) {}

  constexpr Rep value() const { return value_; }
  Fenwa::String stringValue() const { return std::to_string(value_); }

  // False for the initial value, which stands for "none".
  constexpr explicit operator bool() const { return value_ != Limits::initial; }
  auto operator<=>(const Bounded&) const = default;
  friend std::size_t hash_value(Bounded number) { return boost::hash_value(number.value_); }

private:
  Rep value_ = Limits::initial;
};

}  // namespace Kel
