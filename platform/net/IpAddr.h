#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <string_view>

#include <boost/container_hash/hash.hpp>
#include <boost/endian/conversion.hpp>

#include "platform/base/Text.h"
#include "platform/base/Types.h"

namespace Lanx {

enum class AddressFamily : U8 { ipunknown = 0, ipv4 = 1, ipv6 = 2 };

using Kel::stringValue;

// Addresses are kept as unaligned bytes in network order, so that a prefix packs tightly into a
// route, and are compared and masked as whole words.

class IpAddr {
public:
  static constexpr AddressFamily family = AddressFamily::ipv4;
  static constexpr U8 maxLen = 32;
  static constexpr std::size_t maxTextLength = 15;
  using Bytes = std::array<U8, 4>;

  IpAddr() = default;
  explicit IpAddr(const Bytes& bytes) : bytes_(bytes) {}
  // 0x0A010203 is 10.1.2.3.
  explicit IpAddr(U32 value) { boost::endian::store_big_u32(bytes_.data(), value); }
  explicit IpAddr(std::string_view text);

  const Bytes& bytes() const { return bytes_; }
  U32 value() const { return boost::endian::load_big_u32(bytes_.data()); }
  bool isZero() const { return value() == 0; }
  // Neither a multicast group (224.0.0.0/4) nor the broadcast address.
  bool isUnicast() const { return value() >> 28 != 0xe && value() != ~U32{0}; }

  // The first and the last address of the subnet of length `len` around this one.
  IpAddr first(unsigned len) const { return IpAddr(value() & ~hostBits(len)); }
  IpAddr last(unsigned len) const { return IpAddr(value() | hostBits(len)); }

  char* toChars(char* out) const;
  Fenwa::String stringValue() const { return Kel::toText(*this); }

  bool operator==(const IpAddr& other) const { return value() == other.value(); }
  auto operator<=>(const IpAddr& other) const { return value() <=> other.value(); }
  friend std::size_t hash_value(const IpAddr& addr) { return addr.value(); }

private:
  static U32 hostBits(unsigned len) { return len < 32 ? ~U32{0} >> len : 0; }

  Bytes bytes_{};
};

class Ip6Addr {
public:
  static constexpr AddressFamily family = AddressFamily::ipv6;
  static constexpr U8 maxLen = 128;
  static constexpr std::size_t maxTextLength = 39;
  using Bytes = std::array<U8, 16>;

  Ip6Addr() = default;
  explicit Ip6Addr(const Bytes& bytes) : bytes_(bytes) {}
  Ip6Addr(U64 high, U64 low) {
    boost::endian::store_big_u64(bytes_.data(), high);
    boost::endian::store_big_u64(bytes_.data() + 8, low);
  }
  explicit Ip6Addr(std::string_view text);

  const Bytes& bytes() const { return bytes_; }
  U64 high() const { return boost::endian::load_big_u64(bytes_.data()); }
  U64 low() const { return boost::endian::load_big_u64(bytes_.data() + 8); }
  bool isZero() const { return (high() | low()) == 0; }
  bool isLinkLocal() const { return first(10).high() == U64{0xfe80} << 48; }

  // The first and the last address of the subnet of length `len` around this one.
  Ip6Addr first(unsigned len) const {
    return {high() & ~highHostBits(len), low() & ~lowHostBits(len)};
  }
  Ip6Addr last(unsigned len) const {
    return {high() | highHostBits(len), low() | lowHostBits(len)};
  }

  // The form of RFC 5952.
  char* toChars(char* out) const;
  Fenwa::String stringValue() const { return Kel::toText(*this); }

  bool operator==(const Ip6Addr& other) const {
    return high() == other.high() && low() == other.low();
  }
  auto operator<=>(const Ip6Addr& other) const {
    return high() != other.high() ? high() <=> other.high() : low() <=> other.low();
  }
  friend std::size_t hash_value(const Ip6Addr& addr) {
    return boost::hash_value(std::pair(addr.high(), addr.low()));
  }

private:
  static U64 highHostBits(unsigned len) { return len < 64 ? ~U64{0} >> len : 0; }
  static U64 lowHostBits(unsigned len) { return highHostBits(std::max(len, 64U) - 64); }

  Bytes bytes_{};
};

// An address of either family, or none: the default value, whose text is empty. Addresses order by
// family first.
class IpGenAddr {
public:
  static constexpr std::size_t maxTextLength = Ip6Addr::maxTextLength;

  IpGenAddr() = default;
  // These two convert: an address of one family is an address.
  IpGenAddr(const IpAddr& addr) : af_(IpAddr::family), bits_(U64{addr.value()} << 32, 0) {}
  IpGenAddr(const Ip6Addr& addr) : af_(Ip6Addr::family), bits_(addr) {}
  explicit IpGenAddr(std::string_view text);

  AddressFamily af() const { return af_; }
  // True for 0.0.0.0, for :: and for no address.
  bool isAddrZero() const { return bits_.isZero(); }

  // All sixteen bytes, an IPv4 address being the first four.
  const Ip6Addr& bits() const { return bits_; }

  // The address as an `IpAddr` or an `Ip6Addr`; one of another family raises the range exception.
  template <class Addr>
  Addr as() const {
    if (af_ != Addr::family) throwWrongFamily(Addr::family);
    typename Addr::Bytes bytes;
    std::copy_n(bits_.bytes().begin(), bytes.size(), bytes.begin());
    return Addr(bytes);
  }
  IpAddr v4Addr() const { return as<IpAddr>(); }

  char* toChars(char* out) const;
  Fenwa::String stringValue() const { return Kel::toText(*this); }

  explicit operator bool() const { return af_ != AddressFamily::ipunknown; }
  auto operator<=>(const IpGenAddr&) const = default;
  friend std::size_t hash_value(const IpGenAddr& addr) { return hash_value(addr.bits_); }

private:
  [[noreturn]] void throwWrongFamily(AddressFamily wanted) const;

  AddressFamily af_ = AddressFamily::ipunknown;
  Ip6Addr bits_;
};

}  // namespace Lanx
