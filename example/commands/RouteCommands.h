#pragma once

#include "example/commands/Command.h"

namespace demo {

// The route tables and the host-route tables of both families.
std::vector<Command> routeCommands();

}  // namespace demo
