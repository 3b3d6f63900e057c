#pragma once

#include <string_view>

#include "platform/base/SourceLocation.h"

namespace Fenwa {

// Reports a broken invariant on standard error and aborts, in every build type. This is for
// mistakes in code only: what an operator or another agent can cause raises an exception.
[[noreturn]] void assertionFailed(std::string_view condition,
                                  SourceLocation where = SourceLocation::current());

inline void assertThat(bool holds, std::string_view condition,
                       SourceLocation where = SourceLocation::current()) {
  if (!holds) assertionFailed(condition, where);
}

}  // namespace Fenwa
