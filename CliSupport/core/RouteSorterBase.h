/*
 * Holds the inputs of a route-table command that are the same for IPv4 and IPv6, and keeps the
 * counter of routes that the kernel refused. RouteSorterInputs is filled by position and copied
 * whole into RouteSorterBase, which adds state that is set apart from the inputs. The counter
 * needs the count object to exist first, so handleInitialized in the derived sorter makes the
 * count and then starts the counter. Destroying the sorter stops the counter.
 */
#pragma once

#include "CliSupport/core/RibBypassConfig.h"
#include "CliSupport/core/RouteFilter.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/AttachedRoute.h"
#include "platform/routing/Fec.h"
#include "platform/routing/Interface.h"
#include "platform/routing/KernelUnprogrammedRoute.h"
#include "platform/routing/NexthopGroupEntryStatus.h"
#include "platform/routing/RouteList.h"
#include "platform/routing/RoutingConfig.h"
#include "platform/routing/Ucmp.h"
#include "platform/tunnel/EvpnVxlanTunnelTable.h"
#include "platform/tunnel/FlexAlgo.h"
#include "platform/tunnel/ProtocolTunnelTables.h"
#include "platform/tunnel/SrTePolicy.h"
#include "platform/tunnel/TunnelFib.h"
#include "platform/tunnel/VrfSelectionPolicy.h"

namespace Rix {

// The state and the arguments of one route-table command that do not depend on the address family,
// in their published order. An entity may be null, but for `forwardingGenStatus`,
// `routeFilterColl` and, outside the default VRF, `vrfIdMap`.
struct RouteSorterInputs {
  // Braced lists fill these fields by position, so the order has to match the lists in
  // RouteSorterBaseIs and BasicRouteSorter::create. A field inserted in the middle shifts each
  // later value, and where neighbours share a type the compiler cannot tell.
  KEL_ARGUMENT(routingConfig, Fenwa::Ptr<const Routing::ConfigGen>);
  KEL_ARGUMENT(routeList, Fenwa::Ptr<const Routing::RouteList>);
  KEL_ARGUMENT(forwardingGenStatus, Fenwa::Ptr<const Kyto::FibGen::ForwardingStatus>);
  KEL_ARGUMENT(tunnelFib, Fenwa::Ptr<const Tunnel::TunnelFib::UnifiedTunnelFibView>);
  KEL_ARGUMENT(attachedRtStatus, Fenwa::Ptr<const Routing::AttachedRouteStatus>);
  KEL_ARGUMENT(vrfIdMap, Fenwa::Ptr<const Vrf::VrfIdMap::Status>);
  KEL_ARGUMENT(allIntfConfig, Fenwa::Ptr<const Interface::AllIntfConfigDir>);
  KEL_ARGUMENT(nhEntryStatus, Fenwa::Ptr<const NexthopGroup::EntryStatus>);
  // The source for the kernel counter. The counter is tied to this very object, so another object
  // here calls for a new counter.
  KEL_ARGUMENT(kernelUnprogrammedRoute,
               Fenwa::Ptr<const Kyto::KernelUnprogrammedRoute::UnprogrammedRoute>);
  // Read through evpnVxlanTunnel, where a null table acts as an empty one.
  KEL_ARGUMENT(evpnVxlanTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::EvpnVxlanTunnelTable>);
  KEL_ARGUMENT(isisSrTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::IsisSrTunnelTable>);
  KEL_ARGUMENT(staticTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::StaticTunnelTable>);
  KEL_ARGUMENT(ldpTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::LdpTunnelTable>);
  KEL_ARGUMENT(bgpLuTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::BgpLuTunnelTable>);
  KEL_ARGUMENT(nexthopGroupTunnelTable,
               Fenwa::Ptr<const Tunnel::TunnelTable::NexthopGroupTunnelTable>);
  KEL_ARGUMENT(rsvpLerTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::RsvpLerTunnelTable>);
  KEL_ARGUMENT(isisFlexAlgoTunnelTable,
               Fenwa::Ptr<const Tunnel::TunnelTable::IsisFlexAlgoTunnelTable>);
  KEL_ARGUMENT(srv6TransportTunnelTable,
               Fenwa::Ptr<const Tunnel::TunnelTable::Srv6TransportTunnelTable>);
  KEL_ARGUMENT(ospfSrTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::OspfSrTunnelTable>);
  KEL_ARGUMENT(isisSrv6IgpTunnelTable, Fenwa::Ptr<const Tunnel::TunnelTable::Srv6IgpTunnelTable>);
  // The interface that the command names, if any.
  KEL_ARGUMENT(intfStatus, Fenwa::Ptr<const Interface::IntfStatus>);
  // The protocol code that the command names; empty for all.
  KEL_ARGUMENT(protocol, Fenwa::String);
  // This flag and the next are both bool, so swapping their values in a list still compiles: true,
  // false asks for detail without longer prefixes.
  KEL_ARGUMENT(detail, bool);
  // Has to be false for longestPrefixMatch, which asserts it because it expects at most one route.
  KEL_ARGUMENT(longerPrefixes, bool);
  // For IPv4, an interface address enters the sorter's address map only if its VRF has this name.
  KEL_ARGUMENT(vrfName, L3::VrfName);
  // Must identify the same VRF as vrfName: the name selects interface addresses, while this id and
  // a prefix together form the key that isHardwareProgrammed looks up.
  KEL_ARGUMENT(vrfId, VrfId);
  // Asks for the host-route table.
  KEL_ARGUMENT(host, bool);
  // Signed here, while printRoutes takes its own descriptor argument as unsigned.
  KEL_ARGUMENT(fd, S32);
  // The command's start time when it asks for timing, else 0.
  KEL_ARGUMENT(quantify, double);
  // Whether the command gave a prefix rather than an address.
  KEL_ARGUMENT(originalMask, bool);
  KEL_ARGUMENT(cbfFecOverrideMap, Fenwa::Ptr<const SrTePolicy::CbfFecOverrideMap>);
  KEL_ARGUMENT(srTePolicyStatus, Fenwa::Ptr<const SrTePolicy::PolicyStatus>);
  // Has the same type as forwardingGenStatus, so exchanging the two compiles. Unlike that one, it
  // may be null.
  KEL_ARGUMENT(policyForwardingStatus, Fenwa::Ptr<const Kyto::FibGen::ForwardingStatus>);
  KEL_ARGUMENT(degradeNhgModel, bool);
  // In BasicRouteSorter::create, degradeIp6RouteTypeModel stands between degradeNhgModel and this
  // flag but goes into the options, so the two factories' argument lists are not interchangeable.
  KEL_ARGUMENT(flattenTunnelOverTunnel, bool);
  // Needed for IPv6 as well, although only IPv4 heeds its filterAll: handleInitialized fetches it
  // before it looks at the family. The host table returns before that point.
  KEL_ARGUMENT(routeFilterColl, Fenwa::Ptr<const RouteFilterColl>);
  KEL_ARGUMENT(l3Config, Fenwa::Ptr<const L3::Config>);
  KEL_ARGUMENT(ribBypassConfig, Fenwa::Ptr<const RibBypassConfig>);
  KEL_ARGUMENT(protocolTunnelNameStatus,
               Fenwa::Ptr<const Tunnel::TunnelTable::ProtocolTunnelNameStatus>);
  KEL_ARGUMENT(flexAlgoConfig, Fenwa::Ptr<const FlexAlgo::Config>);
  KEL_ARGUMENT(degradeCbfViasModel, bool);
  KEL_ARGUMENT(vrfSelectionPolicyMap, Fenwa::Ptr<const Routing::Cbf::VrfSelectionPolicyMap>);
  // An input appended after this one keeps the other positions, but both braced lists and
  // describe() need it too. A list that ends early still compiles and leaves the last field at its
  // default.
  KEL_ARGUMENT(intfSpeedInfoDir, Fenwa::Ptr<const Interface::IntfSpeedInfoDir>);
};

// The inputs of a route sorter and its count of the routes that the kernel has refused.
class RouteSorterBase : public Fenwa::Node, public RouteSorterInputs {
  // The entries for describe() are written by hand in the source file, so a field added to this
  // class or to its inputs appears there only once it is listed.
  KEL_DESCRIBED_ENTITY();
  using KernelErrors = Kyto::KernelUnprogrammedRoute::UnprogrammedRoute;
  using KernelErrorCount = Kyto::KernelUnprogrammedRoute::UnprogrammedRouteCountByVrf;
  using KernelErrorCounter = Kyto::KernelUnprogrammedRoute::KernelUnprogrammedRouteCounterSm;

  // Takes the inputs one by one in field order, packs them into one RouteSorterInputs and makes
  // the node from it. It starts no counter and sets none of the state below, so a plain base
  // object has its inputs and nothing more until a caller adds to it.
  static Fenwa::Ptr<RouteSorterBase> RouteSorterBaseIs(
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
      bool degradeNhgModel, bool flattenTunnelOverTunnel,
      const Fenwa::Ptr<const RouteFilterColl>& routeFilterColl,
      const Fenwa::Ptr<const L3::Config>& l3Config,
      const Fenwa::Ptr<const RibBypassConfig>& ribBypassConfig,
      const Fenwa::Ptr<const Tunnel::TunnelTable::ProtocolTunnelNameStatus>&
          protocolTunnelNameStatus,
      const Fenwa::Ptr<const FlexAlgo::Config>& flexAlgoConfig, bool degradeCbfViasModel,
      const Fenwa::Ptr<const Routing::Cbf::VrfSelectionPolicyMap>& vrfSelectionPolicyMap,
      const Fenwa::Ptr<const Interface::IntfSpeedInfoDir>& intfSpeedInfoDir) {
    return Fenwa::make<RouteSorterBase>(RouteSorterInputs{routingConfig,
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
                                                          intfSpeedInfoDir});
  }

  // Copies the input struct, so the caller's own may be a temporary, as it is in the factory
  // above.
  explicit RouteSorterBase(const RouteSorterInputs& inputs) : RouteSorterInputs(inputs) {}
  // Stops the counter so that it does not stay active after its sorter is gone, even if someone
  // else still holds a pointer to it. Without a counter the call does nothing.
  ~RouteSorterBase() override { kernelUnprogrammedRouteCounterSmDel(); }

  // Has to be set before the counter starts, which takes it as a pointer to non-const but the
  // refused routes as a pointer to const. Each snapshot of a table other than the host table makes
  // a new one.
  KEL_STATE(kernelUnprogrammedRouteCount, Fenwa::Ptr<KernelErrorCount>);
  // Change this through the two methods below, which also switch notifications on and off. Writing
  // the member alone would leave a new counter inactive.
  KEL_INPUT(kernelUnprogrammedRouteCounterSm, Fenwa::Ptr<KernelErrorCounter>);
  // Kept apart from the inputs: BasicRouteSorter::create passes it in the options, and
  // RouteSorterBaseIs does not take it at all.
  KEL_STATE(degradeIp6RouteTypeModel, bool);
  // Neither factory has an argument for this, so it has to be set by other means.
  KEL_STATE(linkBwWeightCalculator, Fenwa::Ptr<const Routing::Ucmp::LinkBwWeightCalculator>);

  // The default entry for an unknown tunnel.
  Tunnel::TunnelTable::EvpnVxlanTunnelEntry evpnVxlanTunnel(TunnelId id) const {
    // Returns a copy, which stays valid if the table changes later. A missing table and an unknown
    // id give the same default entry, so the caller cannot tell them apart.
    return Kel::orEmpty(evpnVxlanTunnelTable()).entry.lookup(id);
  }

  // Returns the running counter for these two objects, replacing one that was made for others.
  Fenwa::Ptr<KernelErrorCounter> kernelUnprogrammedRouteCounterSmIs(
      const Fenwa::Ptr<const KernelErrors>& unprogrammedRoute,
      const Fenwa::Ptr<KernelErrorCount>& countByVrf);
  // Stops the counter and returns it.
  Fenwa::Ptr<KernelErrorCounter> kernelUnprogrammedRouteCounterSmDel();
};

// A pointer to the static method, which describe() registers under this name. Its type is deduced,
// so a second overload of RouteSorterBaseIs would make this line ambiguous and stop it compiling.
inline constexpr auto routeSorterBaseFactory = RouteSorterBase::RouteSorterBaseIs;

}  // namespace Rix
