#include "platform/net/Prefix.h"

#include <charconv>

namespace Lanx {

Impl::AddrAndLen::AddrAndLen(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == text.npos) Kel::throwParseException(text, "an address with a length");
  addr = text.substr(0, slash);
  len = Kel::parseNumber<unsigned>(text.substr(slash + 1));
}

char* Impl::appendLen(char* out, U8 len) {
  *out++ = '/';
  return std::to_chars(out, out + 3, len).ptr;
}

IpGenPrefix::IpGenPrefix(std::string_view text) {
  if (text.empty()) return;
  *this = text.find(':') == text.npos ? IpGenPrefix(Prefix(text)) : IpGenPrefix(Ip6Prefix(text));
}

}  // namespace Lanx
