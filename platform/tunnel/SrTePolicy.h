#pragma once

#include "platform/base/Bounded.h"
#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/FecId.h"
#include "platform/net/IpAddr.h"
#include "platform/net/Qos.h"
#include "platform/routing/Vrf.h"
#include "platform/tables/Table.h"
#include "platform/tunnel/ProtocolTunnelTables.h"

namespace SrTePolicy {

struct PolicyKey {
  Lanx::IpGenAddr endpoint;
  U32 color = 0;

  bool operator==(const PolicyKey&) const = default;
};

struct WeightLimits {
  using Rep = U32;
  static constexpr std::string_view typeName = "SrTePolicy::Weight";
  static constexpr U64 min = 1, max = 0xffffffff, initial = 1;
  static constexpr const char* message =
      "SrTePolicy::Weight::value < SrTePolicy::Weight::min or > SrTePolicy::Weight::max not "
      "allowed";
};

// A segment list's share of its policy's traffic.
using Weight = Kel::Bounded<WeightLimits>;

struct FecIdToPolicyKey {
  Kyto::Fib::FecId fecId;
  PolicyKey policyKey;

  Kyto::Fib::FecId key() const { return fecId; }
};

// Which policy each policy FEC forwards into.
struct PolicyStatus : Fenwa::Node {
  Kyto::Table<Kyto::Fib::FecId, FecIdToPolicyKey> fecIdToPolicyKey;
};

// Classes of traffic that leave by the FEC `overrideFecId` instead of a route's own.
struct OverrideClassList {
  Kyto::Fib::FecId overrideFecId;
  Kel::OrderedSet<Lanx::DscpValue> dscpList;
  Kel::OrderedSet<Qos::TrafficClass> tcList;
  Kel::OrderedSet<Tunnel::TunnelTable::ColoredTunnelEndpoint> overrideCtepList;
  // With a VRF, the VRF selection policies give the classes instead of the two lists.
  Vrf::VrfIdMap::VrfId vrfId;
};

struct OverridePolicyEntry {
  // By override FEC.
  Kel::OrderedMap<Kyto::Fib::FecId, OverrideClassList> classList;
};

// The class-based-forwarding overrides of each FEC that has any.
struct CbfFecOverrideMap : Fenwa::Node {
  Kel::HashMap<Kyto::Fib::FecId, OverridePolicyEntry> entry;
};

}  // namespace SrTePolicy
