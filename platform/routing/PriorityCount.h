#pragma once

#include "platform/base/Collections.h"
#include "platform/routing/RouteType.h"

namespace Routing::RouteSummary {

// A number of routes for each priority, all 0 at first.
class PriorityCount {
public:
  U32 counter(RoutePriority priority) const { return Kel::lookup(counter_, priority); }
  void counterInc(RoutePriority priority, U32 amount) { counter_[priority] += amount; }

private:
  // A map, because a published route may carry a priority that has no enumerator.
  Kel::SmallMap<RoutePriority, U32> counter_;
};

}  // namespace Routing::RouteSummary
