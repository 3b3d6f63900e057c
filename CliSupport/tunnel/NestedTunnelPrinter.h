#pragma once

// A tunnel within a tunnel: a header that names it, and its own next hops below.

#include <optional>
#include <string_view>

#include "CliSupport/tunnel/TunnelPrinting.h"
#include "platform/tunnel/SortedTunVia.h"

namespace Rix {

// The JSON lists of the FECs that nested tunnels lead to: "vias" for those with a single via, and
// "resolvedVias" for the others. Text shows the FECs as they come, but an object can have each list
// only once and output is streamed, so for JSON the tunnels are walked once for each list.
class NestedFecLists {
public:
  // Calls `walk(lists)` once or twice; it must write no JSON but through `lists`.
  template <class Walk>
  static void fill(RendererV2& out, Walk walk) {
    NestedFecLists lists(out);
    walk(lists);
    if (!lists.deferred_) return;
    lists.list_.close();
    lists.open(*lists.deferred_);
    walk(lists);
  }

  // Whether this is the walk in which to print a FEC that belongs in the list `name`, which is then
  // open.
  bool enter(std::string_view name);

private:
  explicit NestedFecLists(RendererV2& out) : out_(out) {}
  void open(std::string_view name);

  RendererV2& out_;
  RendererV2::Scope list_;
  std::optional<std::string_view> current_;
  std::optional<std::string_view> deferred_;
};

// A via that enters a further tunnel.
struct NestedTunnel {
  Lanx::IntfId intfId;
  // Null for a tunnel of which only the header is shown.
  Fenwa::Ptr<const Tunnel::CliSupport::SortedTunViaSet> vias;
  Lanx::UnboundedMplsLabelOperation labelStack;
  Srv6::SegmentList segmentList;
  Lanx::IpGenPrefix prefix;
  // Of the header's line, which the caller has begun.
  unsigned indent = 0;
  // How many nested tunnels lie above this one without a FEC between.
  unsigned depth = 0;
};

// Prints the tunnel as an entry of the open JSON list.
void printNestedTunnelVias(const TunnelPrinting& printing, const NestedTunnel& tunnel,
                           const Nesting& nesting);

// The rest of the line of a segment list's or a colored tunnel's via, and the lines of the tunnel
// that it may enter. No segment list is shown, and JSON gets only the FECs below.
void printResolvedTunnelVia(const TunnelPrinting& printing, NestedFecLists& lists,
                            const Tunnel::CliSupport::SortedTunVia& via, unsigned indent,
                            bool ucmpEligible, const Nesting& nesting);

}  // namespace Rix
