/*
 * Gives the sorter tests a router to fill and short ways to read the result as text. A test sets
 * up the router's tables, then builds a sorter from them with a query; prefixesOf and viasOf turn
 * its routes and vias into strings for comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "CliSupport/core/RouteSorter.h"
#include "example/router/RouteQuery.h"
#include "platform/registry/Registry.h"
#include "tests/support/Process.h"

namespace test {

using namespace demo;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

struct SnapshotTest : testing::Test {
  template <class Family = Ipv4>
  Fenwa::Ptr<Rix::BasicRouteSorter<Family>> sorter(const RouteQuery& query = {}) const {
    return makeSorter<Family>(router, query)
        .template as<Fenwa::Ptr<Rix::BasicRouteSorter<Family>>>();
  }

  template <class Sorter>
  static Texts prefixesOf(const Sorter& sorter) {
    Texts prefixes;
    // Keeps the order of sortedRoute, so the tests can check the order of the walk too.
    for (const auto& entry : sorter.sortedRoute()) prefixes.push_back(entry.first.stringValue());
    return prefixes;
  }

  template <class Family = Ipv4>
  Texts shown(const RouteQuery& query = {}) const {
    return prefixesOf(*sorter<Family>(query));
  }

  // Each via as "address interface", then the weight filed under its position.
  static Texts viasOf(const Rix::CachedFec& fec) {
    Texts vias;
    for (const Rix::CachedVia& via : fec.via()) {
      // The size before the push is the position of this via, 0 for the first.
      const std::string& weight = fec.viaWeight(static_cast<U32>(vias.size()));
      EXPECT_EQ(weight, via.viaWeight());
      vias.push_back(fmt::format("{} {}{}{}{}", via.hop(), via.intfId(), weight.empty() ? "" : " *",
                                 weight, via.isBackup() ? " backup" : ""));
    }
    return vias;
  }

  Router router;
};

}  // namespace test
