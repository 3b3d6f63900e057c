#include "platform/net/EthAddr.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace Lanx {
namespace {

constexpr std::string_view colonPattern = "xx:xx:xx:xx:xx:xx";
constexpr std::string_view dotPattern = "xxxx.xxxx.xxxx";

bool isHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool matches(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern,
                            [](char c, char p) { return p == 'x' ? isHexDigit(c) : c == p; });
}

}  // namespace

EthAddr::EthAddr(std::string_view text) {
  if (!matches(text, colonPattern) && !matches(text, dotPattern)) {
    Kel::throwParseException(text, "a MAC address");
  }
  Fenwa::String digits(text);
  std::erase_if(digits, std::not_fn(isHexDigit));
  value_ = Kel::parseNumber<U64>(digits, 16);
}

char* EthAddr::toChars(char* out) const {
  constexpr std::string_view hexDigits = "0123456789abcdef";
  unsigned shift = 48;
  for (const char p : colonPattern) {
    if (p == 'x') shift -= 4;
    *out++ = p == 'x' ? hexDigits[value_ >> shift & 0xf] : p;
  }
  return out;
}

}  // namespace Lanx
