/*
 * Reads a list of prefixes and builds a router from it. The position of a prefix in the list
 * selects its next-hop set, while a fixed shuffle decides when it is published. Equal input
 * therefore gives an equal table on each run.
 */
#include "example/router/PrefixTable.h"

#include <cerrno>
#include <fstream>
#include <numeric>
#include <random>
#include <stdexcept>
#include <system_error>

namespace demo {
namespace {

constexpr std::size_t nexthopSets = 64;

std::vector<Hop> nexthopSet(Lanx::AddressFamily af, std::size_t set) {
  const std::size_t host = 100 + set;
  std::vector<Hop> hops;
  for (unsigned k = 0; k < 1U << set % 3; ++k) {
    hops.push_back(via(af == Ipv4::af ? fmt::format("198.18.{}.{}", k, host)
                                      : fmt::format("2001:db8:{}::{}", k, host),
                       fmt::format("Ethernet{}", k + 1)));
  }
  return hops;
}

// The numbers below `count`, in the same disorder everywhere, which std::shuffle does not promise.
std::vector<std::size_t> scrambled(std::size_t count) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The default seed and the output sequence of mt19937 are fixed by the standard, so the order
  // repeats on any platform.
  std::mt19937 random;
  for (std::size_t left = count; left > 1; --left)
    std::swap(order[left - 1], order[random() % left]);
  return order;
}

}  // namespace

std::vector<Lanx::IpGenPrefix> readPrefixFile(const std::string& path) {
  std::ifstream lines(path);
  if (!lines) throw std::system_error(errno, std::generic_category(), path);
  std::vector<Lanx::IpGenPrefix> prefixes;
  for (std::string line; std::getline(lines, line);) {
    try {
      // Thrown inside the `try`, so that an empty line is reported with its number too.
      if (line.empty()) Kel::throwParseException(line, "a prefix");
      prefixes.push_back(Lanx::IpGenPrefix(line));
    } catch (const Fenwa::Exception& error) {
      // Each earlier line added exactly one prefix, so with two prefixes read the failing line is
      // 3.
      throw std::runtime_error(fmt::format("line {}: {}", prefixes.size() + 1, error.what()));
    }
  }
  // getline stops in the same way at the end of the file and on a read error; only `bad` tells
  // them apart.
  if (lines.bad()) throw std::runtime_error("cannot read the prefixes");
  return prefixes;
}

Router prefixTableRouter(const std::vector<Lanx::IpGenPrefix>& prefixes) {
  Router router;
  std::map<std::pair<Lanx::AddressFamily, std::size_t>, FecId> fecs;
  // The table is walked in the order of publication, and a real FIB is in hash order, not sorted.
  for (const std::size_t i : scrambled(prefixes.size())) {
    const Lanx::AddressFamily af = prefixes[i].af();
    // The reference is to the map's slot, so the FEC made below is remembered and shared by later
    // prefixes of the same family and set.
    FecId& fec = fecs[{af, i % nexthopSets}];
    if (!fec) fec = router.fec(nexthopSet(af, i % nexthopSets));
    router.route(prefixes[i], ebgp, fec);
  }
  return router;
}

}  // namespace demo
