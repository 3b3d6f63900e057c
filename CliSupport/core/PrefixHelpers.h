#pragma once

#include "platform/net/Prefix.h"

namespace Rix {

// The prefix of that length around the address. For IPv4, length 255 gives the null prefix; any
// other length that the family does not have raises the range exception.
Lanx::Prefix pfx(const Lanx::IpAddr& address, unsigned length);
Lanx::Prefix pfx(unsigned hostOrderAddress, unsigned length);
Lanx::Ip6Prefix pfx(const Lanx::Ip6Addr& address, unsigned length);

// The prefix read as an interface's address.
Lanx::IpAddrWithMask addrFromPrefix(const Lanx::Prefix& prefix);
Lanx::Ip6AddrWithMask addrFromPrefix(const Lanx::Ip6Prefix& prefix);

}  // namespace Rix
