#pragma once

#include "platform/base/Trace.h"

namespace Rix {

// The library's one trace category, "Rix::CliSupport".
const Kel::TraceHandle& _defaultTraceHandle();

// Writes a record that names the calling source, line and operation, if `level` is enabled. The
// arguments are evaluated either way, so pass values as they are and let the format convert them.
template <unsigned level, class... Args>
void trace(Kel::TraceFormat<Args...> format, const Args&... args) {
  _defaultTraceHandle().trace<Args...>(level, format, args...);
}

}  // namespace Rix
