#pragma once

#include <vector>

#include "example/commands/Command.h"

namespace demo {

// The configured static routes, and the checks that precede a change of configuration.
std::vector<Command> staticRouteCommands();

}  // namespace demo
