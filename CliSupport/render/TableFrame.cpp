/*
 * Writes the text around a table of routes: warnings and JSON flags about the routing state above
 * it, an empty line and optional timings below. It keeps no state; the caller works out the
 * programming flags and notes when printing began.
 */
#include "CliSupport/render/TableFrame.h"

#include "platform/base/Clock.h"

namespace Rix {
namespace {

constexpr std::string_view separator = "======================================================\n";
constexpr std::string_view hardwareWarning =
    "WARNING: Some of the routes are not programmed in     \n"
    "hardware, and they are marked with '*'.               \n";
constexpr std::string_view kernelWarning =
    "WARNING: Some of the routes are not programmed in     \n"
    "kernel, and they are marked with '%'.                 \n";

}  // namespace

void printRoutingState(const RouteSorterCommon& sorter, RendererV2& out, Programmed programmed) {
  // The kernel warning alone gets no separators.
  if (!programmed.inHardware) out.addFrills("{}{}", separator, hardwareWarning);
  if (!programmed.inKernel) out.addFrills("{}", kernelWarning);
  // With both flags false, the kernel warning follows the hardware one inside a single pair of
  // separators.
  if (!programmed.inHardware) out.addFrills("{}", separator);

  // A missing routing configuration counts as disabled.
  const bool routingDisabled = !sorter.routingConfig() || !sorter.routingConfig()->routingEnabled;
  out.addJson(attr("routingDisabled", routingDisabled),
              attr("allRoutesProgrammedHardware", programmed.inHardware));
}

void printFooter(const RouteSorterCommon& sorter, RendererV2& out, double printingStart) {
  out.addFrills("\n");
  const double commandStart = sorter.quantify();
  // Zero means that no timing was asked for; the empty line is already out.
  if (commandStart == 0.0) return;
  // Both figures count from the start of the command, so the first includes the second.
  out.addFrills("Time taken for the routes to be printed: {:f} seconds.\n",
                Kel::System::currentTime() - commandStart);
  // For a command started at 100.0, printing begun at 100.4 and now 101.0, the lines show 1.0 and
  // 0.4.
  out.addFrills("Time taken to create the routeSorter: {:f} seconds.\n",
                printingStart - commandStart);
}

}  // namespace Rix
