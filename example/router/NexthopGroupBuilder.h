#pragma once

// A short way to give a router nexthop groups:
//
//   NexthopGroupBuilder(router, 1, "spines", GroupType::ip)
//       .entry(0, destination("10.0.1.2"), resolved("10.0.1.2", "Ethernet1"))
//       .counter(0, {.counterIndex = 7, .packets = 10, .bytes = 640});

#include <string_view>
#include <vector>

#include "example/router/Router.h"

namespace demo {

using GroupType = Routing::NexthopGroup::NexthopGroupType;
using Routing::Hardware::NexthopGroupVia;
using Routing::NexthopGroup::EntryConfig;

// An entry that pushes `labels`, top first, if there are any.
EntryConfig destination(std::string_view address, const std::vector<U32>& labels = {});
EntryConfig nextLevelGroup(std::string_view name);

// An active via over a routed port whose neighbour is known. `route` may be empty.
NexthopGroupVia resolved(std::string_view nexthop, std::string_view intf,
                         std::string_view route = "");
// An active via into a second-level FEC.
NexthopGroupVia resolved(FecId nextLevel, std::string_view route = "");
NexthopGroupVia inactive(NexthopGroupVia via);

// The four counter tables, published under their paths when they are first asked for.
struct CounterTables {
  explicit CounterTables(const Router& router);

  Routing::NexthopGroup::NexthopGroupEntryToCounterKeyTable& keys;
  FlexCounters::CounterTable& running;
  FlexCounters::CounterTable& snapshot;
  FlexCounters::CounterKeyStatusTable& active;
};

// Configures a group and gives it its id. It stays unprogrammed until it gets a via or its
// adjacency is asked for, and is then programmed in the default VRF.
class NexthopGroupBuilder {
public:
  NexthopGroupBuilder(Router& router, U32 id, std::string_view name, GroupType type);

  Routing::NexthopGroup::NexthopGroupConfigEntry& config() { return *config_; }
  Routing::Hardware::NexthopGroupAdj& adjacency();

  NexthopGroupBuilder& entry(U16 index, const EntryConfig& entry, const NexthopGroupVia& via = {});
  NexthopGroupBuilder& backup(U16 index, const EntryConfig& entry, const NexthopGroupVia& via = {});
  // Gives the entry's via this counter, in use.
  NexthopGroupBuilder& counter(U16 index, const FlexCounters::KytoFlexCounter& counter);

private:
  Router& router_;
  U32 id_;
  Published<Routing::NexthopGroup::NexthopGroupConfigEntry> config_;
};

}  // namespace demo
