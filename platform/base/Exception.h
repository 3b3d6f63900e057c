#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace Fenwa {

// The base of everything the platform raises.
struct Exception : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value lies outside what its type can hold.
struct RangeException : Exception {
  using Exception::Exception;
};

// A text is not a form of the type asked for.
struct ParseException : Exception {
  using Exception::Exception;
};

// An entity that an operation cannot do without is absent.
struct NullArgumentException : Exception {
  using Exception::Exception;
};

// A member of a collection was asked for again with other constructor attributes.
struct ReinstantiationException : Exception {
  using Exception::Exception;
};

// A read of a shared-memory table met a record that its writer left inconsistent.
struct CorruptionDetectedException : Exception {
  using Exception::Exception;
};

}  // namespace Fenwa

namespace Kel {

// `kind` completes "is not ...", as in "an IPv4 address".
[[noreturn]] void throwParseException(std::string_view text, std::string_view kind);
[[noreturn]] void throwMutatorArgNullPointerException(std::string_view argument);
[[noreturn]] void throwReinstantiationException(std::string_view type, std::string_view attribute);

namespace PodArrayImpl {
// The array range error: `size` elements, or that index, do not fit an array of `bound`.
[[noreturn]] void throwRangeException(std::size_t bound, std::size_t size);
}  // namespace PodArrayImpl

inline void checkArrayBound(std::size_t bound, std::size_t size) {
  if (size > bound) PodArrayImpl::throwRangeException(bound, size);
}

inline void checkMaxLength(std::size_t maxLength, std::string_view text) {
  if (text.size() > maxLength)
    throw Fenwa::RangeException("Kel::String::bytes > maxLength() not allowed");
}

// What `pointer` points at; raises the null-argument error, naming `argument`, if nothing.
template <class Pointer>
auto& required(const Pointer& pointer, std::string_view argument) {
  if (!pointer) throwMutatorArgNullPointerException(argument);
  return *pointer;
}

}  // namespace Kel
