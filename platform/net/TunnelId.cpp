#include "platform/net/TunnelId.h"

namespace Tunnel::TunnelTable {

std::string_view TunnelId::typeCliStr() const {
  // clang-format off
  switch (tunnelType()) {
    case TunnelType::legacyMplsTunnel:      return "MPLS";
    case TunnelType::bgpLuTunnel:           return "BGP LU";
    case TunnelType::ldpTunnel:             return "LDP";
    case TunnelType::srTePolicyTunnel:      return "SR-TE Policy";
    case TunnelType::staticTunnel:          return "Static";
    case TunnelType::evpnVxlanTunnel:       return "EVPN VXLAN";
    case TunnelType::isisSrTunnel:          return "IS-IS SR";
    case TunnelType::srTeSegmentListTunnel: return "SR-TE";
    case TunnelType::staticInterfaceTunnel: return "Static Interface";
    case TunnelType::nexthopGroupTunnel:    return "Nexthop Group";
    case TunnelType::ospfSrTunnel:          return "OSPF SR";
    case TunnelType::rsvpLerTunnel:         return "RSVP LER";
    case TunnelType::isisFlexAlgoTunnel:    return "IS-IS FlexAlgo";
    case TunnelType::gribiIpTunnel:         return ipInIpTypeCliStr;
    case TunnelType::srv6TransportTunnel:   return "SRv6 Transport";
    case TunnelType::voqFabricTunnel:       return "VOQ Fabric";
    case TunnelType::bgpUdpTunnel:          return "BGP UDP";
    case TunnelType::isisSrv6IgpTunnel:     return "IS-IS SRv6";
    case TunnelType::invalidTunnel:         break;
  }
  // clang-format on
  return "Unknown";
}

}  // namespace Tunnel::TunnelTable
