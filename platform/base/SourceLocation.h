#pragma once

namespace Fenwa {

// As a default argument, `SourceLocation::current()` is the place of the call.
struct SourceLocation {
  const char* file;
  int line;
  const char* function;

  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          int line = __builtin_LINE(),
                                          const char* function = __builtin_FUNCTION()) {
    return {file, line, function};
  }
};

}  // namespace Fenwa
