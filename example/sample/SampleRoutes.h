#pragma once

#include "example/router/Router.h"

namespace demo {

// A route of each ordinary kind, in both families, over the sample's interfaces.
void addSampleRoutes(Router& router);

}  // namespace demo
