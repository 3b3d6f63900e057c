#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/routing/HardwareStatus.h"
#include "platform/routing/RouteList.h"

namespace Rix {

// One command that adds or changes a static route or one of its vias, in the operator's words.
// An empty text stands for "not given".
struct RouteCommand {
  std::string_view vrfName;
  std::string_view prefix;
  U16 preference;
  Routing::RouteType routeType;
  std::string_view leakToVrf;
  std::string_view intfName;
  std::optional<U32> label;
  std::optional<U32> vni;
  std::string_view routerMac;
  bool vtepSipValidation;
  std::string_view vtepAddr;
  bool ribBypass;
  U32 tag;
  const Routing::RouteAttributes& routeAttributes;
  std::string_view egressVrf;
  std::string_view hop;
  std::string_view nextHopName;
  bool bfdTracked;
  std::string_view localAddr;
  std::string_view nexthopGroupName;
  Lanx::IntfId vxlanIntf;
  Routing::RouteViaAttr cost;
  const Routing::Rib::ResolutionRibProfileConfig& resolutionProfile;
  bool autoDiscoverNeighbor;
};

// A well-formed command cannot be carried out; the message tells the operator why.
struct RouteRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Carries out `command`, or raises `RouteRefusal`, or what the platform raises for a text or a
// number that it cannot take; `list` is then exactly as it was. Only a via needs `hardware`.
void applyRouteCommand(const RouteCommand& command, Routing::RouteList& list,
                       const Routing::Hardware::Status* hardware);

}  // namespace Rix
