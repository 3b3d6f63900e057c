#pragma once

// The encapsulations that a tunnel's next hop can apply.

#include <compare>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "platform/base/Types.h"
#include "platform/net/IpAddr.h"
#include "platform/tunnel/Dsf.h"

namespace Srv6 {

// In the order in which a packet visits them.
using SegmentList = boost::container::small_vector<Lanx::Ip6Addr, 2>;

}  // namespace Srv6

namespace Tunnel::TunnelTable {

// The values above `combined` name no encapsulation.
enum class EncapType : U8 {
  invalid = 0,
  gre = 1,
  ipsecVti = 2,
  ipsecGre = 3,
  mpls = 4,
  unused = 5,
  ipInIp = 6,
  srv6 = 7,
  dsf = 8,
  gue = 9,
  combined = 10,
};

// An encapsulation's type and, below it, its index among those of that type. 0 is none.
class EncapId {
public:
  EncapId() = default;
  EncapId(EncapType type, U32 index);

  EncapType encapType() const { return static_cast<EncapType>(value_ >> typeShift); }

  // The type as an operator reads it, "IPsec GRE", or as a word for programs, "ipsecGre".
  Fenwa::String typeCliStr(bool asWord) const;

  auto operator<=>(const EncapId&) const = default;
  friend std::size_t hash_value(EncapId id) { return id.value_; }

private:
  static constexpr unsigned typeShift = 28;

  U32 value_ = 0;
};

}  // namespace Tunnel::TunnelTable

namespace Tunnel {

// The outer IP header. A number that is 0 is left to the forwarding plane.
struct L3TunnelInfo {
  Lanx::IpGenAddr source;
  Lanx::IpGenAddr destination;
  U8 ttl = 0;
  U8 tos = 0;
  U8 flags = 0;

  auto operator<=>(const L3TunnelInfo&) const = default;
};

struct GreTunnelInfo {
  L3TunnelInfo l3;
  U16 options = 0;
  U32 mtu = 0;
  U32 underlayVrfId = 0;
  U32 key = 0;
  U32 sequence = 0;

  bool operator==(const GreTunnelInfo&) const = default;
  // By destination, source and key before anything else.
  std::strong_ordering operator<=>(const GreTunnelInfo& other) const;
};

struct IpsecVtiTunnelInfo {
  L3TunnelInfo l3;
  U32 securityAssociation = 0;

  auto operator<=>(const IpsecVtiTunnelInfo&) const = default;
};

struct IpsecGreTunnelInfo {
  GreTunnelInfo gre;
  U32 securityAssociation = 0;

  auto operator<=>(const IpsecGreTunnelInfo&) const = default;
};

struct GueTunnelInfo {
  L3TunnelInfo l3;
  U8 payloadType = 0;

  auto operator<=>(const GueTunnelInfo&) const = default;
};

namespace TunnelFib {

struct Srv6TunnelEncapInfo {
  Srv6::SegmentList segmentList;

  bool operator==(const Srv6TunnelEncapInfo&) const = default;
  std::strong_ordering operator<=>(const Srv6TunnelEncapInfo& other) const;
};

struct DsfTunnelEncapInfo {
  Dsf::DestinationId destination;
  U32 rewriteIndex = 0;
};

}  // namespace TunnelFib
}  // namespace Tunnel
