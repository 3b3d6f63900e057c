#pragma once

// What the tunnel, policy and CBF printers need from the route table that calls them.

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/tunnel/Nesting.h"
#include "platform/net/Prefix.h"

namespace Rix {

class CachedFec;
class RouteSorterCommon;

// How much further right each level of vias stands.
inline constexpr unsigned indentPerLevel = 3;

// A FEC that a via of a nested tunnel leads to.
struct NestedFec {
  CachedFec& fec;
  Lanx::IpGenPrefix prefix;
  // Its vias stand at `indent + indentPerLevel * depth`. The depth is at least 1, and serves the
  // layout only: `nesting` says where printing stops.
  unsigned indent;
  unsigned depth;
  // The state for its vias: already one deeper, and within this FEC, which may be expanded.
  const Nesting& nesting;
};

// The route table's via printer, as far as a tunnel needs it.
class NestedFecPrinter {
public:
  // Fills the display maps if need be, and prints the vias in the IPv4 layout, for no VRF and
  // without VXLAN local interfaces. In JSON they are entries of a list that the caller opens and
  // closes, since several FECs may share it.
  virtual void printVias(const NestedFec& nested) = 0;

protected:
  ~NestedFecPrinter() = default;
};

// Stays the same throughout one table.
struct TunnelPrinting {
  RouteSorterCommon& sorter;
  RendererV2& out;
  NestedFecPrinter& fecPrinter;
};

}  // namespace Rix
