#pragma once

// A router's published state, and a short way to build it. The demo, the tests and the benchmark
// all describe their routers with this; it knows the library only through the registry.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Dir.h"
#include "platform/nexthopgroup/Config.h"
#include "platform/nexthopgroup/HardwareStatus.h"
#include "platform/nexthopgroup/UdpPorts.h"
#include "platform/registry/Value.h"
#include "platform/routing/AttachedRoute.h"
#include "platform/routing/Family.h"
#include "platform/routing/Fec.h"
#include "platform/routing/Interface.h"
#include "platform/routing/IpConfig.h"
#include "platform/routing/KernelUnprogrammedRoute.h"
#include "platform/routing/NexthopGroupEntryStatus.h"
#include "platform/routing/Rib.h"
#include "platform/routing/RouteList.h"
#include "platform/routing/RoutingConfig.h"
#include "platform/tables/Mount.h"
#include "platform/tunnel/Dsf.h"
#include "platform/tunnel/EvpnVxlanTunnelTable.h"
#include "platform/tunnel/FlexAlgo.h"
#include "platform/tunnel/ProtocolTunnelTables.h"
#include "platform/tunnel/SrTePolicy.h"
#include "platform/tunnel/TunnelFib.h"
#include "platform/tunnel/VrfSelectionPolicy.h"

namespace demo {

using Kyto::Fib::FecId;
using Routing::Ipv4;
using Routing::Ipv6;
using Tunnel::TunnelTable::TunnelId;
using Vrf::VrfIdMap::VrfId;

// An entity that exists from the start. It can be set to null, to leave the input out.
template <class T>
struct Published : Fenwa::Ptr<T> {
  Published() : Fenwa::Ptr<T>(Fenwa::make<T>()) {}
};

// One next hop, written as `via("10.0.0.1", "Ethernet1").weight(3)`.
struct Hop {
  Kyto::FibGen::Via record;
  bool isBackup = false;

  Hop weight(U32 weight) const;
  Hop label(U32 label) const;
  Hop action(Kyto::Fib::ForwardingAction action, VrfId vrf = {}) const;
  // Backups are listed last.
  Hop backup() const;
};

// Either text may be empty.
Hop via(std::string_view address, std::string_view intf = "");
Hop via(std::string_view address, FecId nextLevel);
Hop via(std::string_view address, TunnelId tunnel);
Hop viaNexthopGroup(U32 id);

// The operation that pushes `labels`, top first.
inline Lanx::UnboundedMplsLabelOperation pushing(const std::vector<U32>& labels) {
  return {Lanx::MplsLabelAction::push, std::vector<Lanx::MplsLabel>(labels.begin(), labels.end())};
}

// A route's origin in either family, with the preference that it usually has.
struct Origin {
  Routing::Fib::RouteType ipv4Type;
  Routing6::Fib::RouteType ipv6Type;
  Routing::RoutePreference preference = 0;
};

inline constexpr Origin receive{Ipv4::RouteType::receive, Ipv6::RouteType::receive, 0};
inline constexpr Origin connected{Ipv4::RouteType::connected, Ipv6::RouteType::connected, 0};
inline constexpr Origin staticRoute{Ipv4::RouteType::staticConfig, Ipv6::RouteType::staticConfig,
                                    1};
inline constexpr Origin dropRoute{Ipv4::RouteType::drop, Ipv6::RouteType::drop, 1};
inline constexpr Origin nexthopGroupRoute{Ipv4::RouteType::nexthopGroup,
                                          Ipv6::RouteType::nexthopGroup, 1};
inline constexpr Origin ospf{Ipv4::RouteType::ospfIntraArea, Ipv6::RouteType::ospfv3IntraArea, 110};
inline constexpr Origin isis{Ipv4::RouteType::isisLevel2, Ipv6::RouteType::isisLevel2, 115};
inline constexpr Origin ibgp{Ipv4::RouteType::ibgp, Ipv6::RouteType::ibgp, 200};
inline constexpr Origin ebgp{Ipv4::RouteType::ebgp, Ipv6::RouteType::ebgp, 200};

struct RouteOptions {
  std::string_view vrf = "default";
  Routing::RouteMetric metric = 0;
  Routing::RoutePriority priority = Routing::RoutePriority::undefined;
  VrfId leakedFrom;
  bool inHardware = true;
  bool inKernel = true;
};

// What one VRF has of one address family.
template <class Family>
struct VrfTables {
  Published<typename Family::RouteStatus> fib;
  Published<Routing::RouteList> routeList;
  Published<Routing::RouteList> routeListDynamic;
};

// What the whole router has of one address family.
template <class Family>
struct FamilyState {
  Published<Routing::ConfigGen> routingConfig;
  Published<typename Family::IpStatus> ipStatus;
  Published<typename Family::HardwareStatus> hardwareStatus;
  Published<typename Family::UnprogrammedRouteStatus> unprogrammedRoutes;
  Published<Routing::AttachedRouteStatus> attachedRoutes;
  // What `ip route` and `ipv6 route` commands have configured.
  Fenwa::Ptr<Routing::RouteInput> staticRoutes = Fenwa::make<Routing::RouteInput>("config");
};

template <template <class> class State>
struct PerFamily {
  State<Ipv4> ipv4;
  State<Ipv6> ipv6;

  template <class Family>
  const State<Family>& of() const {
    if constexpr (Family::isIpv4) {
      return ipv4;
    } else {
      return ipv6;
    }
  }
};

struct VrfState : PerFamily<VrfTables> {
  L3::VrfName name;
  VrfId id;
};

// One protocol's part of the route cache.
struct RouteCacheSource {
  Published<Routing::Rib::RouteConfig> routes;
  Published<Routing::Rib::RouteCache::Evpn::ViaConfig> vias;
};

class Router : public PerFamily<FamilyState> {
public:
  // Starts with the default VRF, empty.
  Router();

  VrfState& addVrf(std::string_view name);
  // Null for an unknown name.
  const VrfState* findVrf(std::string_view name) const;
  const VrfState& vrf(std::string_view name = "default") const;

  // Addresses of either family, with their lengths; the first IPv4 address is the primary one.
  void interface(std::string_view name, const std::vector<std::string_view>& addresses,
                 std::string_view vrfName = "default");
  void describeInterface(std::string_view name, std::string_view description);

  // An id that no FEC has yet, so that FECs can refer to one another.
  FecId newFecId(Kyto::Fib::AdjType type = Kyto::Fib::AdjType::fibGenAdj);
  FecId fec(const std::vector<Hop>& hops) { return fec({.fecId = newFecId()}, hops); }
  // Publishes `record` with these vias.
  FecId fec(Kyto::FibGen::Fec record, const std::vector<Hop>& hops);

  void route(const Lanx::IpGenPrefix& prefix, const Origin& origin, FecId fecId,
             const RouteOptions& options = {});
  void route(std::string_view prefix, const Origin& origin, FecId fecId,
             const RouteOptions& options = {});
  // A route with a FEC of its own, which belongs to the origin's protocol and is returned.
  FecId route(std::string_view prefix, const Origin& origin, const std::vector<Hop>& hops,
              const RouteOptions& options = {});

  void attachedHost(std::string_view address, std::string_view intf,
                    std::string_view vrfName = "default");
  void nexthopGroupId(std::string_view name, U32 id);

  // Adds a route over these VXLAN next hops to the route cache, which it turns on.
  void cachedRoute(
      std::string_view prefix, std::vector<Routing::Rib::RouteCache::Evpn::ViaEntry> entries,
      std::string_view vrfName = "default",
      Routing::Rib::RoutingProtocol protocol = Routing::Rib::RoutingProtocol::staticConfig);

  // A new `Rix::RibBypassConfig` over the route cache.
  Fenwa::Value ribBypassConfig() const;

  Published<Vrf::VrfIdMap::Status> vrfIdMap;
  Published<L3::Config> l3Config;
  Published<Interface::AllIntfConfigDir> allIntfConfig;
  Published<Interface::IntfSpeedInfoDir> intfSpeeds;
  Published<Kyto::FibGen::ForwardingStatus> forwardingStatus;
  Published<Kyto::KernelUnprogrammedRoute::UnprogrammedRoute> kernelUnprogrammedRoutes;

  Published<Routing::NexthopGroup::Config> nexthopGroupConfig;
  Published<NexthopGroup::EntryStatus> nexthopGroupEntryStatus;
  Published<Routing::Hardware::NexthopGroupStatus> nexthopGroupHwStatus;
  Published<L3::Tunnel::UdpDestinationPortConfig> udpDestinationPorts;
  Published<ConnectivityMonitor::StatusDir> connectivityMonitor;
  Published<Mirdb::EntityManager> entityManager;

  Published<Ip::Config> ipConfig;
  Published<Ip6::Config> ip6Config;
  Published<Kel::Dir> rdConfigInputs;
  Published<Kel::Dir> rdAutoInputs;
  Published<ConfigTag::ConfigTagIdState> commandTags;

  std::map<Routing::Rib::RoutingProtocol, RouteCacheSource> routeCache;
  Published<Routing::Rib::RouteConfig> routeCacheUnprogrammedRoutes;

  Published<Tunnel::TunnelFib::UnifiedTunnelFibView> tunnelFib;
  Published<Tunnel::TunnelTable::EvpnVxlanTunnelTable> evpnVxlanTunnels;
  Published<Tunnel::TunnelTable::IsisSrTunnelTable> isisSrTunnels;
  Published<Tunnel::TunnelTable::StaticTunnelTable> staticTunnels;
  Published<Tunnel::TunnelTable::LdpTunnelTable> ldpTunnels;
  Published<Tunnel::TunnelTable::BgpLuTunnelTable> bgpLuTunnels;
  Published<Tunnel::TunnelTable::NexthopGroupTunnelTable> nexthopGroupTunnels;
  Published<Tunnel::TunnelTable::RsvpLerTunnelTable> rsvpLerTunnels;
  Published<Tunnel::TunnelTable::IsisFlexAlgoTunnelTable> isisFlexAlgoTunnels;
  Published<Tunnel::TunnelTable::Srv6TransportTunnelTable> srv6TransportTunnels;
  Published<Tunnel::TunnelTable::OspfSrTunnelTable> ospfSrTunnels;
  Published<Tunnel::TunnelTable::Srv6IgpTunnelTable> isisSrv6IgpTunnels;
  Published<Tunnel::TunnelTable::ProtocolTunnelNameStatus> tunnelNames;
  Published<FlexAlgo::Config> flexAlgoConfig;
  Published<Dsf::VirtualOutputIntfIdTable> virtualOutputIntfs;
  Published<Dsf::VirtualOutputPoIntfIdTable> virtualOutputPortChannels;

  Published<SrTePolicy::PolicyStatus> srTePolicyStatus;
  Published<Kyto::FibGen::ForwardingStatus> policyForwardingStatus;
  Published<SrTePolicy::CbfFecOverrideMap> cbfFecOverrideMap;
  Published<Routing::Cbf::VrfSelectionPolicyMap> vrfSelectionPolicyMap;

private:
  std::map<std::string, VrfState, std::less<>> vrfs_;
  U64 lastFecIndex_ = 0;
  U32 lastCachedViaId_ = 0;
};

}  // namespace demo
