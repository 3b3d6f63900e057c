#pragma once

#include <cstddef>
#include <variant>

#include "platform/net/FecId.h"
#include "platform/net/TunnelId.h"
#include "platform/tunnel/SortedTunVia.h"

namespace Rix {

// Resolution and printing go at most this deep into FECs and tunnels that lead into one another.
using Tunnel::CliSupport::maxNestingDepth;

// Where a via stands among the FECs and tunnels of one route: how deep, and within which of them.
// One such state runs through all via printers, so a loop ends whatever it passes through.
//
//   if (!nesting.mayExpand(fecId, viaCount)) return;
//   const Nesting inner = nesting.within(fecId).deeper();
//
// The chain lives on the stack: a state refers to the one it was made `within`.
class Nesting {
public:
  using Link = std::variant<Kyto::Fib::FecId, Tunnel::TunnelTable::TunnelId>;

  // A route starts from the default state, within its own FEC.
  Nesting() = default;

  // The same depth, with `link` at the end of the chain.
  Nesting within(Link link) const& { return {this, link, depth_}; }
  Nesting within(Link link) const&& = delete;

  Nesting deeper() const { return {outer_, link_, depth_ + 1}; }

  // Nothing is printed at this depth.
  bool atLimit() const { return depth_ >= maxNestingDepth; }

  // Whether to print the vias of a FEC or tunnel. One that is on the chain already is expanded
  // again only if that cannot multiply the output: a plain loop goes on down to the depth limit.
  bool mayExpand(Link link, std::size_t viaCount) const { return viaCount <= 1 || !contains(link); }

private:
  Nesting(const Nesting* outer, Link link, unsigned depth)
      : outer_(outer), link_(link), depth_(depth) {}

  bool contains(Link link) const {
    for (const Nesting* state = this; state->outer_; state = state->outer_) {
      if (state->link_ == link) return true;
    }
    return false;
  }

  const Nesting* outer_ = nullptr;
  Link link_;
  unsigned depth_ = 0;
};

}  // namespace Rix
