#pragma once

#include <compare>
#include <string_view>

#include <boost/container_hash/hash.hpp>

#include "platform/base/Text.h"

namespace Lanx {

// A MAC address. It reads "00:1c:73:0a:0b:0c" or "001c.730a.0b0c", and writes the former.
class EthAddr {
public:
  static constexpr std::size_t maxTextLength = 17;

  EthAddr() = default;
  explicit EthAddr(std::string_view text);

  char* toChars(char* out) const;
  Fenwa::String stringValue() const { return Kel::toText(*this); }

  explicit operator bool() const { return value_ != 0; }
  auto operator<=>(const EthAddr&) const = default;
  friend std::size_t hash_value(EthAddr addr) { return boost::hash_value(addr.value_); }

private:
  U64 value_ = 0;
};

}  // namespace Lanx
