#pragma once

#include <compare>
#include <string_view>

#include <boost/container_hash/hash.hpp>

#include "platform/base/Types.h"

namespace Lanx {

// What a next hop leaves by: an interface, or a stand-in that carries the id of a nexthop group, a
// tunnel or a FEC. The default value is the unset id, whose name is empty. Ids order by kind and
// then by number, so Ethernet2 comes before Ethernet10.
class IntfId {
public:
  enum class Kind : U8 {
    unset,
    // Named "Ethernet3", "Ethernet3/1/2" or, as a subinterface, "Ethernet3/1.5".
    ethernet,
    management,
    portChannel,
    vlan,
    loopback,
    tunnel,
    vxlan,
    null,
    // Named by the id they carry: "NexthopGroup7", "DynamicTunnel3.12" (type and index), "Fec42".
    nexthopGroup,
    dynamicTunnel,
    fec,
  };

  static constexpr unsigned fecIdBits = 61;
  static constexpr unsigned tunnelIdBits = 50;
  static constexpr unsigned tunnelIndexBits = 44;

  IntfId() = default;
  explicit IntfId(std::string_view name);

  // The stand-in of that kind for `id`; an id too wide for the kind raises the range exception.
  static IntfId carrying(Kind kind, U64 id);

  Kind kind() const {
    return value_ >> fecIdBits != 0 ? Kind::fec : static_cast<Kind>(value_ >> payloadBits);
  }

  // The id that a stand-in of that kind carries; 0 for any other kind.
  U64 carried(Kind standIn) const { return kind() == standIn ? payload() : 0; }

  // The first number in an interface's name.
  U32 port() const;

  U64 value() const { return value_; }
  Fenwa::String stringValue() const;

  explicit operator bool() const { return value_ != 0; }
  auto operator<=>(const IntfId&) const = default;
  friend std::size_t hash_value(IntfId id) { return boost::hash_value(id.value_); }

private:
  // The top byte holds the kind. A FEC id needs five of its bits, and is marked by the other three.
  static constexpr unsigned payloadBits = 56;

  IntfId(Kind kind, U64 payload);
  U64 payload() const {
    return value_ & ((U64{1} << (kind() == Kind::fec ? fecIdBits : payloadBits)) - 1);
  }

  U64 value_ = 0;
};

namespace LoopbackIntfId {
inline bool isLoopbackIntfId(IntfId id) {
  return id.kind() == IntfId::Kind::loopback;
}
}  // namespace LoopbackIntfId

namespace MgmtIntfId {
inline bool isMgmtIntfId(IntfId id) {
  return id.kind() == IntfId::Kind::management;
}
}  // namespace MgmtIntfId

// A configured tunnel interface, such as Tunnel5.
namespace TunnelIntfId {
inline bool isTunnelIntfId(IntfId id) {
  return id.kind() == IntfId::Kind::tunnel;
}
inline U32 port(IntfId id) {
  return id.port();
}
}  // namespace TunnelIntfId

namespace NexthopGroupIntfId {
inline bool isNexthopGroupIntfId(IntfId id) {
  return id.kind() == IntfId::Kind::nexthopGroup;
}
// 0 for an id of another kind.
inline U32 nexthopGroupId(IntfId id) {
  return static_cast<U32>(id.carried(IntfId::Kind::nexthopGroup));
}
inline IntfId nexthopGroupIdToIntfId(U32 nexthopGroupId) {
  return IntfId::carrying(IntfId::Kind::nexthopGroup, nexthopGroupId);
}
}  // namespace NexthopGroupIntfId

}  // namespace Lanx
