#pragma once

#include <string_view>

#include "CliSupport/core/RibBypassConfig.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/AttachedRoute.h"
#include "platform/routing/Family.h"
#include "platform/routing/PriorityCount.h"
#include "platform/routing/RouteList.h"
#include "platform/routing/RoutingConfig.h"

namespace Rix {

// The numbers of one VRF's routes by type and by prefix length, which the CLI renders itself.
//
// Each load adds to the results, so one that is called twice counts its routes twice. A load raises
// if an input that it reads is null, except that an absent route list holds nothing. Corruption of
// a table ends the walk of that table, and what has been counted by then stays.
template <class Family>
class BasicRouteSummary {
  KEL_VALUE(BasicRouteSummary);
  static constexpr std::string_view typeName =
      Family::isIpv4 ? "Rix::RouteSummary" : "Rix::Route6Summary";

  using Config = Fenwa::Ptr<const Routing::ConfigGen>;
  using RouteList = Fenwa::Ptr<const Routing::RouteList>;
  using RouteStatus = Fenwa::Ptr<const typename Family::RouteStatus>;
  using AttachedRoutes = Fenwa::Ptr<const Routing::AttachedRouteStatus>;
  using VrfIdMap = Fenwa::Ptr<const Vrf::VrfIdMap::Status>;
  using RouteCache = Fenwa::Ptr<const RibBypassConfig>;

  BasicRouteSummary() = default;
  BasicRouteSummary(Config routingConfig, RouteList routeList, RouteList routeListDynamic,
                    RouteStatus routingStatus, AttachedRoutes attachedRtStatus, VrfIdMap vrfIdMap,
                    RouteCache ribBypassConfig, L3::VrfName vrfName)
      : routingConfig_(std::move(routingConfig)),
        routeList_(std::move(routeList)),
        routeListDynamic_(std::move(routeListDynamic)),
        routingStatus_(std::move(routingStatus)),
        attachedRtStatus_(std::move(attachedRtStatus)),
        vrfIdMap_(std::move(vrfIdMap)),
        ribBypassConfig_(std::move(ribBypassConfig)),
        vrfName_(std::move(vrfName)) {}

  KEL_INPUT(routingConfig, Config);
  // The persistent static routes, and the non-persistent ones.
  KEL_INPUT(routeList, RouteList);
  KEL_INPUT(routeListDynamic, RouteList);
  KEL_INPUT(routingStatus, RouteStatus);
  KEL_INPUT(attachedRtStatus, AttachedRoutes);
  KEL_INPUT(vrfIdMap, VrfIdMap);
  KEL_INPUT(ribBypassConfig, RouteCache);
  KEL_INPUT(vrfName, L3::VrfName);

  // By type word, and beside those the subtotals of static routes and of each protocol. The loads
  // make no entry for a count of zero, in either map.
  KEL_COUNTER_MAP(routeCountByType, Kel::OrderedMap<Fenwa::String, U32>);
  KEL_COUNTER_MAP(routeCountByMask, Kel::OrderedMap<U32, U32>);
  KEL_COUNTER(totalNumRoutes, S32);

  // Adds the routes of the FIB.
  void loadInternalStructures();
  // Adds the VRF's attached hosts, but for those on management interfaces.
  void loadAttachedRoutes();
  // Adds the VRF's route-cache routes that the FIB does not hold, as persistent static routes.
  void loadRouteCacheRoutes();
  // The static routes of the FIB that only `routeListDynamic` holds.
  Routing::RouteSummary::PriorityCount loadStaticNonPersistentCounts() const;
};

using RouteSummary = BasicRouteSummary<Routing::Ipv4>;
using Route6Summary = BasicRouteSummary<Routing::Ipv6>;

extern template class BasicRouteSummary<Routing::Ipv4>;
extern template class BasicRouteSummary<Routing::Ipv6>;

}  // namespace Rix
