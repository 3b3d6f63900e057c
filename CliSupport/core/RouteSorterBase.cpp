/*
 * Runs the counter of kernel-refused routes and describes RouteSorterBase to the registry.
 * Starting and stopping both work on one member pointer: a start stores a new counter and then
 * activates it, while a stop empties the member and then deactivates what it held. The description
 * names those two methods as well, so the counter can be reached through them.
 */
#include "CliSupport/core/RouteSorterBase.h"

#include "platform/registry/Describe.h"

namespace Rix {

// Two calls in a row with the same pair of pointers get the same counter, and a change in either
// makes a new one. The objects' identity decides, not their contents, so an equal but separate
// count object also replaces the counter.
Fenwa::Ptr<RouteSorterBase::KernelErrorCounter> RouteSorterBase::kernelUnprogrammedRouteCounterSmIs(
    const Fenwa::Ptr<const KernelErrors>& unprogrammedRoute,
    const Fenwa::Ptr<KernelErrorCount>& countByVrf) {
  // This is a reference to the member, so the assignment below replaces the stored counter and not
  // a local copy.
  Fenwa::Ptr<KernelErrorCounter>& counter = kernelUnprogrammedRouteCounterSm_;
  if (!counter || counter->unprogrammedRoute != unprogrammedRoute ||
      counter->countByVrf != countByVrf) {
    counter = Fenwa::make<KernelErrorCounter>(unprogrammedRoute, countByVrf);
    counter->hasNotificationActiveIs(true);
  }
  return counter;
}

Fenwa::Ptr<RouteSorterBase::KernelErrorCounter>
RouteSorterBase::kernelUnprogrammedRouteCounterSmDel() {
  // The exchange empties the member first, so a second stop finds null, skips the deactivation and
  // returns null.
  Fenwa::Ptr<KernelErrorCounter> counter =
      std::exchange(kernelUnprogrammedRouteCounterSm_, nullptr);
  if (counter) counter->hasNotificationActiveIs(false);
  return counter;
}

const Fenwa::TypeData& RouteSorterBase::describe() {
  using T = RouteSorterBase;
  // Built on the first call and then reused. Each entry ties a published name to the member behind
  // it; the inputs follow the field order of RouteSorterInputs, and the class's own state comes
  // after them. The counter is registered with its start and stop methods, because a plain
  // assignment would not switch its notifications.
  static const auto type =
      Fenwa::Describe<T>("Rix::RouteSorterBase")
          .input("routingConfig", &T::routingConfig_)
          .input("routeList", &T::routeList_)
          .input("forwardingGenStatus", &T::forwardingGenStatus_)
          .input("tunnelFib", &T::tunnelFib_)
          .input("attachedRtStatus", &T::attachedRtStatus_)
          .input("vrfIdMap", &T::vrfIdMap_)
          .input("allIntfConfig", &T::allIntfConfig_)
          .input("nhEntryStatus", &T::nhEntryStatus_)
          .input("kernelUnprogrammedRoute", &T::kernelUnprogrammedRoute_)
          .input("evpnVxlanTunnelTable", &T::evpnVxlanTunnelTable_)
          .input("isisSrTunnelTable", &T::isisSrTunnelTable_)
          .input("staticTunnelTable", &T::staticTunnelTable_)
          .input("ldpTunnelTable", &T::ldpTunnelTable_)
          .input("bgpLuTunnelTable", &T::bgpLuTunnelTable_)
          .input("nexthopGroupTunnelTable", &T::nexthopGroupTunnelTable_)
          .input("rsvpLerTunnelTable", &T::rsvpLerTunnelTable_)
          .input("isisFlexAlgoTunnelTable", &T::isisFlexAlgoTunnelTable_)
          .input("srv6TransportTunnelTable", &T::srv6TransportTunnelTable_)
          .input("ospfSrTunnelTable", &T::ospfSrTunnelTable_)
          .input("isisSrv6IgpTunnelTable", &T::isisSrv6IgpTunnelTable_)
          .input("intfStatus", &T::intfStatus_)
          .input("protocol", &T::protocol_)
          .input("detail", &T::detail_)
          .input("longerPrefixes", &T::longerPrefixes_)
          .input("vrfName", &T::vrfName_)
          .input("vrfId", &T::vrfId_)
          .input("host", &T::host_)
          .input("fd", &T::fd_)
          .input("quantify", &T::quantify_)
          .input("originalMask", &T::originalMask_)
          .input("cbfFecOverrideMap", &T::cbfFecOverrideMap_)
          .input("srTePolicyStatus", &T::srTePolicyStatus_)
          .input("policyForwardingStatus", &T::policyForwardingStatus_)
          .input("degradeNhgModel", &T::degradeNhgModel_)
          .input("flattenTunnelOverTunnel", &T::flattenTunnelOverTunnel_)
          .input("routeFilterColl", &T::routeFilterColl_)
          .input("l3Config", &T::l3Config_)
          .input("ribBypassConfig", &T::ribBypassConfig_)
          .input("protocolTunnelNameStatus", &T::protocolTunnelNameStatus_)
          .input("flexAlgoConfig", &T::flexAlgoConfig_)
          .input("degradeCbfViasModel", &T::degradeCbfViasModel_)
          .input("vrfSelectionPolicyMap", &T::vrfSelectionPolicyMap_)
          .input("intfSpeedInfoDir", &T::intfSpeedInfoDir_)
          .state("kernelUnprogrammedRouteCount", &T::kernelUnprogrammedRouteCount_)
          .instance("kernelUnprogrammedRouteCounterSm", &T::kernelUnprogrammedRouteCounterSm_,
                    &T::kernelUnprogrammedRouteCounterSmIs, &T::kernelUnprogrammedRouteCounterSmDel)
          .state("degradeIp6RouteTypeModel", &T::degradeIp6RouteTypeModel_)
          .state("linkBwWeightCalculator", &T::linkBwWeightCalculator_)
          .factory("Rix::routeSorterBaseFactory", routeSorterBaseFactory);
  return type;
}

}  // namespace Rix
