#pragma once

#include "platform/base/Enum.h"

namespace Routing::NexthopGroup {

using Kel::stringValue;

// How a group encapsulates what it forwards.
enum class NexthopGroupType : U8 {
  invalid = 0,
  ipInIp = 1,
  gre = 2,
  mpls = 3,
  ip = 4,
  mplsOverGre = 5,
  mplsOverUdp = 6,
  ipv4OverUdp = 7,
  ipv6OverUdp = 8,
  vxlan = 9,
  dzgre = 10,
  mplsOverUdpPseudowire = 11,
};

constexpr bool carriesLabels(NexthopGroupType type) {
  using enum NexthopGroupType;
  return type == mpls || type == mplsOverGre || type == mplsOverUdp;
}

constexpr bool isIpOverUdp(NexthopGroupType type) {
  using enum NexthopGroupType;
  return type == ipv4OverUdp || type == ipv6OverUdp;
}

// These have a TOS, and a tunnel source for each entry.
constexpr bool isGreOrUdpTunnel(NexthopGroupType type) {
  using enum NexthopGroupType;
  return type == gre || type == mplsOverGre || type == mplsOverUdp || isIpOverUdp(type);
}

// These have a TTL and a source address.
constexpr bool addsIpHeader(NexthopGroupType type) {
  return type == NexthopGroupType::ipInIp || isGreOrUdpTunnel(type);
}

}  // namespace Routing::NexthopGroup
