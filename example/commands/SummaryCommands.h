#pragma once

#include <vector>

#include "example/commands/Command.h"

namespace demo {

// The route summaries and the FEC summary.
std::vector<Command> summaryCommands();

}  // namespace demo
