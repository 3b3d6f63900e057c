/*
 * Formats the messages of the shared throw helpers, each of which ends in its own exception type.
 */
#include "platform/base/Exception.h"

#include <fmt/format.h>

namespace Kel {

void throwParseException(std::string_view text, std::string_view kind) {
  // The {:?} form quotes and escapes the text, so control characters in it stay visible.
  throw Fenwa::ParseException(fmt::format("{:?} is not {}", text, kind));
}

void throwMutatorArgNullPointerException(std::string_view argument) {
  throw Fenwa::NullArgumentException(fmt::format("{} must not be null", argument));
}

void throwReinstantiationException(std::string_view type, std::string_view attribute) {
  throw Fenwa::ReinstantiationException(
      fmt::format("{} cannot be instantiated again with another {}", type, attribute));
}

void PodArrayImpl::throwRangeException(std::size_t bound, std::size_t size) {
  // The bound is the first argument but comes last in the message: (4, 5) reads "5 is out of range
  // for an array of 4".
  throw Fenwa::RangeException(fmt::format("{} is out of range for an array of {}", size, bound));
}

}  // namespace Kel
