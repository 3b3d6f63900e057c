#include "CliSupport/staticroute/RouteCommand.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "CliSupport/staticroute/RouteConfigText.h"

namespace Rix {
namespace {

using Routing::Route;
using Routing::RouteType;
using Routing::Via;

// What a command's texts stand for, once everything that can fail has been done.
struct CheckedCommand {
  Routing::RouteKey key;
  L3::VrfName leakToVrf;
  Via via;  // of a forward route
};

// The vias of `route` whose `hop` equals that of `via`. They are neighbours in the via order.
std::vector<Via> viasWithSameHop(const Route& route, const Via& via) {
  auto entry = route.via.lower_bound(via);
  while (entry != route.via.begin() && std::prev(entry)->first.hop == via.hop) --entry;
  std::vector<Via> vias;
  for (; entry != route.via.end() && entry->first.hop == via.hop; ++entry)
    vias.push_back(entry->first);
  return vias;
}

// Source VTEP validation and the BFD local address are options of a next hop: a command that
// changes them restates the via, and does not add one.
bool isSameNexthop(Via via, const Via& other) {
  via.vtepSipValidation = other.vtepSipValidation;
  via.localAddr = other.localAddr;
  return via == other;
}

Routing::RouteKey parseKey(const RouteCommand& command) {
  const Lanx::IpGenPrefix prefix(command.prefix);
  if (!prefix) Kel::throwParseException(command.prefix, "a prefix");
  if (!std::in_range<Routing::RoutePreference>(command.preference)) {
    throw Fenwa::RangeException(
        fmt::format("{} is out of range for a route preference", command.preference));
  }
  return {prefix, static_cast<Routing::RoutePreference>(command.preference)};
}

void checkName(std::string_view name) {
  if (std::ranges::any_of(name, isControlCharacter))
    throw RouteRefusal("Names must not contain control characters");
}

// A VRF name is judged as it is read, so that a fault in what the command reads later does not
// come first.
L3::VrfName vrfNameOf(std::string_view text) {
  L3::VrfName name(text);
  checkName(text);
  return name;
}

void parseVxlanFields(const RouteCommand& command, Via& via) {
  // Both messages end in a blank.
  if (!command.vni || command.routerMac.empty())
    throw RouteRefusal("Static EVPN routes must specify VNI and router-mac-address ");
  via.routerMac = Lanx::EthAddr(command.routerMac);
  if (!via.routerMac) throw RouteRefusal("Only non zero router-mac-address can be configured ");
  via.vtepAddr = Lanx::IpGenAddr(command.vtepAddr);
  via.vxlanIntf = command.vxlanIntf;
  via.vni = Vxlan::VniExtOrNone(*command.vni);
  via.vtepSipValidation = command.vtepSipValidation;
}

Via parseVia(const RouteCommand& command) {
  Via via{.hop = Lanx::IpGenAddr(command.hop),
          .intfId = Lanx::IntfId(command.intfName),
          .autoDiscoverNeighbor = command.autoDiscoverNeighbor};
  if (command.egressVrf != command.vrfName) via.egressVrf = vrfNameOf(command.egressVrf);
  if (command.label) via.mplsLabel = Lanx::MplsLabel(*command.label);
  if (!command.vtepAddr.empty()) parseVxlanFields(command, via);
  return via;
}

void checkSameKind(const RouteCommand& command, const Route& route) {
  if (route.routeType == command.routeType) return;
  const auto involves = [&](RouteType type) {
    return route.routeType == type || command.routeType == type;
  };
  if (!involves(RouteType::nexthopGroup)) {
    if (involves(RouteType::drop)) throw RouteRefusal("Cannot ECMP to Null0 interface.");
    if (involves(RouteType::routeCacheConnected)) throw RouteRefusal("Cannot ECMP to Route Cache.");
  }
  throw RouteRefusal(fmt::format(
      "Route {} already exists, cannot ECMP with nexthop group and non-nexthop group routes",
      command.prefix));
}

void checkViaLimit(const Route& route, const Via& via, U32 limit) {
  if (limit == 0 || route.via.size() < limit) return;
  const auto isRestated = [&](const Via& held) { return isSameNexthop(held, via); };
  if (std::ranges::any_of(viasWithSameHop(route, via), isRestated)) return;
  throw RouteRefusal(
      fmt::format("A maximum of {} routes are allowed with the same prefix and preference", limit));
}

CheckedCommand check(const RouteCommand& command, const Routing::RouteList& list,
                     const Routing::Hardware::Status* hardware) {
  CheckedCommand checked{.key = parseKey(command)};
  const Route* existing = Kel::lookup(list.route, checked.key).get();
  if (existing) checkSameKind(command, *existing);
  checked.leakToVrf = vrfNameOf(command.leakToVrf);
  if (command.routeType == RouteType::forward) {
    checked.via = parseVia(command);
    const U32 limit = Kel::required(hardware, "routingHardwareStatus").maxEcmp;
    if (existing) checkViaLimit(*existing, checked.via, limit);
    // The limit is judged first: a route that is full refuses a new via whatever its local address.
    if (command.bfdTracked && !command.localAddr.empty())
      checked.via.localAddr = Lanx::IpGenAddr(command.localAddr);
  }
  // No other step can fail after these names are stored, and a route of some kinds uses none.
  for (const std::string_view name :
       {command.nextHopName, command.nexthopGroupName, command.vrfName, command.egressVrf})
    checkName(name);
  return checked;
}

void removeVia(Route& route, const Via& via) {
  route.via.erase(via);
  route.viaNextHopName.erase(via);
  route.viaResRibProfileConfig.erase(via);
  route.bfdTracked.erase(via);
}

// A via replaces its earlier self, and one that BFD tracks is the only via to its address.
void removeDisplacedVias(Route& route, const Via& via, bool bfdTracked) {
  for (const Via& held : viasWithSameHop(route, via)) {
    const bool bfdConflict = via.hasHop() && (bfdTracked || route.bfdTracked.contains(held));
    if (bfdConflict || isSameNexthop(held, via)) removeVia(route, held);
  }
  if (via.hasHop())
    std::erase_if(route.bfdTracked, [&](const Via& stale) { return stale.hop == via.hop; });
}

void storeVia(const RouteCommand& command, const Via& via, Route& route) {
  removeDisplacedVias(route, via, command.bfdTracked);
  // A via that left with its interface may have left entries behind.
  removeVia(route, via);

  route.via[via] = command.cost;
  route.viaNextHopName[via] = command.nextHopName;
  if (command.resolutionProfile) route.viaResRibProfileConfig[via] = command.resolutionProfile;
  if (command.bfdTracked) route.bfdTracked.insert(via);
  if (via.isEvpn()) route.ribBypass = command.ribBypass;
}

void store(const RouteCommand& command, const CheckedCommand& checked, Route& route) {
  route.tag = command.tag;
  route.leakToVrf = checked.leakToVrf;
  route.routeAttributes = command.routeAttributes == Routing::RouteAttributes()
                              ? std::nullopt
                              : std::optional(command.routeAttributes);
  switch (command.routeType) {
    case RouteType::forward:
      storeVia(command, checked.via, route);
      break;
    case RouteType::drop:
      route.dropNextHopName = command.nextHopName;
      break;
    case RouteType::nexthopGroup:
    case RouteType::l2nexthopgroup:
      route.nexthopGroupName = command.nexthopGroupName;
      route.nexthopGroupMetric = command.cost.metric;
      route.nexthopGroupWeight = command.cost.weight;
      break;
    case RouteType::routeCacheConnected:
      break;
  }
}

}  // namespace

void applyRouteCommand(const RouteCommand& command, Routing::RouteList& list,
                       const Routing::Hardware::Status* hardware) {
  const CheckedCommand checked = check(command, list, hardware);
  Fenwa::Ptr<Route> route = Kel::lookup(list.route, checked.key);
  if (!route) route = list.routeIs(checked.key, command.routeType);
  store(command, checked, *route);
}

}  // namespace Rix
