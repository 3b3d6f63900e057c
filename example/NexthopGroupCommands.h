#pragma once

#include <vector>

#include "example/Command.h"

namespace demo {

std::vector<Command> nexthopGroupCommands();

}  // namespace demo
