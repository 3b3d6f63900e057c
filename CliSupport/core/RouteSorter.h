#pragma once

#include <optional>

#include "CliSupport/core/RouteSorterCommon.h"
#include "platform/base/BulkMap.h"
#include "platform/routing/Family.h"

namespace Rix {

using Routing::Ipv4;
using Routing::Ipv6;

// The inputs whose types depend on the address family, in their published order. Of the entities,
// only `routingStatus` is required.
template <class Family>
struct RouteSorterFamilyInputs {
  using Prefix = typename Family::Prefix;

  KEL_ARGUMENT(routingStatus, Fenwa::Ptr<const typename Family::RouteStatus>);
  KEL_ARGUMENT(ipStatus, Fenwa::Ptr<const typename Family::IpStatus>);
  KEL_ARGUMENT(routingHardwareStatus, Fenwa::Ptr<const typename Family::HardwareStatus>);
  // The null prefix when the command names none.
  KEL_ARGUMENT(prefix, Prefix);
  KEL_ARGUMENT(unprogrammedRouteStatus, Fenwa::Ptr<const typename Family::UnprogrammedRouteStatus>);
  KEL_ARGUMENT(usingLdpRouteStatus, bool);  // IPv4 only
};

// The object behind one route-table command. Its constructor takes the snapshot: the routes to
// show in display order, and copies of the FECs that they use.
template <class Family>
class BasicRouteSorter final : public RouteSorterCommon, public RouteSorterFamilyInputs<Family> {
  KEL_DESCRIBED_ENTITY();
  using Prefix = typename Family::Prefix;
  using Route = typename Family::Route;
  using RouteType = typename Family::RouteType;
  static constexpr std::string_view typeName =
      Family::isIpv4 ? "Rix::RouteSorter" : "Rix::Route6Sorter";

  // The published constructor. `familyFlag` is `usingLdpRouteStatus` for IPv4 and `intf` for IPv6.
  static Fenwa::Ptr<BasicRouteSorter> create(
      const Fenwa::Ptr<const Routing::ConfigGen>& routingConfig,
      const Fenwa::Ptr<const Routing::RouteList>& routeList,
      const Fenwa::Ptr<const Kyto::FibGen::ForwardingStatus>& forwardingGenStatus,
      const Fenwa::Ptr<const Tunnel::TunnelFib::UnifiedTunnelFibView>& tunnelFib,
      const Fenwa::Ptr<const Routing::AttachedRouteStatus>& attachedRtStatus,
      const Fenwa::Ptr<const Vrf::VrfIdMap::Status>& vrfIdMap,
      const Fenwa::Ptr<const Interface::AllIntfConfigDir>& allIntfConfig,
      const Fenwa::Ptr<const NexthopGroup::EntryStatus>& nhEntryStatus,
      const Fenwa::Ptr<const Kyto::KernelUnprogrammedRoute::UnprogrammedRoute>&
          kernelUnprogrammedRoute,
      const Fenwa::Ptr<const Tunnel::TunnelTable::EvpnVxlanTunnelTable>& evpnVxlanTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::IsisSrTunnelTable>& isisSrTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::StaticTunnelTable>& staticTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::LdpTunnelTable>& ldpTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::BgpLuTunnelTable>& bgpLuTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::NexthopGroupTunnelTable>& nexthopGroupTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::RsvpLerTunnelTable>& rsvpLerTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::IsisFlexAlgoTunnelTable>& isisFlexAlgoTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::Srv6TransportTunnelTable>&
          srv6TransportTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::OspfSrTunnelTable>& ospfSrTunnelTable,
      const Fenwa::Ptr<const Tunnel::TunnelTable::Srv6IgpTunnelTable>& isisSrv6IgpTunnelTable,
      const Fenwa::Ptr<const Interface::IntfStatus>& intfStatus, const Fenwa::String& protocol,
      bool detail, bool longerPrefixes, const L3::VrfName& vrfName, VrfId vrfId, bool host, S32 fd,
      double quantify, bool originalMask,
      const Fenwa::Ptr<const SrTePolicy::CbfFecOverrideMap>& cbfFecOverrideMap,
      const Fenwa::Ptr<const SrTePolicy::PolicyStatus>& srTePolicyStatus,
      const Fenwa::Ptr<const Kyto::FibGen::ForwardingStatus>& policyForwardingStatus,
      bool degradeNhgModel, bool degradeIp6RouteTypeModel, bool flattenTunnelOverTunnel,
      const Fenwa::Ptr<const RouteFilterColl>& routeFilterColl,
      const Fenwa::Ptr<const L3::Config>& l3Config,
      const Fenwa::Ptr<const RibBypassConfig>& ribBypassConfig,
      const Fenwa::Ptr<const Tunnel::TunnelTable::ProtocolTunnelNameStatus>&
          protocolTunnelNameStatus,
      const Fenwa::Ptr<const FlexAlgo::Config>& flexAlgoConfig, bool degradeCbfViasModel,
      const Fenwa::Ptr<const Routing::Cbf::VrfSelectionPolicyMap>& vrfSelectionPolicyMap,
      const Fenwa::Ptr<const Interface::IntfSpeedInfoDir>& intfSpeedInfoDir,
      const Fenwa::Ptr<const typename Family::RouteStatus>& routingStatus,
      const Fenwa::Ptr<const typename Family::IpStatus>& ipStatus,
      const Fenwa::Ptr<const typename Family::HardwareStatus>& routingHardwareStatus,
      const typename Family::Prefix& prefix,
      const Fenwa::Ptr<const typename Family::UnprogrammedRouteStatus>& unprogrammedRouteStatus,
      bool familyFlag,
      const Fenwa::Ptr<const Dsf::VirtualOutputIntfIdTable>& virtualOutputIntfIdTable,
      const Fenwa::Ptr<const Dsf::VirtualOutputPoIntfIdTable>& virtualOutputPoIntfIdTable,
      bool flattened) {
    return Fenwa::make<BasicRouteSorter>(
        RouteSorterInputs{routingConfig,
                          routeList,
                          forwardingGenStatus,
                          tunnelFib,
                          attachedRtStatus,
                          vrfIdMap,
                          allIntfConfig,
                          nhEntryStatus,
                          kernelUnprogrammedRoute,
                          evpnVxlanTunnelTable,
                          isisSrTunnelTable,
                          staticTunnelTable,
                          ldpTunnelTable,
                          bgpLuTunnelTable,
                          nexthopGroupTunnelTable,
                          rsvpLerTunnelTable,
                          isisFlexAlgoTunnelTable,
                          srv6TransportTunnelTable,
                          ospfSrTunnelTable,
                          isisSrv6IgpTunnelTable,
                          intfStatus,
                          protocol,
                          detail,
                          longerPrefixes,
                          vrfName,
                          vrfId,
                          host,
                          fd,
                          quantify,
                          originalMask,
                          cbfFecOverrideMap,
                          srTePolicyStatus,
                          policyForwardingStatus,
                          degradeNhgModel,
                          flattenTunnelOverTunnel,
                          routeFilterColl,
                          l3Config,
                          ribBypassConfig,
                          protocolTunnelNameStatus,
                          flexAlgoConfig,
                          degradeCbfViasModel,
                          vrfSelectionPolicyMap,
                          intfSpeedInfoDir},
        RouteSorterFamilyInputs<Family>{routingStatus, ipStatus, routingHardwareStatus, prefix,
                                        unprogrammedRouteStatus, Family::isIpv4 && familyFlag},
        Options{virtualOutputIntfIdTable, virtualOutputPoIntfIdTable, flattened,
                !Family::isIpv4 && familyFlag, degradeIp6RouteTypeModel});
  }
  static auto RouteSorterIs(const auto&... arguments) requires Family::isIpv4 {
    return create(arguments...);
  }
  static auto Route6SorterIs(const auto&... arguments) requires(!Family::isIpv4) {
    return create(arguments...);
  }

  BasicRouteSorter(const RouteSorterInputs& inputs,
                   const RouteSorterFamilyInputs<Family>& familyInputs, const Options& options);

  // The interface that owns each address.
  KEL_MAP(addrToIntfId, Kel::HashMap<typename Family::AddrWithMask, Lanx::IntfId>);
  KEL_MAP(sortedRoute, Kel::BulkMap<Prefix, Route>);

  // Takes the snapshot. A second call adds to the first and clears nothing.
  void handleInitialized();

  // The three operations that render are defined in render/.
  Fenwa::String legend() const;
  Fenwa::String hostLegend() const;
  // Writes the table to `fd` in format 1 (text) or 2 (JSON); false if the user interrupts. For
  // IPv6 this sets `printCount` to the routes shown; for IPv4 it may take the default route out of
  // `sortedRoute`. A second print looks the same as the first.
  bool printRoutes(U32 fd, U32 fmt, bool printVrf);

  // Takes the default route out of `sortedRoute`, once the table has printed it at its head, and
  // keeps it for later prints.
  void takeDefaultRoute();
  // What `takeDefaultRoute` took, if anything.
  const std::optional<Route>& takenDefaultRoute() const { return takenDefaultRoute_; }

  // Only for a sorter that was built for one prefix; the null prefix if nothing matched.
  Prefix longestPrefixMatch() const;

  // The prefix of length `len` around the address of `prefix`.
  Prefix getPfxFromIpGen(const Lanx::IpGenPrefix& prefix, U32 len) const;

  // These two cache the route's FEC, and leave it to the caller to enter the route. If the host
  // already has a route, that one is returned, with the interface added to its FEC.
  Route createAttachedRoute(const Lanx::IpGenAddr& ip, Lanx::IntfId intfId);
  Route createRouteCacheRoute(const Lanx::IpGenPrefix& prefix, U32 viaId);

  // The route's code with its marks for not being programmed.
  Fenwa::String protocolString(const Prefix& p) const;

  // A new FEC that holds only copies of the route's vias; null without a route that has a FEC.
  Fenwa::Ptr<CachedFec> viasForPrefix(const Prefix& p) const;

  bool isHardwareProgrammed(const Prefix& p) const;

  // Spares the walk of a whole table from growing `sortedRoute` step by step.
  void reserveRoutes(std::size_t count) { sortedRoute_.reserve(count); }

  Lanx::AddressFamily family() const override { return Family::af; }
  const Routing::Hardware::StatusGen& hardwareStatus() const override;
  const L3::IntfVrf& vrfOfInterface(Lanx::IntfId intfId) const override;

private:
  void mapInterfaceAddresses();

  std::optional<Route> takenDefaultRoute_;
};

using RouteSorter = BasicRouteSorter<Ipv4>;
using Route6Sorter = BasicRouteSorter<Ipv6>;

inline constexpr auto routeSorterFactory = RouteSorter::create;
inline constexpr auto route6SorterFactory = Route6Sorter::create;

}  // namespace Rix
