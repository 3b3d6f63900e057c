#pragma once

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/nexthopgroup/ShownGroup.h"

namespace Rix {

enum class EntryRole : U8 { primary, backup };

// Writes the group's entries of one role into the open JSON object, or under a heading: how each is
// configured, and how the hardware resolved it. More than 14 labels raise the range exception.
void printEntries(RendererV2& out, const ShownGroup& group, EntryRole role);

}  // namespace Rix
