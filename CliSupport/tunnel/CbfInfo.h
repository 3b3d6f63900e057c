#pragma once

// Class-based forwarding (CBF): which classes of a route's traffic leave by other next hops than
// the route's own. These values are gathered for one route and last while it is printed.

#include "CliSupport/core/PolicyInfo.h"
#include "platform/net/Qos.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/Vrf.h"
#include "platform/tunnel/ProtocolTunnelTables.h"
#include "platform/tunnel/SortedTunVia.h"

namespace Rix {

// One colored endpoint, and the tunnels that reach it.
class ColoredTepInfo {
  KEL_VALUE(ColoredTepInfo);
  ColoredTepInfo() = default;
  explicit ColoredTepInfo(const Tunnel::TunnelTable::ColoredTunnelEndpoint& ctep) : ctep_(ctep) {}

  KEL_INPUT(ctep, Tunnel::TunnelTable::ColoredTunnelEndpoint);
  KEL_STATE(algorithm, Fenwa::String);
  KEL_MAP(sortedVia,
          Kel::OrderedMap<TunnelId, Fenwa::Ptr<const Tunnel::CliSupport::SortedTunViaSet>>);
  KEL_MAP(vpnLabel, Kel::OrderedMap<TunnelId, Lanx::MplsLabel>);
  KEL_MAP(viaLabel, Kel::OrderedMap<TunnelId, Lanx::MplsLabelAndAction>);
  KEL_MAP(tunnelLabelStack, Kel::OrderedMap<TunnelId, Lanx::UnboundedMplsLabelOperation>);
};

class ColoredTepInfoSet {
  KEL_VALUE(ColoredTepInfoSet);
  ColoredTepInfoSet() = default;

  KEL_KEYED_MAP(ctepInfo, &ColoredTepInfo::ctep,
                Kel::OrderedMap<Tunnel::TunnelTable::ColoredTunnelEndpoint, ColoredTepInfo>);
};

// One override: some classes, and their target, which is a policy or colored endpoints.
class CbfInfo {
  KEL_VALUE(CbfInfo);
  CbfInfo() = default;
  CbfInfo(PolicyInfo policyInfo, ColoredTepInfoSet ctepInfoSet)
      : policyInfo_(std::move(policyInfo)), ctepInfoSet_(std::move(ctepInfoSet)) {}

  KEL_INPUT(policyInfo, PolicyInfo);
  KEL_INPUT(ctepInfoSet, ColoredTepInfoSet);
  KEL_SET(dscpValues, Kel::OrderedSet<Lanx::DscpValue>);
  KEL_SET(tcValues, Kel::OrderedSet<Qos::TrafficClass>);
  // Set when the override comes from a VRF selection policy.
  KEL_STATE(vrfName, L3::VrfName);
};

class CbfInfoSet {
  KEL_VALUE(CbfInfoSet);
  CbfInfoSet() = default;

  KEL_MAP(cbfInfo, Kel::OrderedMap<U16, CbfInfo>);
};

// All overrides of one route.
class CbfOverrideInfo {
  KEL_VALUE(CbfOverrideInfo);
  CbfOverrideInfo() = default;
  explicit CbfOverrideInfo(bool isVrfSelectionCbf) : isVrfSelectionCbf_(isVrfSelectionCbf) {}

  // The name of the set of overrides that come from no VRF selection policy.
  static constexpr const char* plainSetName = "non-vrf-selection-policy";

  KEL_STATE(isVrfSelectionCbf, bool, false);
  // By the name of the VRF selection policy.
  KEL_MAP(cbfInfoSetCol, Kel::OrderedMap<Fenwa::String, CbfInfoSet>);
};

}  // namespace Rix
