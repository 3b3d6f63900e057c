#pragma once

// VRF selection policies: which DSCP values send a packet to be looked up in which VRF.

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/IpAddr.h"
#include "platform/net/Qos.h"
#include "platform/routing/Vrf.h"

namespace Routing::Cbf {

struct VrfToDscpMap {
  Kel::OrderedSet<Lanx::DscpValue> dscp;
};

struct VrfSelectionPolicyMapEntry {
  Kel::OrderedMap<L3::VrfName, VrfToDscpMap> vrfToDscpMap;
};

struct VrfToPolicyNameMapEntry {
  Kel::OrderedSet<Fenwa::String> policyName;
};

struct VrfSelectionPolicyMapPerAf {
  Kel::OrderedMap<L3::VrfName, VrfToPolicyNameMapEntry> vrfToPolicyNameMap;
  // By policy name.
  Kel::OrderedMap<Fenwa::String, VrfSelectionPolicyMapEntry> vrfSelectionPolicyMap;
};

struct VrfSelectionPolicyMap : Fenwa::Node {
  Kel::OrderedMap<Lanx::AddressFamily, VrfSelectionPolicyMapPerAf> policyMapPerAf;
};

}  // namespace Routing::Cbf
