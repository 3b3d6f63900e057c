#pragma once

#include <compare>
#include <optional>
#include <string_view>

#include "platform/base/Bounded.h"
#include "platform/net/EthAddr.h"
#include "platform/net/IntfId.h"
#include "platform/net/IpAddr.h"
#include "platform/net/Mpls.h"
#include "platform/routing/Vrf.h"

namespace Vxlan {

struct VniExtOrNoneLimits {
  using Rep = U32;
  static constexpr std::string_view typeName = "Vxlan::VniExtOrNone";
  static constexpr U64 noVni = 0xffffffff;
  static constexpr U64 min = 0, max = noVni, initial = noVni;
  static constexpr const char* message = "Vxlan::VniExtOrNone::value > 32 bits not allowed";
};

// A VXLAN network identifier. The default value is none, and is false.
using VniExtOrNone = Kel::Bounded<VniExtOrNoneLimits>;

}  // namespace Vxlan

namespace Routing {

// One configured next hop of a static route. Every field's default value stands for "none".
// Vias compare field by field, so the order of the fields is the order of a route's lines in the
// running configuration.
struct Via {
  Lanx::IpGenAddr hop;
  Lanx::IntfId intfId;
  Lanx::MplsLabel mplsLabel;
  Vxlan::VniExtOrNone vni;
  bool vtepSipValidation = false;
  Lanx::IpGenAddr vtepAddr;
  Lanx::EthAddr routerMac;
  Lanx::IntfId vxlanIntf;
  L3::VrfName egressVrf;
  std::optional<Lanx::IpGenAddr> localAddr;  // the source of the BFD session
  bool autoDiscoverNeighbor = false;

  // 0.0.0.0 and :: count as no address.
  bool hasHop() const { return !hop.isAddrZero(); }
  bool isEvpn() const { return bool(vtepAddr); }

  std::strong_ordering operator<=>(const Via&) const = default;
};

}  // namespace Routing
