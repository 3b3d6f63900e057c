#pragma once

#include "example/Command.h"

namespace demo {

// The route tables and the host-route tables of both families.
std::vector<Command> routeCommands();

}  // namespace demo
