#pragma once

#include <string>
#include <vector>

#include "example/router/Router.h"

namespace demo {

// The arguments of one route-table command.
struct RouteQuery {
  std::string vrf = "default";
  std::string prefix;        // empty for the whole table
  bool originalMask = true;  // false when the command gave an address alone
  bool longerPrefixes = false;
  bool host = false;
  bool detail = false;
  std::string protocol;
  double quantify = 0;

  std::vector<Fenwa::Value> filters;
  bool discardNonMatchingVia = false;
  bool filterAll = false;
  bool intf = false;
  Fenwa::Ptr<const Interface::IntfStatus> intfStatus;

  bool flattened = true;
  bool flattenTunnelOverTunnel = false;
  bool usingLdpRouteStatus = false;
  bool degradeNhgModel = false;
  bool degradeIp6RouteTypeModel = false;
  bool degradeCbfViasModel = false;
};

// Constructs the family's route sorter by name.
template <class Family>
Fenwa::Value makeSorter(const Router& router, const RouteQuery& query);

}  // namespace demo
