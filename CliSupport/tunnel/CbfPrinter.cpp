/*
 * Prints a route's class-based forwarding overrides, as indented text or as entries of one JSON
 * list. Control runs from the whole collection through its sets to the single override, which gets
 * a head with its classes and VRF and then a target. The target is a policy if the override has no
 * colored endpoints, and otherwise the tunnels of those endpoints. Both formats come from the same
 * pass over the data, so the scopes that open JSON objects and lists must end in the right places
 * even where text needs none of them.
 */
#include "CliSupport/tunnel/CbfPrinter.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/CbfInfo.h"
#include "CliSupport/tunnel/NestedTunnelPrinter.h"
#include "CliSupport/tunnel/PolicyPrinter.h"
#include "CliSupport/tunnel/TunnelRecord.h"
#include "platform/tunnel/ViaPrinters.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::SortedTunVia;
using Tunnel::CliSupport::SortedTunViaSet;

// "1-3, 5, 7-8", and in JSON each value. The DSCP values and the traffic classes are one sequence,
// so a range can reach from the ones into the others.
void printClassValues(RendererV2& out, const CbfInfo& cbfInfo) {
  std::vector<unsigned> values;
  for (const Lanx::DscpValue dscp : cbfInfo.dscpValues()) values.push_back(dscp.value());
  for (const Qos::TrafficClass tc : cbfInfo.tcValues()) values.push_back(tc.value());

  // For 1, 2, 3, 5 the text grows as "1", nothing for 2, "-3", ", 5". The 5 both starts and ends a
  // run, and testing startsRun first prints it once. Two neighbours such as 7 and 8 also become a
  // range, "7-8". JSON gets each value whatever its place in a run.
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The tests for the first and last index come first in their conditions and keep values[i - 1]
    // and values[i + 1] within bounds.
    const bool startsRun = i == 0 || values[i - 1] + 1 != values[i];
    const bool endsRun = i + 1 == values.size() || values[i] + 1 != values[i + 1];
    out.addJson(attr("", values[i]));
    if (startsRun) {
      out.addFrills("{}{}", i == 0 ? "" : ", ", values[i]);
    } else if (endsRun) {
      out.addFrills("-{}", values[i]);
    }
  }
}

void printHead(RendererV2& out, const CbfInfo& cbfInfo, std::string_view policyName,
               unsigned indent) {
  const L3::VrfName& vrfName = cbfInfo.vrfName();
  if (!vrfName.empty()) {
    // This scope ends with the if block, so the list of classes below becomes a sibling of the
    // object and not a part of it.
    const auto selection = out.startJsonDict("vrfSelectionInfo");
    out.addJson(attr("vrfName", vrfName), attr("policyName", policyName));
  }
  // DSCP values take precedence: if there are any, they decide both the list's name and the words
  // in the text.
  const bool byDscp = !cbfInfo.dscpValues().empty();
  if (byDscp || !cbfInfo.tcValues().empty()) {
    const auto list = out.startList(byDscp ? "dscpValues" : "tcValues");
    out.newLine(indent);
    out.addFrills("CBF for {} ", byDscp ? "DSCP" : "traffic class");
    printClassValues(out, cbfInfo);
  }
  if (!vrfName.empty()) out.addFrills(" in VRF {}", vrfName);
}

// The older JSON model requires this member, and gets a placeholder.
void addDegradedPolicy(RendererV2& out) {
  // The placeholder has an empty endpoint and the largest 32-bit color, 4294967295.
  const auto policy = out.startJsonDict("srTePolicy");
  out.addJson(attr("endpoint", ""), attr("color", std::numeric_limits<U32>::max()));
}

void printPolicyTarget(const TunnelPrinting& printing, const PolicyInfo& policy, unsigned indent) {
  RendererV2& out = printing.out;
  {
    // The inner block closes the list before "tunnelSource" is added, which belongs to the
    // override's own entry.
    const auto list = out.startList("coloredEndpoints");
    const auto entry = out.startJsonListEntry();
    printPolicyLine(out, policy, indent);
    if (policy.vpnLabel()) out.addFrills(", label {}", policy.vpnLabel().prettyString());
  }
  out.addJson(attr("tunnelSource", "SR-TE Policy"));
  printSrTePolicyTunnelModel(printing, policy, indent + indentPerLevel, Nesting());
}

// Colored endpoints are shown as RSVP tunnels unless any has an algorithm. Then only those that
// have one are shown, as flexible-algorithm tunnels and without their backups.
class ColoredTarget {
public:
  ColoredTarget(const TunnelPrinting& printing, const ColoredTepInfoSet& endpoints, unsigned indent)
      : printing_(printing), indent_(indent) {
    // Keeps pointers into the endpoint map, so the set passed in must outlive this object. The
    // order shown is that of the map's keys.
    for (const auto& [ctep, endpoint] : endpoints.ctepInfo()) shown_.push_back(&endpoint);
    const auto lacksAlgorithm = [](const ColoredTepInfo* info) {
      return info->algorithm().empty();
    };
    // With three endpoints of which one has an algorithm, the flag is set and the other two are
    // dropped. With none, the flag stays false and all three are shown.
    isFlexAlgo_ = !std::ranges::all_of(shown_, lacksAlgorithm);
    if (isFlexAlgo_) std::erase_if(shown_, lacksAlgorithm);
  }

  void print() const {
    const Nesting outermost;
    addEndpointList();
    out_.addJson(attr("tunnelSource", isFlexAlgo_ ? "IS-IS FlexAlgo" : "RSVP LER"));
    // Written here and not in the walk below, which may run twice in JSON and would repeat the
    // member. Text shows the label on each tunnel's own line instead.
    if (out_.isJson()) Tunnel::CliSupport::maybeAddLabelStackToOutput(out_, lastVpnLabel(), {});
    // In text the walk runs once, so no tunnel line is doubled. In JSON the second walk serves the
    // FECs that belong in the other list.
    NestedFecLists::fill(out_, [&](NestedFecLists& lists) {
      for (const ColoredTepInfo* endpoint : shown_) {
        for (const auto& [tunnelId, vias] : endpoint->sortedVia()) {
          if (out_.isText()) printTunnelLine(*endpoint, tunnelId);
          // Each tunnel starts from the outermost nesting with just itself added, so tunnels shown
          // side by side do not count as nested in one another.
          printTunnelVias(lists, *vias, outermost.within(tunnelId));
        }
      }
    });
  }

private:
  void addEndpointList() const {
    const auto list = out_.startList("coloredEndpoints");
    for (const ColoredTepInfo* endpoint : shown_) {
      const auto entry = out_.startJsonListEntry();
      out_.addJson(attr("endpoint", endpoint->ctep().endpoint),
                   attr("color", endpoint->ctep().color));
      if (isFlexAlgo_) out_.addJson(attr("algorithm", endpoint->algorithm()));
    }
  }

  // The JSON model has room for one label only.
  Lanx::MplsLabel lastVpnLabel() const {
    Lanx::MplsLabel last;
    // Later labels replace earlier ones, by endpoint and then by tunnel ID: 100, 200 and an unset
    // label give 200. Without any set label the result is a default one.
    for (const ColoredTepInfo* endpoint : shown_) {
      for (const auto& [tunnelId, label] : endpoint->vpnLabel()) {
        if (label) last = label;
      }
    }
    return last;
  }

  void printTunnelLine(const ColoredTepInfo& endpoint, TunnelId tunnelId) const {
    out_.newLine(indent_);
    out_.addFrills("via {}, ", endpoint.ctep().endpoint);
    if (isFlexAlgo_) out_.addFrills("algorithm {}, ", endpoint.algorithm());
    makeCachedTunViaWithAttrs(printing_.sorter, tunnelId).printTunnelInfoCli(out_);
    out_.addFrills(", color {}", endpoint.ctep().color);
    Tunnel::CliSupport::maybeAddLabelStackToOutput(out_, endpoint.vpnLabel(tunnelId), {});
  }

  void printTunnelVias(NestedFecLists& lists, const SortedTunViaSet& vias,
                       const Nesting& nesting) const {
    // Starts the via's line and writes its role; printResolvedTunnelVia() completes that line and
    // gets the same indent, from which it places the lines below.
    const auto printCbfTunnelVia = [&](const SortedTunVia& via, std::string_view role) {
      out_.newLine(indent_ + indentPerLevel);
      out_.addFrills("{}", role);
      printResolvedTunnelVia(printing_, lists, via, indent_ + indentPerLevel, false, nesting);
    };
    for (const SortedTunVia& via : vias.via) printCbfTunnelVia(via, "");
    if (isFlexAlgo_) return;
    for (const SortedTunVia& via : vias.backupVia) printCbfTunnelVia(via, "backup ");
  }

  const TunnelPrinting& printing_;
  // Initialised from printing_, so it has to stay declared after it.
  RendererV2& out_ = printing_.out;
  const unsigned indent_;
  std::vector<const ColoredTepInfo*> shown_;
  bool isFlexAlgo_ = false;
};

// An override stands beside the route's FEC, not within it: meeting that FEC below is no loop.
void printCbfInfoModel(const TunnelPrinting& printing, const CbfInfo& cbfInfo,
                       std::string_view policyName, unsigned indent) {
  // The entry stays open until this function returns, so the head, the placeholder and the target
  // all land in the same object.
  const auto entry = printing.out.startJsonListEntry();
  printHead(printing.out, cbfInfo, policyName, indent);
  if (printing.sorter.degradeCbfViasModel()) addDegradedPolicy(printing.out);
  if (cbfInfo.ctepInfoSet().ctepInfo().empty()) {
    printPolicyTarget(printing, cbfInfo.policyInfo(), indent + indentPerLevel);
  } else {
    ColoredTarget(printing, cbfInfo.ctepInfoSet(), indent + indentPerLevel).print();
  }
}

void printCbfInfoSetModel(const TunnelPrinting& printing, const CbfInfoSet& set,
                          std::string_view policyName, unsigned indent) {
  // The overrides come in the order of their index, which is itself not printed.
  for (const auto& [index, cbfInfo] : set.cbfInfo())
    printCbfInfoModel(printing, cbfInfo, policyName, indent);
}

void printCbfInfoSetPerPolicyModel(const TunnelPrinting& printing, const CbfOverrideInfo& overrides,
                                   unsigned indent) {
  for (const auto& [policyName, set] : overrides.cbfInfoSetCol()) {
    // This line is for text; JSON carries the policy name in each override that has a VRF name,
    // which is why it is also passed down.
    printing.out.newLine(indent);
    printing.out.addFrills("Using VRF Selection Policy {}", policyName);
    printCbfInfoSetModel(printing, set, policyName, indent);
  }
}

}  // namespace

void checkAndPrintCbfInfo(const TunnelPrinting& printing, const CbfOverrideInfo& overrides,
                          unsigned indent) {
  // Returning before the list is opened keeps an empty "cbfVias" out of the JSON.
  if (overrides.cbfInfoSetCol().empty()) return;
  const auto list = printing.out.startList("cbfVias");
  if (overrides.isVrfSelectionCbf()) {
    printCbfInfoSetPerPolicyModel(printing, overrides, indent);
  } else {
    // The overrides are kept under a fixed name here. The policy name passed on is empty, and
    // printHead() uses it just for overrides with a VRF name.
    const Fenwa::String name = CbfOverrideInfo::plainSetName;
    printCbfInfoSetModel(printing, overrides.cbfInfoSetCol(name), "", indent);
  }
}

}  // namespace Rix
