#pragma once

#include <compare>
#include <string_view>

#include "platform/net/IpAddr.h"

namespace Lanx {

namespace Impl {

template <class Addr>
constexpr std::string_view byFamily(std::string_view ipv4, std::string_view ipv6) {
  return Addr::family == AddressFamily::ipv4 ? ipv4 : ipv6;
}

// The two halves of "address/length".
struct AddrAndLen {
  explicit AddrAndLen(std::string_view text);

  std::string_view addr;
  unsigned len;
};

// Writes "/length", at most four characters.
char* appendLen(char* out, U8 len);

}  // namespace Impl

// A subnet: an address without host bits, and a length. The default value is the default route's.
template <class Addr>
class BasicPrefix {
public:
  using Address = Addr;
  static constexpr std::string_view typeName =
      Impl::byFamily<Addr>("Lanx::Prefix", "Lanx::Ip6Prefix");
  static constexpr std::size_t maxTextLength = Addr::maxTextLength + 4;
  static constexpr U8 nullLen = 255;

  BasicPrefix() = default;
  BasicPrefix(const Addr& address, unsigned len) : address_(address), len_(static_cast<U8>(len)) {
    if (len != len_ || !validAsPrefix()) throwInvalid();
  }
  explicit BasicPrefix(std::string_view text) {
    const Impl::AddrAndLen halves(text);
    if (halves.len > Addr::maxLen) throwInvalid();
    *this = {Addr(halves.addr), halves.len};
  }

  // Stands for no prefix at all.
  static BasicPrefix nullPrefix() { return {Addr(), nullLen}; }

  const Addr& address() const { return address_; }
  U8 len() const { return len_; }
  bool isNullPrefix() const { return len_ == nullLen; }
  bool isHost() const { return len_ == Addr::maxLen; }
  bool isUnicast() const { return address_.isUnicast(); }

  bool validAsPrefix() const {
    return isNullPrefix() ? address_.isZero()
                          : len_ <= Addr::maxLen && address_.first(len_) == address_;
  }

  // Whether `other` is this prefix or a longer one within it.
  bool contains(const BasicPrefix& other) const {
    return len_ <= other.len_ && other.address_.first(len_) == address_;
  }

  char* toChars(char* out) const { return Impl::appendLen(address_.toChars(out), len_); }
  Fenwa::String stringValue() const { return Kel::toText(*this); }

  bool operator==(const BasicPrefix&) const = default;

  // The display order of routes: by address, with a prefix after all that it contains, so that the
  // default route comes last.
  bool operator<(const BasicPrefix& other) const {
    const Addr end = address_.last(len_);
    const Addr otherEnd = other.address_.last(other.len_);
    return end != otherEnd ? end < otherEnd : len_ > other.len_;
  }

  friend std::size_t hash_value(const BasicPrefix& prefix) {
    return boost::hash_value(std::pair(prefix.address_, prefix.len_));
  }

private:
  [[noreturn]] static void throwInvalid() {
    throw Fenwa::RangeException(Fenwa::String(typeName) + "::validAsPrefix != true not allowed");
  }

  Addr address_;
  U8 len_ = 0;
};

using Prefix = BasicPrefix<IpAddr>;
using Ip6Prefix = BasicPrefix<Ip6Addr>;

// An interface's address, host bits and all, with the length of its subnet.
template <class Addr>
class BasicAddrWithMask {
public:
  static constexpr std::string_view typeName =
      Impl::byFamily<Addr>("Lanx::IpAddrWithMask", "Lanx::Ip6AddrWithMask");

  BasicAddrWithMask() = default;
  BasicAddrWithMask(const Addr& address, unsigned len)
      : address_(address), len_(static_cast<U8>(len)) {
    if (len > Addr::maxLen)
      throw Fenwa::RangeException(Fenwa::String(typeName) + "::len > maxLen not allowed");
  }
  explicit BasicAddrWithMask(std::string_view text) {
    const Impl::AddrAndLen halves(text);
    *this = {Addr(halves.addr), halves.len};
  }
  explicit BasicAddrWithMask(const BasicPrefix<Addr>& prefix)
      : address_(prefix.address()), len_(prefix.len()) {}

  const Addr& address() const { return address_; }
  U8 len() const { return len_; }
  BasicPrefix<Addr> subnet() const { return {address_.first(len_), len_}; }

  bool overlaps(const BasicAddrWithMask& other) const {
    return subnet().contains(other.subnet()) || other.subnet().contains(subnet());
  }

  Fenwa::String stringValue() const { return address_.stringValue() + "/" + std::to_string(len_); }

  auto operator<=>(const BasicAddrWithMask&) const = default;
  friend std::size_t hash_value(const BasicAddrWithMask& addr) {
    return boost::hash_value(std::pair(addr.address_, addr.len_));
  }

private:
  Addr address_;
  U8 len_ = 0;
};

using IpAddrWithMask = BasicAddrWithMask<IpAddr>;
using Ip6AddrWithMask = BasicAddrWithMask<Ip6Addr>;

// A prefix of either family, or none: the default value, whose text is empty. These order by
// family, address and length, which is not the display order of routes.
class IpGenPrefix {
public:
  static constexpr std::size_t maxTextLength = Ip6Prefix::maxTextLength;

  IpGenPrefix() = default;
  // This converts: a prefix of one family is a prefix.
  template <class Addr>
  IpGenPrefix(const BasicPrefix<Addr>& prefix) : address_(prefix.address()), len_(prefix.len()) {}
  explicit IpGenPrefix(std::string_view text);

  AddressFamily af() const { return address_.af(); }
  const IpGenAddr& address() const { return address_; }
  U8 len() const { return len_; }
  bool isHost() const {
    return len_ == (af() == AddressFamily::ipv4 ? IpAddr::maxLen : Ip6Addr::maxLen);
  }

  // The prefix as a `Prefix` or an `Ip6Prefix`; one of another family raises the range exception.
  template <class FamilyPrefix>
  FamilyPrefix as() const {
    return {address_.as<typename FamilyPrefix::Address>(), len_};
  }

  char* toChars(char* out) const {
    return *this ? Impl::appendLen(address_.toChars(out), len_) : out;
  }
  Fenwa::String stringValue() const { return Kel::toText(*this); }

  explicit operator bool() const { return bool(address_); }
  auto operator<=>(const IpGenPrefix&) const = default;
  friend std::size_t hash_value(const IpGenPrefix& prefix) {
    return boost::hash_value(std::pair(prefix.address_, prefix.len_));
  }

private:
  IpGenAddr address_;
  U8 len_ = 0;
};

}  // namespace Lanx
