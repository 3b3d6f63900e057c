#pragma once

// A short way to give a router tunnels, SR-TE policies and class-based-forwarding overrides:
//
//   const TunnelId ldp = tunnel(router, tunnelId(TunnelType::ldpTunnel, 1), "192.0.2.9/32",
//                               {labelled(via("10.0.1.2", "Ethernet1"), {100})});
//   router.route("10.9.0.0/16", ibgp, {via("", ldp)});

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "example/router/Router.h"

namespace demo {

using Tunnel::TunnelTable::TunnelType;

constexpr TunnelId tunnelId(TunnelType type, U64 index, U8 algorithm = 0) {
  return TunnelId::convertToTunnelValue(type, index, algorithm);
}

using Encap =
    std::variant<std::monostate, Lanx::UnboundedMplsLabelOperation,
                 Tunnel::TunnelFib::Srv6TunnelEncapInfo, Tunnel::GreTunnelInfo,
                 Tunnel::IpsecVtiTunnelInfo, Tunnel::IpsecGreTunnelInfo, Tunnel::L3TunnelInfo,
                 Tunnel::GueTunnelInfo, Tunnel::TunnelFib::DsfTunnelEncapInfo>;

// One next hop of a tunnel. A plain `Hop` converts to one without encapsulation.
struct TunnelHop {
  TunnelHop(const Hop& hop, Encap encap = {}) : hop(hop), encap(std::move(encap)) {}

  Hop hop;
  Encap encap;
};

// The top label comes first.
TunnelHop labelled(const Hop& hop, const std::vector<U32>& labels);
TunnelHop segmentRouted(const Hop& hop, const std::vector<std::string_view>& segments);
TunnelHop acrossFabric(const Dsf::DestinationId& destination, U32 rewriteIndex);

// Either text may be empty.
Tunnel::L3TunnelInfo outerHeader(std::string_view source, std::string_view destination);

struct TunnelOptions {
  std::string_view name;
  std::optional<U32> metric;
  bool ucmpEligible = false;
};

// Publishes a tunnel in the tunnel FIB and, unless `endpoint` is empty, in its protocol's table.
TunnelId tunnel(Router& router, TunnelId id, std::string_view endpoint,
                const std::vector<TunnelHop>& hops, const TunnelOptions& options = {});

// Publishes the tunnel of an interface such as "Tunnel5", and returns a via over it.
Hop viaTunnelInterface(Router& router, std::string_view address, std::string_view intf,
                       const Encap& encap, const TunnelOptions& options = {});

// Publishes a VXLAN tunnel from Vxlan1.
TunnelId vxlanTunnel(Router& router, std::string_view vtep, U32 vni, std::string_view routerMac);

// Publishes a policy over these vias into segment-list tunnels, and returns its FEC.
FecId srTePolicy(Router& router, std::string_view endpoint, U32 color,
                 const std::vector<Hop>& segmentLists);

struct ColoredEndpoint {
  std::string_view endpoint;
  U32 color = 0;
};

struct CbfOverride {
  FecId target;
  std::vector<U8> dscp;
  std::vector<U8> trafficClasses;
  std::vector<ColoredEndpoint> endpoints;
  // Names the VRF whose selection policies give the classes.
  std::string_view vrf;
};

// Sends some classes of the traffic of `fec` elsewhere.
void cbfOverride(Router& router, FecId fec, const CbfOverride& classes);

// Has the policy `name` select `vrf` for these DSCP values.
void vrfSelectionPolicy(Router& router, Lanx::AddressFamily af, std::string_view name,
                        std::string_view vrf, const std::vector<U8>& dscp);

}  // namespace demo
