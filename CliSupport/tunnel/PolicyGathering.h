#pragma once

// The SR-TE policies that a FEC leads to. Gathering resolves their segment lists, which may extend
// the FEC cache.

#include "CliSupport/core/PolicyInfo.h"
#include "platform/net/FecId.h"

namespace Rix {

class CachedFec;
class CachedVia;
class RouteSorterCommon;

inline bool isSrTePolicyFecId(Kyto::Fib::FecId id) {
  return id.adjType() == Kyto::Fib::AdjType::srTePolicyAdj;
}

// Whether the via refers to a policy's FEC.
bool leadsToPolicy(const CachedVia& via);

// Whether the via refers to a FEC without an address of its own, as it may to reach policies.
bool isBareReference(const CachedVia& via);

// Whether the via refers to a policy, or is a bare reference to a FEC whose vias all do.
bool leadsOnlyToPolicies(const RouteSorterCommon& sorter, const CachedVia& via);

// Whether the policy with this FEC has a key, without which nothing of it is shown.
bool isPolicyPublished(const RouteSorterCommon& sorter, Kyto::Fib::FecId fecId);

// Whether `fec` is a policy's FEC or has a via that leads to one: directly or, if the via has no
// next-hop address of its own, through one next-level FEC. Allocates nothing.
bool isSrTePolicyFec(const RouteSorterCommon& sorter, const CachedFec& fec);

// Those policies, in via order and without the ones whose key is not published.
PolicyInfoSet copySrTePolicyInfoSet(RouteSorterCommon& sorter, const CachedFec& fec);

// What the via that leads to a policy contributes to its description.
struct PolicyVia {
  U16 index = 0;
  Lanx::MplsLabel vpnLabel;
  Lanx::UnboundedMplsLabelOperation labelStack;
  Fenwa::String weight;
};

// One policy. A segment list of weight 0 raises the range exception.
PolicyInfo copySrTePolicyInfo(RouteSorterCommon& sorter, Kyto::Fib::FecId fecId,
                              const PolicyVia& via);

// False for what is gathered of a policy whose key is not published: an index and nothing else.
inline bool carriesPolicy(const PolicyInfo& info) {
  return info.policyKey() != SrTePolicy::PolicyKey();
}

}  // namespace Rix
