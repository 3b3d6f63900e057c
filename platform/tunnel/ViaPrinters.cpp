#include "platform/tunnel/ViaPrinters.h"

#include <utility>

namespace Tunnel::CliSupport {

using cliprint::attr;
using cliprint::RendererV2;

void maybeAddLabelStackToOutput(RendererV2& out, Lanx::MplsLabel label,
                                const Lanx::UnboundedMplsLabelOperation& labelStack) {
  if (!hasLabels(label, labelStack)) return;
  const auto list = out.startList("labelStack");
  const auto print = [&](Lanx::MplsLabel each) {
    out.addAttributes(" {}", attr("", each.value()).shownAs(each.prettyString()));
  };
  out.addFrills(", label");
  for (const Lanx::MplsLabel each : labelStack.labels()) print(each);
  if (label) print(label);
}

void maybeAddSrv6SegmentListToOutput(RendererV2& out, const Srv6::SegmentList& segmentList) {
  if (segmentList.empty()) return;
  const auto list = out.startList("srv6SegmentList");
  out.addFrills(", SRv6 segment list");
  for (const Lanx::Ip6Addr& segment : segmentList) out.addAttributes(" {}", attr("", segment));
}

void printLinkBandwidthMode(RendererV2& out, bool showsWeight) {
  out.addJson(attr("ucmpGenerationMode", "linkBandwidth"));
  if (!showsWeight) out.addFrills(", weight link bandwidth");
}

void printTunnelViaInfo(RendererV2& out, const TunnelViaInfo& via) {
  const auto entry = out.startJsonListEntry();
  if (!via.introduced) out.addFrills("via");
  std::string_view separator = via.introduced ? ", " : " ";
  const auto nextSeparator = [&] { return std::exchange(separator, ", "); };

  out.addJson(attr("nexthopAddr", via.nexthop));
  if (!via.nexthop.empty()) out.addFrills("{}{}", nextSeparator(), via.nexthop);
  if (via.interface) out.add(nextSeparator(), "interface", via.interface.stringValue());
  if (!via.nhgName.empty()) {
    out.addFrills("{}", nextSeparator());
    out.add("nexthop group ", "nexthopGroupName", via.nhgName);
  }
  const bool namesNothing = via.nexthop.empty() && !via.interface && via.nhgName.empty();
  if (namesNothing && !via.introduced) out.addFrills(" (no address)");
  maybePrintDescription(out, via.description);
  maybeAddSrv6SegmentListToOutput(out, via.segmentList);
  maybeAddLabelStackToOutput(out, Lanx::MplsLabel(), via.labelStack);
  if (via.ucmpEligible) printLinkBandwidthMode(out, /*showsWeight=*/false);
}

}  // namespace Tunnel::CliSupport
