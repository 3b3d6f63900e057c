#pragma once

// The next hops of a FEC whose display maps are filled: one line and one JSON object each, with the
// FECs and tunnels that they lead into below them.

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/TunnelPrinting.h"

namespace Rix {

// A table has one layout. An IPv4 table takes the IPv6 one as soon as it has an IPv6 next hop.
enum class Layout : U8 { ipv4, ipv6 };

// What the via lines of one table share. It also prints the FECs that the tunnel printers come
// upon.
class ViaPrinter final : public NestedFecPrinter {
public:
  ViaPrinter(RouteSorterCommon& sorter, RendererV2& out) : printing_{sorter, out, *this} {}
  ViaPrinter(const ViaPrinter&) = delete;
  ViaPrinter& operator=(const ViaPrinter&) = delete;

  const TunnelPrinting& printing() const { return printing_; }

  // Gathered once for all the vias that refer to the policy's FEC.
  const PolicyInfoSet& policiesOf(const CachedFec& policyFec);

  void printVias(const NestedFec& nested) override;

private:
  const TunnelPrinting printing_;
  Kel::OrderedMap<FecId, PolicyInfoSet> policies_;  // printing one may add another
};

// The surroundings of a list of vias.
struct ViaContext {
  ViaPrinter& printer;
  Layout layout = Layout::ipv4;
  const Lanx::IpGenPrefix& prefix;
  // A via that leaves by another VRF than this one names it.
  VrfId vrfId;
  // Whether the FEC is shown by its nexthop-group records.
  bool nexthopGroup = false;
  // What a via below the route's own FEC shows when it has no interface of its own; null for none.
  const Fenwa::String* routeIntf = nullptr;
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

}  // namespace Rix
