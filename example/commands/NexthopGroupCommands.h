/*
 * Declares the function that supplies the nexthop-group entry of the command list.
 */
#pragma once

#include <vector>

#include "example/commands/Command.h"

namespace demo {

std::vector<Command> nexthopGroupCommands();

}  // namespace demo
