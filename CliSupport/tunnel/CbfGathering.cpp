/*
 * Gathers the overrides that one FEC has for particular DSCP values and traffic classes, and where
 * each leads. `copyCbfOverrideInfo` takes the FEC's class lists in order: one with a VRF goes into
 * the set of each selection policy of that VRF, one without goes into a single plain set. On both
 * paths the target is found first, as an SR-TE policy or as colored tunnel endpoints. An override
 * without a target is dropped, and the others then get their classes.
 */
#include "CliSupport/tunnel/CbfGathering.h"

#include <algorithm>
#include <span>

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/core/Trace.h"
#include "CliSupport/tunnel/PolicyGathering.h"
#include "CliSupport/tunnel/ProtocolTunnel.h"
#include "CliSupport/tunnel/TunnelToFec.h"
#include "platform/registry/TypeData.h"

namespace Rix {
namespace {

using Kyto::FibGen::Via;
using SrTePolicy::OverrideClassList;
using Tunnel::TunnelTable::ColoredTunnelEndpoint;

// Only the first via of an override FEC counts.
bool isSrTePolicyOverrideFec(std::span<const Via> vias) {
  return !vias.empty() && isSrTePolicyFecId(vias.front().fecId());
}

// That of the first via that has a tunnel.
TunnelType getTunnelTypeFromOverrideFec(std::span<const Via> vias) {
  const auto first = std::ranges::find_if(vias, [](const Via& via) { return bool(via.tunnelId); });
  // Vias without a tunnel are passed over, not taken as a sign that there is none. Only if all
  // lack one is the type `invalidTunnel`.
  return first == vias.end() ? TunnelType::invalidTunnel : first->tunnelId.tunnelType();
}

bool reaches(const RouteSorterCommon& sorter, TunnelId tunnelId, const Lanx::IpGenPrefix& tep) {
  // The tunnel FIB must hold the entry, because `copyColoredTunnelInfoFromFecVia` reads it without
  // a further check once this function has said yes.
  if (!isColoredTunnel(tunnelId) || !Kel::orEmpty(sorter.tunnelFib()).entryHas(tunnelId))
    return false;
  const auto entry = protocolTunnelEntry(sorter, tunnelId);
  // The endpoint must equal one of the tunnel's own; a prefix that merely covers it does not
  // count.
  return entry && std::ranges::count(entry->teps, tep) != 0;
}

// Without tunnels if no via of the override FEC reaches the endpoint.
ColoredTepInfo copyColoredTunnelInfoFromFecVia(RouteSorterCommon& sorter, std::span<const Via> vias,
                                               const ColoredTunnelEndpoint& ctep) {
  const auto& tunnelFib = Kel::orEmpty(sorter.tunnelFib());
  ColoredTepInfo info(ctep);
  for (const Via& via : vias) {
    const TunnelId tunnelId = via.tunnelId;
    if (!reaches(sorter, tunnelId, ctep.endpoint)) continue;
    // There is one algorithm for the whole endpoint, so the last via whose tunnel has one decides
    // it, whereas the values below are kept for each tunnel.
    if (tunnelId.hasAlgorithm()) info.algorithmIs(algorithmName(sorter, tunnelId));
    info.sortedViaIs(tunnelId, resolveTunnelToFec(sorter, tunnelId));
    info.tunnelLabelStackIs(
        tunnelId, tunnelFib.labelStackEncap(tunnelFib.entry(tunnelId).firstVia().encapId));
    info.viaLabelIs(tunnelId, via.mplsLabelAndAction());
    info.vpnLabelIs(tunnelId, via.mplsLabel);
  }
  return info;
}

// Where the class list's override FEC leads, as an override that has no classes yet.
CbfInfo copyColoredTunnelRibCbfOverrideFecInfo(RouteSorterCommon& sorter,
                                               const OverrideClassList& classList, U16 index) {
  const auto fec = Kel::orEmpty(sorter.forwardingGenStatus()).fec.lookup(classList.overrideFecId);
  fec.checkBounds();
  const std::span<const Via> vias = fec.view(sorter.flattened()).via;
  // Here the policy is one step away, behind the override FEC's first via, which also supplies the
  // VPN label. An override FEC that is itself a policy is dealt with in `addPlainOverride`,
  // without a label.
  if (isSrTePolicyOverrideFec(vias)) {
    const PolicyVia via{.index = index, .vpnLabel = vias.front().mplsLabel};
    return {copySrTePolicyInfo(sorter, vias.front().fecId(), via), {}};
  }
  if (getTunnelTypeFromOverrideFec(vias) == TunnelType::invalidTunnel) return {};

  ColoredTepInfoSet endpoints;
  for (const ColoredTunnelEndpoint& ctep : classList.overrideCtepList) {
    ColoredTepInfo info = copyColoredTunnelInfoFromFecVia(sorter, vias, ctep);
    // Endpoints that no via reaches are left out, so `hasTarget` can take a set that is not empty
    // as proof of a usable tunnel.
    if (!info.sortedVia().empty()) endpoints.ctepInfoIs(std::move(info));
  }
  return {{}, std::move(endpoints)};
}

bool hasTarget(const CbfInfo& cbfInfo) {
  return carriesPolicy(cbfInfo.policyInfo()) || !cbfInfo.ctepInfoSet().ctepInfo().empty();
}

void addPlainOverride(RouteSorterCommon& sorter, const OverrideClassList& classList, U16 index,
                      CbfInfoSet& set) {
  CbfInfo cbfInfo =
      isSrTePolicyFecId(classList.overrideFecId)
          ? CbfInfo(copySrTePolicyInfo(sorter, classList.overrideFecId, {.index = index}), {})
          : copyColoredTunnelRibCbfOverrideFecInfo(sorter, classList, index);
  if (!hasTarget(cbfInfo)) return;
  for (const Lanx::DscpValue dscp : classList.dscpList) cbfInfo.dscpValuesIs(dscp);
  for (const Qos::TrafficClass tc : classList.tcList) cbfInfo.tcValuesIs(tc);
  set.cbfInfoIs(index, std::move(cbfInfo));
}

const Routing::Cbf::VrfSelectionPolicyMapPerAf& selectionPolicies(const RouteSorterCommon& sorter) {
  return Kel::lookup(Kel::orEmpty(sorter.vrfSelectionPolicyMap()).policyMapPerAf, sorter.family());
}

// The classes are the policy's for that VRF, not the class list's own.
void addCbfInfoSetPerPolicy(RouteSorterCommon& sorter, const Fenwa::String& policyName,
                            CbfOverrideInfo& overrides, const L3::VrfName& vrfName,
                            const OverrideClassList& classList) {
  // This is a copy, stored again only at the end, so either early return leaves the policy's set
  // as it was.
  CbfInfoSet set = overrides.cbfInfoSetCol(policyName);
  // Counts the overrides already stored for this policy, not the class lists seen. A dropped one
  // takes no number, so the indexes run 0, 1, 2 without a gap.
  const auto index = static_cast<U16>(set.cbfInfo().size());
  CbfInfo cbfInfo = copyColoredTunnelRibCbfOverrideFecInfo(sorter, classList, index);
  if (!hasTarget(cbfInfo)) return;

  const auto& policy = Kel::lookup(selectionPolicies(sorter).vrfSelectionPolicyMap, policyName);
  const Routing::Cbf::VrfToDscpMap* classes = Kel::find(policy.vrfToDscpMap, vrfName);
  if (!classes) {
    trace<8>("{} [{}] vrfToDscpMap is NULL, returning. VRF:{}", __PRETTY_FUNCTION__,
             sorter.typeData()->name, vrfName);
    return;
  }
  // Only DSCP values are taken over on this path; the class list's `tcList` is not used.
  for (const Lanx::DscpValue dscp : classes->dscp) cbfInfo.dscpValuesIs(dscp);
  cbfInfo.vrfNameIs(vrfName);
  set.cbfInfoIs(index, std::move(cbfInfo));
  overrides.cbfInfoSetColIs(policyName, std::move(set));
}

void addVrfSelectionOverrides(RouteSorterCommon& sorter, const OverrideClassList& classList,
                              CbfOverrideInfo& overrides) {
  const L3::VrfName vrfName = sorter.nameOfVrf(classList.vrfId);
  // A VRF id without a name matches no policy, so its class list adds nothing, though the caller
  // has already set `isVrfSelectionCbf` for it.
  if (vrfName.empty()) return;
  const auto& policies = Kel::lookup(selectionPolicies(sorter).vrfToPolicyNameMap, vrfName);
  for (const Fenwa::String& policyName : policies.policyName)
    addCbfInfoSetPerPolicy(sorter, policyName, overrides, vrfName, classList);
}

}  // namespace

CbfOverrideInfo copyCbfOverrideInfo(RouteSorterCommon& sorter, const CachedFec& fec) {
  CbfOverrideInfo overrides;
  const auto* entry = Kel::find(Kel::orEmpty(sorter.cbfFecOverrideMap()).entry, fec.fecId());
  if (!entry) return overrides;

  CbfInfoSet plainSet;
  U16 index = 0;
  for (const auto& [overrideFecId, classList] : entry->classList) {
    // The last class list decides which of the two kinds the route shows.
    overrides.isVrfSelectionCbfIs(bool(classList.vrfId));
    if (classList.vrfId) {
      addVrfSelectionOverrides(sorter, classList, overrides);
    } else {
      addPlainOverride(sorter, classList, index, plainSet);
    }
    // Advances for every class list, so a plain override's index is its place among them all. If
    // the first list has a VRF and two plain ones follow, those get 1 and 2, and one dropped for
    // want of a target leaves a gap.
    ++index;
  }
  // If the last class list has a VRF, the plain overrides gathered so far are discarded. Otherwise
  // the plain set is stored even when empty, beside any policy sets from earlier lists.
  if (!overrides.isVrfSelectionCbf())
    overrides.cbfInfoSetColIs(CbfOverrideInfo::plainSetName, std::move(plainSet));
  return overrides;
}

}  // namespace Rix
