#pragma once

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/nexthopgroup/ShownGroup.h"

namespace Rix {

// Writes one group's block, under its id or its name as the helper is keyed: the header, the
// entries, the backup entries and the UDP port.
void printGroup(RendererV2& out, const ShownGroup& group);

}  // namespace Rix
