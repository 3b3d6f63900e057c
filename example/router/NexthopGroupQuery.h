#pragma once

// Constructs, by name, the objects behind the nexthop-group commands; each has `render(fd, fmt)`.

#include <optional>
#include <string>

#include "example/router/Router.h"

namespace demo {

// The arguments of one display of groups.
struct NexthopGroupQuery {
  std::optional<U32> id;  // shows by id, 0 being all groups
  std::string name;       // empty for all groups
  bool onlyUnprogrammed = false;
};

// It shows counters if the hardware supports them.
Fenwa::Value makeNexthopGroupDisplay(const Router& router, const NexthopGroupQuery& query = {});
Fenwa::Value makeNexthopGroupSummary(const Router& router);
Fenwa::Value makeNexthopGroupMapping(const Router& router);

// Mounted and enabled.
Fenwa::Value makeNexthopGroupCounters(const Router& router);

}  // namespace demo
