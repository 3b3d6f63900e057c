/*
 * Builds prefixes from addresses and reads them back as interface addresses.
 */
#include "CliSupport/core/PrefixHelpers.h"

namespace Rix {

Lanx::Prefix pfx(const Lanx::IpAddr& address, unsigned length) {
  return {length > Lanx::IpAddr::maxLen ? Lanx::IpAddr() : address.first(length), length};
}

Lanx::Prefix pfx(unsigned hostOrderAddress, unsigned length) {
  return pfx(Lanx::IpAddr(hostOrderAddress), length);
}

Lanx::Ip6Prefix pfx(const Lanx::Ip6Addr& address, unsigned length) {
  return {address.first(length), length};
}

Lanx::IpAddrWithMask addrFromPrefix(const Lanx::Prefix& prefix) {
  return Lanx::IpAddrWithMask(prefix);
}

Lanx::Ip6AddrWithMask addrFromPrefix(const Lanx::Ip6Prefix& prefix) {
  return Lanx::Ip6AddrWithMask(prefix);
}

}  // namespace Rix
