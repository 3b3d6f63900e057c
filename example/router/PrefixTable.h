#pragma once

// A router with a large table, made from nothing but a list of prefixes.

#include <string>
#include <vector>

#include "example/router/Router.h"

namespace demo {

// One prefix a line, of either family. A bad line raises an error that names its number.
std::vector<Lanx::IpGenPrefix> readPrefixFile(const std::string& path);

// A default VRF in which prefix i is an eBGP route over next-hop set s = i mod 64. Set s has 1, 2
// or 4 next hops; hop k leaves by Ethernet(k+1) to 198.18.k.N or 2001:db8:k::N, where N is 100 + s.
Router prefixTableRouter(const std::vector<Lanx::IpGenPrefix>& prefixes);

}  // namespace demo
