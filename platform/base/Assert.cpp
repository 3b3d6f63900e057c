/*
 * Prints a failed check's place and text, passing the condition's length because a string_view
 * need not be null-terminated, then aborts.
 */
#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Fenwa {

void assertionFailed(std::string_view condition, SourceLocation where) {
  std::fprintf(stderr, "%s:%d: %s: Assertion `%.*s' failed.\n", where.file, where.line,
               where.function, static_cast<int>(condition.size()), condition.data());
  std::abort();
}

}  // namespace Fenwa
