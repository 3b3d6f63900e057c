/*
 * Holds the trace handle, created on first use and then shared.
 */
#include "CliSupport/core/Trace.h"

namespace Rix {

const Kel::TraceHandle& _defaultTraceHandle() {
  static const Kel::TraceHandle handle("Rix::CliSupport");
  return handle;
}

}  // namespace Rix
