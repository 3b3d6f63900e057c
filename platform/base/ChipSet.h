#pragma once

#include <array>
#include <string_view>

#include "platform/base/Types.h"

namespace Ubo {

// A set of forwarding chips. Its text lists their numbers, "0,3,17".
class ChipSet {
public:
  static constexpr unsigned maxChips = 256;
  static constexpr unsigned wordBits = 64;
  using Words = std::array<U64, maxChips / wordBits>;

  ChipSet() = default;
  // A number of `maxChips` or more raises the range exception.
  explicit ChipSet(std::string_view text);

  const Words& words() const { return words_; }
  Fenwa::String stringValue() const;

  bool operator==(const ChipSet&) const = default;

private:
  void add(unsigned chip);

  Words words_{};
};

}  // namespace Ubo
