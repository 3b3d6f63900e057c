#pragma once

// The commands that are measured. Each is called by name and writes to /dev/null.

#include <vector>

#include "bench/Measure.h"
#include "platform/cliprint/Renderer.h"
#include "platform/net/Prefix.h"

namespace bench {

using Prefixes = std::vector<Lanx::IpGenPrefix>;

// Distinct /24 or /48 prefixes, scattered over the address space.
Prefixes generatePrefixes(Lanx::AddressFamily af, std::size_t count);

// On a table of these prefixes, which are of one family. A table includes building its sorter.
Work printTable(const Prefixes& prefixes, cliprint::OutputFormat format);
Work printLongestMatch(const Prefixes& prefixes);
Work summarise(const Prefixes& prefixes);

// On that many of one thing.
Work printRoutes(std::size_t count);
Work printRoutesWithOwnFecs(std::size_t count);
Work printAttachedHosts(std::size_t count);
Work addStaticRoutes(std::size_t count);
Work saveStaticRoutes(std::size_t count);
Work printStaticRoutes(std::size_t count);
Work printNexthopGroups(std::size_t count);

}  // namespace bench
