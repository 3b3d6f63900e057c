#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace bench {

// One command, ready to run on state that it keeps alive.
using Work = std::function<void()>;

// Registers a benchmark of the work that `prepare` sets up, which is not timed. It reports wall and
// processor time and, if `items` is not 0, the peak memory that one run adds for each item.
void measure(const std::string& name, std::size_t items, std::function<Work()> prepare);

}  // namespace bench
