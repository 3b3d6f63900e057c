// The route table from top to bottom.

#include "CliSupport/core/Trace.h"
#include "CliSupport/render/DefaultRoute.h"
#include "CliSupport/render/EntryCount.h"
#include "CliSupport/render/HostRouteTable.h"
#include "CliSupport/render/RoutePrinter.h"
#include "CliSupport/render/TableFrame.h"
#include "platform/base/Clock.h"
#include "platform/base/Trasko.h"

namespace Rix {
namespace {

void printEntryLine(Route6Sorter& sorter, RendererV2& out) {
  const Lanx::Ip6Prefix& asked = sorter.prefix();
  if (!asked.isNullPrefix()) {
    out.addFrills("Routing entry for {}\n",
                  sorter.originalMask() ? asked.stringValue() : asked.address().stringValue());
    return;
  }
  // The CLI reads the corrected count afterwards, whichever the format.
  const U32 shown = static_cast<U32>(sorter.acceptedRouteCount()) - getFilteredRoutesCount(sorter);
  // With 10 accepted and 3 filtered routes, both the CLI and the line below get 7. A query for one
  // prefix returns earlier and leaves the count alone.
  sorter.printCountIs(static_cast<S32>(shown));
  out.addFrills("Displaying {} of {} IPv6 routing table entries\n", shown, tableSize(sorter));
}

template <class Family>
void printHeader(BasicRouteSorter<Family>& sorter, RendererV2& out) {
  // The entry line takes a Route6Sorter, so for IPv4 the call must be discarded at compile time.
  if constexpr (!Family::isIpv4) printEntryLine(sorter, out);
  const Programmed programmed{.inHardware = allProgrammedInHardware(sorter),
                              .inKernel = !kernelUnprogrammedRoutes(sorter)};
  printRoutingState(sorter, out, programmed);
  out.addJson(attr("allRoutesProgrammedKernel", programmed.inKernel));
  out.addFrills("{}\n", sorter.legend());
}

template <class Family>
void formatOutput(BasicRouteSorter<Family>& sorter, RendererV2& out) {
  // Taken before the header, so that the header's checks do not count as time spent creating the
  // sorter.
  const double start = Kel::System::currentTime();
  printHeader(sorter, out);

  RoutePrinter<Family> printer(sorter, out);
  // The default route and the loop share one printer, so what it remembers carries over. The
  // returned scope must stay open across the loop.
  RendererV2::Scope routes = printDefaultRoute(sorter, out, printer);
  out.ioflush();
  for (const auto& [prefix, route] : sorter.sortedRoute()) {
    printer.printRoute(route);
    out.flushIfFilling();
  }
  // Without this the scope would last until the function returns, after the footer.
  routes.close();

  printFooter(sorter, out, start);
}

}  // namespace

template <class Family>
bool BasicRouteSorter<Family>::printRoutes(U32 fd, U32 fmt, bool printVrf) {
  trace<8>("bool {}::printRoutes(U32, U32, bool)", typeName);
  const bool completed = renderCommand(fd, fmt, [&](RendererV2& out) {
    if (printVrf) out.addFrills("\nVRF: {}\n", vrfName());
    if (host()) {
      Trasko::record("Entering formatHostRouteOutput()");
      formatHostRouteOutput(*this, out);
    } else {
      Trasko::record("Entering formatOutput()");
      formatOutput(*this, out);
    }
  });
  // The reset does not hide the interruption: the caller still gets false.
  if (!completed) cliprint::resetInterrupted();
  return completed;
}

// The template's body is visible only here, so a further address family needs its own
// instantiation.
template bool RouteSorter::printRoutes(U32, U32, bool);
template bool Route6Sorter::printRoutes(U32, U32, bool);

}  // namespace Rix
