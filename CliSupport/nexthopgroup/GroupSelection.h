#pragma once

// Which groups a command shows. Each function adds them to the helper's `sortedNhg` and then prints
// all that it holds. The helper's required inputs must be present.

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/nexthopgroup/DisplayHelpers.h"

namespace Rix {

void printNexthopGroupKeyId(NexthopGroupIdHelper& helper, RendererV2& out);
void printNexthopGroupKeyName(NexthopGroupNameHelper& helper, RendererV2& out);

}  // namespace Rix
