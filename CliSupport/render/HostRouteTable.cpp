#include "CliSupport/render/HostRouteTable.h"

#include "CliSupport/render/RixCliPrint.h"
#include "CliSupport/render/TableFrame.h"
#include "CliSupport/render/ViaResolution.h"
#include "platform/base/Clock.h"

namespace Rix {
namespace {

// The two marks and the blanks that come before the prefix.
constexpr unsigned prefixColumn = 4;

// Whether the route's packets go out onto the link even where a via names no next hop.
template <class RouteType>
bool isOnLink(RouteType type) {
  if constexpr (std::same_as<RouteType, Ipv4::RouteType>) {
    if (type == RouteType::directedBcast) return true;
  }
  return isAttached(type);
}

// Of the routes that share a FEC, the first one printed decides `onLink` for all.
void fillHostDisplayData(CachedFec& fec, bool onLink) {
  U16 position = 0;
  for (const CachedVia& via : fec.via()) {
    const bool showsAddress = via.intfId() && !via.hop().isAddrZero();
    const Lanx::IntfId intfId = shownInterface(via);
    fec.nexthopAddrIs(position, showsAddress ? via.hop().stringValue() : "");
    fec.interfaceIs(position, intfId.stringValue());
    if (!via.intfId() || (intfId && !showsAddress && !onLink)) {
      fec.hostToCpuIs(position);
    } else {
      fec.hostToCpuDel(position);
    }
    ++position;
  }
  fec.numEntriesIs(position);
}

// One line's worth of a host route; what is empty is left out.
struct HostVia {
  std::string_view nexthop;
  bool toCpu = false;
  std::string_view interface;
};

void printHostVia(RendererV2& out, const HostVia& via) {
  const auto entry = out.startJsonListEntry();
  if (!via.nexthop.empty()) out.addAttributes(" via {}", attr("nexthopAddr", via.nexthop));
  out.addAttributes("{}", attr("toCpu", via.toCpu).shownAs(via.toCpu ? " to cpu" : ""));
  if (!via.interface.empty()) out.addAttributes(" on {}", attr("interface", via.interface));
}

bool leadsToHostItself(const CachedFec& fec, const Lanx::IpGenAddr& host) {
  if (fec.via().size() != 1) return false;
  const CachedVia& via = *fec.via().begin();
  return via.hop() == host && via.intfId() && !host.isAddrZero();
}

void printHostVias(RendererV2& out, const CachedFec& fec, const Lanx::IpGenAddr& host) {
  if (leadsToHostItself(fec, host))
    return printHostVia(out, {.interface = fec.via().begin()->intfId().stringValue()});

  const auto count = static_cast<U16>(fec.via().size());
  for (U16 position = 0; position < count; ++position) {
    // Further vias start under the slash of the prefix.
    if (position != 0) {
      const auto length = Kel::withText(host, [](std::string_view text) { return text.size(); });
      out.newLine(prefixColumn + static_cast<unsigned>(length));
    }
    printHostVia(out, {.nexthop = fec.nexthopAddr(position),
                       .toCpu = fec.hostToCpuHas(position),
                       .interface = fec.interface(position)});
  }
}

template <class Family>
void printHostRoute(BasicRouteSorter<Family>& sorter, RendererV2& out,
                    const typename Family::Route& route) {
  const bool onLink = isOnLink(route.routeType);
  CachedFec* fec = sorter.fec(route.fecId).get();
  if (fec && fec->numEntries() == 0) fillHostDisplayData(*fec, onLink);

  const auto entry = out.startDictEntry(route.prefix);
  out.addAttributes("{}{}  ",
                    cliprint::HardwareProgrammedAttrInfo(sorter.isHardwareProgrammed(route.prefix)),
                    cliprint::HostRouteTypeAttrInfo(route.routeType));
  out.addFrills("{}", route.prefix);

  const auto vias = out.startList("vias");
  if (isReceive(route.routeType) && !onLink) {
    printHostVia(out, {.toCpu = true});
  } else if (fec) {
    printHostVias(out, *fec, route.prefix.address());
  }
  out.addFrills("\n");
}

}  // namespace

template <class Family>
void formatHostRouteOutput(BasicRouteSorter<Family>& sorter, RendererV2& out) {
  const double start = Kel::System::currentTime();
  printRoutingState(sorter, out, {.inHardware = allProgrammedInHardware(sorter)});
  out.addFrills("{}\n", sorter.hostLegend());
  out.ioflush();

  RendererV2::Scope routes = out.startJsonDict("routes");
  for (const auto& [prefix, route] : sorter.sortedRoute()) {
    printHostRoute(sorter, out, route);
    out.flushIfFilling();
  }
  routes.close();

  printFooter(sorter, out, start);
}

template void formatHostRouteOutput(RouteSorter&, RendererV2&);
template void formatHostRouteOutput(Route6Sorter&, RendererV2&);

}  // namespace Rix
