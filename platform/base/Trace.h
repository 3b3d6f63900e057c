#pragma once

#include <atomic>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/base/SourceLocation.h"
#include "platform/base/Text.h"
#include "platform/base/Types.h"

namespace Kel {

struct TraceRecord {
  Fenwa::String category;
  unsigned level = 0;
  Fenwa::String file;
  int line = 0;
  Fenwa::String operation;
  Fenwa::String text;
};

// A format string, checked at compile time, that remembers where it was written.
template <class... Args>
struct BasicTraceFormat {
  // The constructor converts, so that a trace statement is an ordinary call.
  consteval BasicTraceFormat(const char* format,
                             Fenwa::SourceLocation where = Fenwa::SourceLocation::current())
      : format(format), where(where) {}

  fmt::format_string<const Args&...> format;
  Fenwa::SourceLocation where;
};

template <class... Args>
using TraceFormat = BasicTraceFormat<std::type_identity_t<Args>...>;

// One trace category with sixteen levels, all off until a host enables them.
class TraceHandle {
public:
  // `category` must be a string literal.
  explicit TraceHandle(std::string_view category);

  bool enabled(unsigned level) const {
    return (enabledLevels_.load(std::memory_order_relaxed) >> level & 1U) != 0;
  }

  // Formats nothing unless `level` is enabled.
  template <class... Args>
  void trace(unsigned level, TraceFormat<Args...> format, const Args&... args) const {
    if (enabled(level)) emit(level, format.where, format.format, fmt::make_format_args(args...));
  }

private:
  void emit(unsigned level, Fenwa::SourceLocation where, fmt::string_view format,
            fmt::format_args args) const;

  std::string_view category_;
  const std::atomic<U16>& enabledLevels_;
};

// Enables the levels whose bits are set in `mask`, whether or not the category has a handle yet.
void traceLevelsIs(std::string_view category, U16 mask);

// Redirects all records; an empty function sends them to standard error again.
void traceSinkIs(std::function<void(const TraceRecord&)> sink);

}  // namespace Kel
