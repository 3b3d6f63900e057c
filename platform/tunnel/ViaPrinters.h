#pragma once

// The pieces of a via line that tunnels contribute. Each continues a line that the caller has
// begun. A caller whose JSON model has no place for one prints it within `out.textOnly()`.

#include <string_view>

#include "platform/cliprint/Renderer.h"
#include "platform/net/Mpls.h"
#include "platform/tunnel/Encap.h"

namespace Tunnel::CliSupport {

// Whether `maybeAddLabelStackToOutput` would write anything.
inline bool hasLabels(Lanx::MplsLabel label, const Lanx::UnboundedMplsLabelOperation& labelStack) {
  return label || labelStack.stackSize() != 0;
}

// ", label 16001 24005" and the JSON list "labelStack" of numbers: the stack from its top, and
// `label` at the bottom.
void maybeAddLabelStackToOutput(cliprint::RendererV2& out, Lanx::MplsLabel label,
                                const Lanx::UnboundedMplsLabelOperation& labelStack);

// ", SRv6 segment list fc00:1:: fc00:2::" and the JSON list "srv6SegmentList".
void maybeAddSrv6SegmentListToOutput(cliprint::RendererV2& out,
                                     const Srv6::SegmentList& segmentList);

// Nothing for an empty text.
inline void maybePrintDescription(cliprint::RendererV2& out, std::string_view description) {
  if (!description.empty()) out.add(" ", "interfaceDescription", description);
}

// Says that a via is weighted by its link's bandwidth; in text only if it shows no weight.
void printLinkBandwidthMode(cliprint::RendererV2& out, bool showsWeight);

// One next hop of a tunnel. What is empty is left out.
struct TunnelViaInfo {
  std::string_view nexthop;
  Lanx::IntfId interface;
  const Lanx::UnboundedMplsLabelOperation& labelStack;
  const Srv6::SegmentList& segmentList;
  std::string_view description;
  std::string_view nhgName;
  bool ucmpEligible = false;
  // The caller has written words that take the place of "via" and the next hop.
  bool introduced = false;
};

// "via 10.0.0.1, Ethernet1, label 16001", and one entry of the open JSON list.
void printTunnelViaInfo(cliprint::RendererV2& out, const TunnelViaInfo& via);

}  // namespace Tunnel::CliSupport
