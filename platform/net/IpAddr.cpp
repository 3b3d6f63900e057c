#include "platform/net/IpAddr.h"

#include <arpa/inet.h>

#include <charconv>

namespace Lanx {
namespace {

constexpr int groupCount = 8;
using Groups = std::array<U16, groupCount>;

void parseAddress(int family, std::string_view text, void* bytes, std::string_view kind) {
  const bool hasNul = text.find('\0') != text.npos;  // inet_pton would stop there
  if (hasNul || inet_pton(family, Fenwa::String(text).c_str(), bytes) != 1) {
    Kel::throwParseException(text, kind);
  }
}

struct Run {
  int start = groupCount;
  int length = 1;
};

// The first of the longest runs of two or more zero groups; it starts past the end if there is
// none.
Run longestZeroRun(const Groups& groups) {
  Run longest;
  int length = 0;
  for (int i = 0; i < groupCount; ++i) {
    length = groups[i] == 0 ? length + 1 : 0;
    if (length > longest.length) longest = {i + 1 - length, length};
  }
  return longest;
}

}  // namespace

IpAddr::IpAddr(std::string_view text) {
  parseAddress(AF_INET, text, bytes_.data(), "an IPv4 address");
}

char* IpAddr::toChars(char* out) const {
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (i != 0) *out++ = '.';
    out = std::to_chars(out, out + 3, bytes_[i]).ptr;
  }
  return out;
}

Ip6Addr::Ip6Addr(std::string_view text) {
  parseAddress(AF_INET6, text, bytes_.data(), "an IPv6 address");
}

char* Ip6Addr::toChars(char* out) const {
  if (high() == 0 && low() >> 32 == 0xffff) {
    constexpr std::string_view ipv4Mapped = "::ffff:";
    return IpAddr(static_cast<U32>(low())).toChars(std::ranges::copy(ipv4Mapped, out).out);
  }

  Groups groups;
  for (int i = 0; i < groupCount; ++i) groups[i] = boost::endian::load_big_u16(&bytes_[2 * i]);
  const Run zeros = longestZeroRun(groups);
  for (int i = 0; i < groupCount; ++i) {
    if (i == zeros.start) {
      out = std::fill_n(out, 2, ':');
      i += zeros.length - 1;
      continue;
    }
    if (i != 0 && i != zeros.start + zeros.length) *out++ = ':';
    out = std::to_chars(out, out + 4, groups[i], 16).ptr;
  }
  return out;
}

IpGenAddr::IpGenAddr(std::string_view text) {
  if (text.empty()) return;
  *this = text.find(':') == text.npos ? IpGenAddr(IpAddr(text)) : IpGenAddr(Ip6Addr(text));
}

char* IpGenAddr::toChars(char* out) const {
  if (!*this) return out;
  return af_ == AddressFamily::ipv4 ? v4Addr().toChars(out) : bits_.toChars(out);
}

void IpGenAddr::throwWrongFamily(AddressFamily wanted) const {
  throw Fenwa::RangeException(
      fmt::format("\"{}\" is not an {} address", *this, Kel::stringValue(wanted)));
}

}  // namespace Lanx
