/*
 * Prints SR-TE policies as a tree: a line for the policy, below it one for each segment-list
 * tunnel, and below that the tunnel's next hops, each level further right. The two set printers
 * differ in the policy's own line and JSON entry, then hand over to the same tunnel printer. The
 * nesting state passes down through them, and a tunnel joins its chain before its vias are
 * printed, so that a loop back into it is noticed.
 */
#include "CliSupport/tunnel/PolicyPrinter.h"

#include "CliSupport/core/PolicyInfo.h"
#include "CliSupport/tunnel/NestedTunnelPrinter.h"
#include "CliSupport/tunnel/UcmpEligibility.h"
#include "platform/base/Toggle.h"
#include "platform/tunnel/CachedTunVia.h"
#include "platform/tunnel/ViaPrinters.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::makeCachedTunVia;

// The toggle is read on the first call and kept for the life of the process, so a later change has
// no effect.
bool toggleSrTeMplsVpnUcmpEnabled() {
  static const bool enabled = getToggleState("SrTeMplsVpnUcmp", "IpRibLib.json", true);
  return enabled;
}

// With the toggle off the policy's weight is not shown at all, and the label goes out as a frill
// instead of an attribute.
void printWeightAndLabel(RendererV2& out, const PolicyInfo& policy) {
  const auto label = attr("label", policy.vpnLabel().prettyString());
  if (toggleSrTeMplsVpnUcmpEnabled()) {
    if (!policy.policyWeight().empty())
      out.addAttributes(", weight {}", attr("weight", policy.policyWeight()));
    if (policy.vpnLabel()) out.addAttributes(", label {}", label);
  } else if (policy.vpnLabel()) {
    out.addFrills(", label {}", label.text());
  }
}

// Label and weight are looked up by tunnel, which relies on copySrTePolicyInfo setting both for
// each tunnel that it gives sorted vias.
void printSegmentListLine(RendererV2& out, const PolicyInfo& policy, TunnelId tunnelId,
                          unsigned indent) {
  out.newLine(indent);
  out.addFrills("via ");
  makeCachedTunVia(tunnelId).printTunnelInfoCli(out);
  // An action without a label shows nothing.
  const Lanx::MplsLabel label = policy.viaLabel(tunnelId).label;
  if (label) out.addFrills(", label {}", label.prettyString());
  out.addFrills(", weight {}", policy.weight(tunnelId));
}

// Its backup vias are not shown.
void printSegmentListVias(const TunnelPrinting& printing, TunnelId tunnelId,
                          const Tunnel::CliSupport::SortedTunViaSet& vias, unsigned indent,
                          const Nesting& nesting) {
  if (!nesting.mayExpand(tunnelId, vias.via.size())) return;
  // This has to be a named local that outlives the loop, since states made further down point back
  // to it. It is no deeper than `nesting`, so entering the segment list uses up none of the depth
  // limit.
  const Nesting inner = nesting.within(tunnelId);
  const bool ucmpEligible = checkUcmpEligibleSrTe(printing.sorter, tunnelId);
  NestedFecLists::fill(printing.out, [&](NestedFecLists& lists) {
    for (const Tunnel::CliSupport::SortedTunVia& via : vias.via) {
      printing.out.newLine(indent);
      printResolvedTunnelVia(printing, lists, via, indent, ucmpEligible, inner);
    }
  });
}

}  // namespace

void printPolicyLine(RendererV2& out, const PolicyInfo& policy, unsigned indent) {
  out.newLine(indent);
  out.addAttributes("via SR-TE Policy {}, color {}", attr("endpoint", policy.policyKey().endpoint),
                    attr("color", policy.policyKey().color));
}

void printSrTePolicySetModel(const TunnelPrinting& printing, const PolicyInfoSet& policies,
                             unsigned indent, const Nesting& nesting) {
  RendererV2& out = printing.out;
  const auto list = out.startList("srTePolicy");
  for (const auto& [index, policy] : policies.policyInfo()) {
    auto entry = out.startJsonListEntry();
    printPolicyLine(out, policy, indent);
    printWeightAndLabel(out, policy);
    entry.close();
    printSrTePolicyTunnelModel(printing, policy, indent + indentPerLevel, nesting);
  }
}

void printSrTePolicySetViaModel(const TunnelPrinting& printing, const PolicyInfoSet& policies,
                                unsigned indent, const Nesting& nesting) {
  RendererV2& out = printing.out;
  for (const auto& [index, policy] : policies.policyInfo()) {
    auto entry = out.startJsonListEntry();
    makeCachedTunVia(policy.tunnelId()).printResolvingTunnelCapi(out);
    auto policyId = out.startJsonDict("srTePolicyId");
    printPolicyLine(out, policy, indent);
    // Closing the dictionary here puts the label stack into the list entry itself, beside
    // "srTePolicyId" and not inside it.
    policyId.close();
    Tunnel::CliSupport::maybeAddLabelStackToOutput(out, {}, policy.labelStack());
    entry.close();
    printSrTePolicyTunnelModel(printing, policy, indent + indentPerLevel, nesting);
  }
}

// This runs for JSON too, so that both formats leave the same FECs in the cache.
void printSrTePolicyTunnelModel(const TunnelPrinting& printing, const PolicyInfo& policy,
                                unsigned indent, const Nesting& nesting) {
  // The guard has to live until the loop ends, so that what the nested printers write stays out of
  // the JSON too.
  const auto textOnly = printing.out.textOnly();
  for (const auto& [tunnelId, vias] : policy.sortedVia()) {
    printSegmentListLine(printing.out, policy, tunnelId, indent);
    printSegmentListVias(printing, tunnelId, *vias, indent + indentPerLevel, nesting);
  }
}

}  // namespace Rix
