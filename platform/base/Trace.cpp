/*
 * Sends trace statements to one sink, with a mask of enabled levels for each category. A handle
 * looks up its category's mask once and keeps a reference, so later checks take no lock. An
 * enabled statement reaches `emit`, which builds the record and delivers it under the mutex.
 */
#include "platform/base/Trace.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace Kel {
namespace {

struct Tracing {
  // Recursive because the sink runs with it held: a sink that traces or creates a handle takes it
  // again on the same thread.
  std::recursive_mutex mutex;
  std::map<Fenwa::String, std::atomic<U16>> enabledLevels;
  std::function<void(const TraceRecord&)> sink;
};

// Never destroyed, so that objects may trace while the process exits.
Tracing& tracing() {
  static Tracing& instance = *new Tracing;
  return instance;
}

std::atomic<U16>& enabledLevelsOf(std::string_view category) {
  const std::lock_guard guard(tracing().mutex);
  // The first request for a category inserts a mask of zero. Map elements never move, so the
  // reference stays good as others are added.
  return tracing().enabledLevels[Fenwa::String(category)];
}

Fenwa::String withoutTemplateArguments(std::string_view function) {
  return Fenwa::String(function.substr(0, function.find('<')));
}

void writeToStandardError(const TraceRecord& record) {
  std::fprintf(stderr, "%s %u %s:%d %s: %s\n", record.category.c_str(), record.level,
               record.file.c_str(), record.line, record.operation.c_str(), record.text.c_str());
}

}  // namespace

TraceHandle::TraceHandle(std::string_view category)
    : category_(category), enabledLevels_(enabledLevelsOf(category)) {}

void TraceHandle::emit(unsigned level, Fenwa::SourceLocation where, fmt::string_view format,
                       fmt::format_args args) const {
  const TraceRecord record{.category = Fenwa::String(category_),
                           .level = level,
                           .file = where.file,
                           .line = where.line,
                           .operation = withoutTemplateArguments(where.function),
                           .text = fmt::vformat(format, args)};
  const std::lock_guard guard(tracing().mutex);
  tracing().sink ? tracing().sink(record) : writeToStandardError(record);
}

void traceLevelsIs(std::string_view category, U16 mask) {
  // A mask of 5 enables levels 0 and 2 and turns the others off.
  enabledLevelsOf(category) = mask;
}

void traceSinkIs(std::function<void(const TraceRecord&)> sink) {
  const std::lock_guard guard(tracing().mutex);
  tracing().sink = std::move(sink);
}

}  // namespace Kel
