#include "CliSupport/core/RenderCommand.h"

#include <unistd.h>

namespace Rix {

bool renderCommand(U32 fd, U32 format, const std::function<void(RendererV2&)>& print) {
  try {
    cliprint::CliPrintBuffer buffer(static_cast<int>(fd));
    RendererV2 renderer(static_cast<cliprint::OutputFormat>(format), buffer);
    print(renderer);
    renderer.finish();
    return true;
  } catch (const cliprint::SigIntException& interrupt) {
    // Not through stdio: standard output may be the stalled pipe that the user just gave up on.
    cliprint::CliPrintBuffer(STDOUT_FILENO).append(fmt::format("exiting {}\n", interrupt.what()));
    return false;
  }
}

}  // namespace Rix
