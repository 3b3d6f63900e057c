#pragma once

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/nexthopgroup/GroupType.h"

namespace L3::Tunnel {

// What a UDP tunnel carries.
enum class PayloadType : U8 { none, mpls, ipv4, ipv6 };

struct UdpDestinationPortConfig : Fenwa::Node {
  Kel::SmallMap<PayloadType, U16> port;
};

}  // namespace L3::Tunnel

namespace Routing::NexthopGroup {

struct TunnelPayloadTypeHelper {
  static constexpr L3::Tunnel::PayloadType payloadTypeFromNexthopGroupType(NexthopGroupType type) {
    switch (type) {
      case NexthopGroupType::mplsOverUdp:
      case NexthopGroupType::mplsOverUdpPseudowire:
        return L3::Tunnel::PayloadType::mpls;
      case NexthopGroupType::ipv4OverUdp:
        return L3::Tunnel::PayloadType::ipv4;
      case NexthopGroupType::ipv6OverUdp:
        return L3::Tunnel::PayloadType::ipv6;
      default:
        return L3::Tunnel::PayloadType::none;
    }
  }

  bool operator==(const TunnelPayloadTypeHelper&) const = default;
};

}  // namespace Routing::NexthopGroup
