#pragma once

#include "platform/net/Mpls.h"
#include "platform/net/TunnelId.h"
#include "platform/registry/Attribute.h"
#include "platform/tunnel/SortedTunVia.h"
#include "platform/tunnel/SrTePolicy.h"

namespace Rix {

using Tunnel::TunnelTable::TunnelId;
using Tunnel::TunnelTable::TunnelType;

// What the route table shows of one SR-TE policy. Its collections are by segment-list tunnel.
class PolicyInfo {
  KEL_VALUE(PolicyInfo);
  PolicyInfo() = default;
  PolicyInfo(U16 index, const SrTePolicy::PolicyKey& policyKey)
      : index_(index), policyKey_(policyKey) {}

  // The position of the via that reaches the policy; 0 when the FEC itself is the policy.
  KEL_INPUT(index, U16);
  KEL_INPUT(policyKey, SrTePolicy::PolicyKey);
  KEL_STATE(tunnelId, TunnelId);
  KEL_MAP(sortedVia,
          Kel::OrderedMap<TunnelId, Fenwa::Ptr<const Tunnel::CliSupport::SortedTunViaSet>>);
  KEL_STATE(vpnLabel, Lanx::MplsLabel);
  KEL_STATE(policyWeight, Fenwa::String);
  KEL_STATE(labelStack, Lanx::UnboundedMplsLabelOperation);
  KEL_MAP(viaLabel, Kel::OrderedMap<TunnelId, Lanx::MplsLabelAndAction>);
  KEL_MAP(weight, Kel::OrderedMap<TunnelId, SrTePolicy::Weight>);
};

// The policies that one FEC or one tunnel leads to.
class PolicyInfoSet {
  KEL_VALUE(PolicyInfoSet);
  PolicyInfoSet() = default;

  KEL_KEYED_MAP(policyInfo, &PolicyInfo::index, Kel::OrderedMap<U16, PolicyInfo>);
};

}  // namespace Rix
