#pragma once

#include "platform/registry/Attribute.h"
#include "platform/routing/HardwareStatus.h"
#include "platform/routing/RouteList.h"

namespace Rix {

// Edits route lists for the CLI's static-route commands. An operation that refuses returns false
// and says why in `errorMsg`, which success leaves as it was.
class IpRouteCliPluginHelper : public Fenwa::Node {
  KEL_ENTITY(IpRouteCliPluginHelper);
  explicit IpRouteCliPluginHelper(Fenwa::Ptr<const Routing::Hardware::Status> routingHardwareStatus)
      : routingHardwareStatus_(std::move(routingHardwareStatus)) {}

  KEL_INPUT(routingHardwareStatus, Fenwa::Ptr<const Routing::Hardware::Status>);
  KEL_STATE(errorMsg, Fenwa::String);

  // Adds or changes a route, or one via of it. If it refuses or raises, `rConfig` is unchanged.
  bool manageRoute(const Fenwa::Ptr<Routing::RouteList>& rConfig, const Fenwa::String& vrfName,
                   const Fenwa::String& prefix, U16 preference, Routing::RouteType routeType,
                   const Fenwa::String& leakToVrf, const Fenwa::String& ipIntfName, bool label,
                   U32 labelValue, bool vni, U32 vniValue, const Fenwa::String& routerMac,
                   bool vtepSipValidation, const Fenwa::String& vtepAddr, bool ribBypass, U32 tag,
                   const Routing::RouteAttributes& routeAttrs, const Fenwa::String& egressVrf,
                   const Fenwa::String& hopStr, const Fenwa::String& nextHopName, bool bfdTracked,
                   const Fenwa::String& localAddrStr, const Fenwa::String& nexthopGroupName,
                   Lanx::IntfId vxlanIntf, Routing::RouteMetric metric, U32 weight,
                   const Routing::Rib::ResolutionRibProfileConfig& viaResRibProfile,
                   bool autoDiscoverNeighbor);

  // Whether an IPv4 prefix may be the destination of a route.
  bool isValidPrefix(const Fenwa::String& prefix, bool ucastOnly);

  // Removes the routes that carry a command tag, or only takes it off them; then forgets the tag.
  void removeOrDisassociateCmdTagRoutes(const Fenwa::Ptr<Routing::RouteList>& rConfig,
                                        const Fenwa::Ptr<Routing::RouteListTaggedConfig>& tagCfg,
                                        const Fenwa::String& configTagStr,
                                        ConfigTag::RemoveOrDisassociate removeOrDisassociate) const;

private:
  bool refuse(Fenwa::String reason);
};

Fenwa::Ptr<IpRouteCliPluginHelper> ipRouteCliPluginHelperFactory(
    const Fenwa::Ptr<const Routing::Hardware::Status>& routingHardwareStatus);

}  // namespace Rix
