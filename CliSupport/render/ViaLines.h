#pragma once

// The next hops of a FEC whose display maps are filled: one line and one JSON object each, with the
// FECs and tunnels that they lead into below them.

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/TunnelPrinting.h"

namespace Rix {

// A table has one layout. An IPv4 table takes the IPv6 one as soon as it has an IPv6 next hop.
enum class Layout : U8 { ipv4, ipv6 };

// The surroundings of a list of vias.
struct ViaContext {
  const TunnelPrinting& printing;
  Layout layout = Layout::ipv4;
  const Lanx::IpGenPrefix& prefix;
  // A via that leaves by another VRF than this one names it.
  VrfId vrfId;
  // Whether the FEC is shown by its nexthop-group records.
  bool nexthopGroup = false;
  bool showVxlanLocalIntf = false;
  // Where the lines of depth 0 start, and how many levels further right these stand.
  unsigned indent = 0;
  unsigned depth = 0;
  // Within the FEC whose vias these are.
  const Nesting& nesting;
};

// The list "vias" of a route. Returns whether any of them is directly connected.
bool printVias(const CachedFec& fec, const ViaContext& context);

// The same without the vias that the route's SR-TE policies stand for, always in the IPv4 layout.
void printNonSrTeVias(const CachedFec& fec, ViaContext context);
bool hasNonSrTeVias(const CachedFec& fec);

// Lets the tunnel printers print a FEC that they come upon.
class NestedViaPrinter final : public NestedFecPrinter {
public:
  NestedViaPrinter(RouteSorterCommon& sorter, RendererV2& out) : printing_{sorter, out, *this} {}
  NestedViaPrinter(const NestedViaPrinter&) = delete;
  NestedViaPrinter& operator=(const NestedViaPrinter&) = delete;

  const TunnelPrinting& printing() const { return printing_; }

  void printVias(const NestedFec& nested) override;

private:
  const TunnelPrinting printing_;
};

}  // namespace Rix
