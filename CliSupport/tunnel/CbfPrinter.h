#pragma once

#include "CliSupport/tunnel/TunnelPrinting.h"

namespace Rix {

class CbfOverrideInfo;

// A route's overrides, each on new lines from `indent`, and in JSON the list "cbfVias" of the open
// object. Nothing for a route without overrides.
void checkAndPrintCbfInfo(const TunnelPrinting& printing, const CbfOverrideInfo& overrides,
                          unsigned indent);

}  // namespace Rix
