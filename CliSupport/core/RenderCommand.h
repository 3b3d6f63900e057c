#pragma once

#include <functional>

#include "platform/base/Types.h"
#include "platform/cliprint/Renderer.h"

namespace Rix {

using cliprint::attr;
using cliprint::RendererV2;

// The frame of every rendering operation: runs `print` on a renderer over the CLI's descriptor, in
// format 1 (text) or 2 (JSON), and delivers all of the output. If the user interrupts, it says so
// on standard output and returns false, leaving the interrupt flag set.
bool renderCommand(U32 fd, U32 format, const std::function<void(RendererV2&)>& print);

}  // namespace Rix
