#pragma once

// SR-TE policies, each on a new line at `indent` with its segment lists below. `nesting` is that of
// the via, or the route, that leads to them.

#include "CliSupport/tunnel/TunnelPrinting.h"

namespace Rix {

class PolicyInfo;
class PolicyInfoSet;

// The policies of a route or of a via, with their weights and VPN labels. In JSON they are the list
// "srTePolicy" of the open object, even if it is empty.
void printSrTePolicySetModel(const TunnelPrinting& printing, const PolicyInfoSet& policies,
                             unsigned indent, const Nesting& nesting);

// The policies of a tunnel, with their label stacks. In JSON they are entries of the open list.
void printSrTePolicySetViaModel(const TunnelPrinting& printing, const PolicyInfoSet& policies,
                                unsigned indent, const Nesting& nesting);

// One policy's segment-list tunnels and their next hops, in text only.
void printSrTePolicyTunnelModel(const TunnelPrinting& printing, const PolicyInfo& policy,
                                unsigned indent, const Nesting& nesting);

// A new line that names the policy, and the members "endpoint" and "color".
void printPolicyLine(RendererV2& out, const PolicyInfo& policy, unsigned indent);

}  // namespace Rix
