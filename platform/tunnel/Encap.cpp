#include "platform/tunnel/Encap.h"

#include <algorithm>
#include <tuple>

#include "platform/net/TunnelId.h"

namespace Tunnel {

TunnelTable::EncapId::EncapId(EncapType type, U32 index)
    : value_(Kel::enumValue(type) << typeShift | index) {
  if (encapType() != type || index >> typeShift != 0)
    throw Fenwa::RangeException("Tunnel::TunnelTable::EncapId::value > 32 bits not allowed");
}

Fenwa::String TunnelTable::EncapId::typeCliStr(bool asWord) const {
  static constexpr auto names = std::to_array<std::string_view>(
      {"none", "GRE", "IPsec VTI", "IPsec GRE", "MPLS", "unused", TunnelTable::ipInIpTypeCliStr,
       "SRv6", "DSF", "GUE", "combined"});
  static_assert(names.size() == Kel::enumValue(EncapType::combined) + 1);
  if (encapType() > EncapType::combined) return "unknown";
  return asWord ? Kel::stringValue(encapType()) : Fenwa::String(names[Kel::enumValue(encapType())]);
}

std::strong_ordering GreTunnelInfo::operator<=>(const GreTunnelInfo& other) const {
  const auto sortKey = [](const GreTunnelInfo& gre) {
    return std::tie(gre.l3.destination, gre.l3.source, gre.key, gre.sequence, gre.l3.ttl,
                    gre.l3.tos, gre.l3.flags, gre.mtu, gre.underlayVrfId, gre.options);
  };
  return sortKey(*this) <=> sortKey(other);
}

std::strong_ordering TunnelFib::Srv6TunnelEncapInfo::operator<=>(
    const Srv6TunnelEncapInfo& other) const {
  return std::lexicographical_compare_three_way(segmentList.begin(), segmentList.end(),
                                                other.segmentList.begin(), other.segmentList.end());
}

}  // namespace Tunnel
