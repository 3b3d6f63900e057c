#pragma once

#include "example/router/Router.h"

namespace demo {

// Groups 1 ("spines") to 7, and hardware that has counters and hierarchical FECs for them.
void addSampleNexthopGroups(Router& router);

}  // namespace demo
