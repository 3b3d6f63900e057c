/*
 * Carries out static route edits for the CLI and turns refusals into a false result with a
 * message. `manageRoute` packs its arguments into a `RouteCommand` and leaves the rules and the
 * edit to `applyRouteCommand`, while `isValidPrefix` checks a destination on its own.
 * `removeOrDisassociateCmdTagRoutes` works from the set of route keys stored under a tag. The
 * refusing operations share `errorMsg`, so read it right after a false return and before the next
 * call can replace it.
 */
#include "CliSupport/staticroute/IpRouteCliPluginHelper.h"

#include "CliSupport/staticroute/RouteCommand.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

// Either deletes the route or keeps it and resets its tag. A key whose route is no longer in the
// list is skipped when disassociating.
void releaseTaggedRoute(Routing::RouteList& list, const Routing::RouteKey& key,
                        ConfigTag::RemoveOrDisassociate action) {
  switch (action) {
    case ConfigTag::RemoveOrDisassociate::remove:
      list.routeDel(key);
      return;
    case ConfigTag::RemoveOrDisassociate::disassociate:
      if (const auto& route = Kel::lookup(list.route, key)) route->commandTagId = ConfigTag::noTag;
      return;
  }
  // Both enumerators return above, so this is reached only by a value outside the enum.
  Fenwa::assertionFailed("Unhandled action");
}

}  // namespace

bool IpRouteCliPluginHelper::manageRoute(
    const Fenwa::Ptr<Routing::RouteList>& rConfig, const Fenwa::String& vrfName,
    const Fenwa::String& prefix, U16 preference, Routing::RouteType routeType,
    const Fenwa::String& leakToVrf, const Fenwa::String& ipIntfName, bool label, U32 labelValue,
    bool vni, U32 vniValue, const Fenwa::String& routerMac, bool vtepSipValidation,
    const Fenwa::String& vtepAddr, bool ribBypass, U32 tag,
    const Routing::RouteAttributes& routeAttrs, const Fenwa::String& egressVrf,
    const Fenwa::String& hopStr, const Fenwa::String& nextHopName, bool bfdTracked,
    const Fenwa::String& localAddrStr, const Fenwa::String& nexthopGroupName,
    Lanx::IntfId vxlanIntf, Routing::RouteMetric metric, U32 weight,
    const Routing::Rib::ResolutionRibProfileConfig& viaResRibProfile, bool autoDiscoverNeighbor) {
  // The flag and value pairs become optionals, which keeps zero apart from absent: `label` true
  // with `labelValue` 0 gives a label of 0, while `label` false gives none, whatever the value.
  // Designated initializers must keep the order in which `RouteCommand` declares its members.
  const RouteCommand command{.vrfName = vrfName,
                             .prefix = prefix,
                             .preference = preference,
                             .routeType = routeType,
                             .leakToVrf = leakToVrf,
                             .intfName = ipIntfName,
                             .label = label ? std::optional(labelValue) : std::nullopt,
                             .vni = vni ? std::optional(vniValue) : std::nullopt,
                             .routerMac = routerMac,
                             .vtepSipValidation = vtepSipValidation,
                             .vtepAddr = vtepAddr,
                             .ribBypass = ribBypass,
                             .tag = tag,
                             .routeAttributes = routeAttrs,
                             .egressVrf = egressVrf,
                             .hop = hopStr,
                             .nextHopName = nextHopName,
                             .bfdTracked = bfdTracked,
                             .localAddr = localAddrStr,
                             .nexthopGroupName = nexthopGroupName,
                             .vxlanIntf = vxlanIntf,
                             .cost = {metric, weight},
                             .resolutionProfile = viaResRibProfile,
                             .autoDiscoverNeighbor = autoDiscoverNeighbor};
  try {
    // The hardware status is lent as a plain pointer; this object keeps its own reference.
    applyRouteCommand(command, Kel::required(rConfig, "rConfig"), routingHardwareStatus_.get());
    // Only a `RouteRefusal` becomes a false result. Other exceptions pass through to the caller
    // and leave `errorMsg` as it was.
    return true;
  } catch (const RouteRefusal& refusal) {
    return refuse(refusal.what());
  }
}

bool IpRouteCliPluginHelper::isValidPrefix(const Fenwa::String& prefix, bool ucastOnly) {
  // The CLI has no prefix to give for an address and a mask with holes.
  if (prefix.empty()) return refuse("Mask must be contiguous");
  try {
    const Lanx::Prefix destination(prefix);
    if (ucastOnly && !destination.isUnicast()) return refuse("Destination prefix must be unicast");
    return true;
  } catch (const Fenwa::RangeException&) {
    return refuse("Host part of destination prefix must be zero");
  }
}

void IpRouteCliPluginHelper::removeOrDisassociateCmdTagRoutes(
    const Fenwa::Ptr<Routing::RouteList>& rConfig,
    const Fenwa::Ptr<Routing::RouteListTaggedConfig>& tagCfg, const Fenwa::String& configTagStr,
    ConfigTag::RemoveOrDisassociate removeOrDisassociate) const {
  Routing::RouteList& list = Kel::required(rConfig, "rConfig");
  // The set is held by a local pointer, so it stays alive through the loop whatever happens to the
  // tag's entry.
  const Fenwa::Ptr<Routing::RouteKeySet> tagged =
      Kel::take(Kel::required(tagCfg, "tagCfg").tagToRouteKeySet, configTagStr);
  // A tag with no routes recorded is not an error, and nothing changes.
  if (!tagged) return;
  for (const Routing::RouteKey& key : tagged->routeKeySet)
    releaseTaggedRoute(list, key, removeOrDisassociate);
  // Cleared last, because the loop above still reads the keys. Any other holder of the set then
  // finds it empty.
  tagged->routeKeySet.clear();
}

// Always returns false, so a caller can record the reason and fail in a single return statement.
bool IpRouteCliPluginHelper::refuse(Fenwa::String reason) {
  errorMsgIs(std::move(reason));
  return false;
}

Fenwa::Ptr<IpRouteCliPluginHelper> ipRouteCliPluginHelperFactory(
    const Fenwa::Ptr<const Routing::Hardware::Status>& routingHardwareStatus) {
  return IpRouteCliPluginHelper::IpRouteCliPluginHelperIs(routingHardwareStatus);
}

const Fenwa::TypeData& IpRouteCliPluginHelper::describe() {
  using Self = IpRouteCliPluginHelper;
  // The argument names are listed in the order of the method's parameters. When a parameter is
  // added, moved or removed, its name here has to follow.
  static const auto type =
      Fenwa::Describe<Self>("Rix::IpRouteCliPluginHelper")
          .input("routingHardwareStatus", &Self::routingHardwareStatus_)
          .state("errorMsg", &Self::errorMsg_)
          .operation("manageRoute", &Self::manageRoute, "rConfig", "vrfName", "prefix",
                     "preference", "routeType", "leakToVrf", "ipIntfName", "label", "labelValue",
                     "vni", "vniValue", "routerMac", "vtepSipValidation", "vtepAddr", "ribBypass",
                     "tag", "routeAttrs", "egressVrf", "hopStr", "nextHopName", "bfdTracked",
                     "localAddrStr", "nexthopGroupName", "vxlanIntf", "metric", "weight",
                     "viaResRibProfile", "autoDiscoverNeighbor")
          .operation("isValidPrefix", &Self::isValidPrefix, "prefix", "ucastOnly")
          .operation("removeOrDisassociateCmdTagRoutes", &Self::removeOrDisassociateCmdTagRoutes,
                     "rConfig", "tagCfg", "configTagStr", "removeOrDisassociate")
          .factory("Rix::ipRouteCliPluginHelperFactory", ipRouteCliPluginHelperFactory);
  return type;
}

}  // namespace Rix
