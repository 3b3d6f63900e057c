#pragma once

#include "platform/base/Bounded.h"
#include "platform/net/IntfId.h"

namespace Tunnel::TunnelTable {

enum class TunnelType : U8 {
  invalidTunnel = 0,
  // Flattened into the route's own next hops under the "ribd" routing model.
  legacyMplsTunnel = 1,
  bgpLuTunnel = 2,
  ldpTunnel = 3,
  srTePolicyTunnel = 4,
  staticTunnel = 5,
  evpnVxlanTunnel = 6,
  isisSrTunnel = 7,
  srTeSegmentListTunnel = 8,
  staticInterfaceTunnel = 9,
  nexthopGroupTunnel = 11,
  ospfSrTunnel = 13,
  rsvpLerTunnel = 16,
  isisFlexAlgoTunnel = 21,
  gribiIpTunnel = 24,
  srv6TransportTunnel = 25,
  voqFabricTunnel = 26,
  bgpUdpTunnel = 27,
  isisSrv6IgpTunnel = 31,
};

// The `typeCliStr()` of the tunnels that the via lines announce as an IP-in-IP encapsulation.
inline constexpr std::string_view ipInIpTypeCliStr = "IP-in-IP";

struct TunnelIdLimits {
  using Rep = U64;
  static constexpr std::string_view typeName = "Tunnel::TunnelTable::TunnelId";
  static constexpr U64 min = 0, max = (U64{1} << Lanx::IntfId::tunnelIdBits) - 1, initial = 0;
  static constexpr const char* message =
      "Tunnel::TunnelTable::TunnelId::value < Tunnel::TunnelTable::TunnelId::minValue or > "
      "Tunnel::TunnelTable::TunnelId::maxValue not allowed";
};

// A tunnel's type and, below it, its index among the tunnels of that type. 0 is no tunnel.
class TunnelId : public Kel::Bounded<TunnelIdLimits> {
public:
  using Bounded::Bounded;

  static constexpr TunnelId convertToTunnelValue(TunnelType type, U64 index) {
    if (index >> typeShift != 0) throw Fenwa::RangeException(TunnelIdLimits::message);
    return TunnelId(U64{Kel::enumValue(type)} << typeShift | index);
  }

  // The id of a tunnel of one of the types that carry an algorithm.
  static constexpr TunnelId convertToTunnelValue(TunnelType type, U64 index, U8 algorithm) {
    if (index >> algorithmShift != 0) throw Fenwa::RangeException(TunnelIdLimits::message);
    return convertToTunnelValue(type, U64{algorithm} << algorithmShift | index);
  }

  constexpr TunnelType tunnelType() const { return static_cast<TunnelType>(value() >> typeShift); }

  // The type as an operator reads it: "LDP", "IS-IS SR".
  std::string_view typeCliStr() const;

  // The number by which an operator knows the tunnel among those of its type.
  constexpr U64 tunnelIndex() const {
    return value() & ((U64{1} << (hasAlgorithm() ? algorithmShift : familyShift)) - 1);
  }

  constexpr bool hasAlgorithm() const {
    return tunnelType() == TunnelType::isisFlexAlgoTunnel ||
           tunnelType() == TunnelType::isisSrv6IgpTunnel;
  }
  constexpr U8 extractFlexAlgoId() const { return static_cast<U8>(value() >> algorithmShift); }

private:
  // Below the type lie one bit for the address family and, where there is one, the algorithm.
  static constexpr unsigned typeShift = Lanx::IntfId::tunnelIndexBits;
  static constexpr unsigned familyShift = typeShift - 1;
  static constexpr unsigned algorithmShift = familyShift - 8;
};

}  // namespace Tunnel::TunnelTable

namespace Lanx::DynamicTunnelIntfId {

inline bool isDynamicTunnelIntfId(IntfId id) {
  return id.kind() == IntfId::Kind::dynamicTunnel;
}

// No tunnel for an id of another kind.
inline Tunnel::TunnelTable::TunnelId tunnelId(IntfId id) {
  return Tunnel::TunnelTable::TunnelId(id.carried(IntfId::Kind::dynamicTunnel));
}

inline IntfId tunnelIdToIntfId(Tunnel::TunnelTable::TunnelId id) {
  return IntfId::carrying(IntfId::Kind::dynamicTunnel, id.value());
}

}  // namespace Lanx::DynamicTunnelIntfId
