/*
 * Implements the in-memory router whose tables the commands read. VRFs come first, since
 * interfaces, routes and hosts look theirs up by name and need it to exist. Hops are small values
 * that `fec` collects into a forwarding record, and a route refers to that record by its FEC id.
 * The `route` overload that takes hops does both steps, while the others expect an id made
 * earlier. Route publication for both families ends in one template, which also records routes
 * missing from hardware or the kernel.
 */
#include "example/router/Router.h"

#include <cerrno>

#include "platform/registry/Registry.h"
#include "platform/routing/FecIdHelper.h"

namespace demo {
namespace {

bool isIpv6(std::string_view text) {
  return text.find(':') != text.npos;
}

// The IPv4 route type stands for the origin in both families, so an IPv6 prefix is switched on it
// as well. Only OSPF needs the prefix, to tell `ospf3` from `ospf`.
Routing::Rib::RoutingProtocol protocolOf(const Origin& origin, std::string_view prefix) {
  using Protocol = Routing::Rib::RoutingProtocol;
  using Type = Ipv4::RouteType;
  switch (origin.ipv4Type) {
    case Type::receive:
    case Type::connected:
      return Protocol::connected;
    case Type::staticConfig:
    case Type::drop:
    case Type::nexthopGroup:
      return Protocol::staticConfig;
    case Type::ospfIntraArea:
      return isIpv6(prefix) ? Protocol::ospf3 : Protocol::ospf;
    case Type::isisLevel2:
      return Protocol::isis;
    case Type::ibgp:
    case Type::ebgp:
      return Protocol::bgp;
    default:
      return Protocol::unknown;
  }
}

template <class Family>
void publishRoute(const Router& router, const Lanx::IpGenPrefix& genericPrefix,
                  typename Family::RouteType type, Routing::RoutePreference preference, FecId fecId,
                  const RouteOptions& options) {
  const VrfState& vrf = router.vrf(options.vrf);
  // The conversion needs a prefix of the template's own family, which `Router::route` ensures by
  // testing `af` first.
  const auto prefix = genericPrefix.as<typename Family::Prefix>();
  vrf.of<Family>().fib->route.set({.prefix = prefix,
                                   .routeType = type,
                                   .preference = preference,
                                   .priority = options.priority,
                                   .metric = options.metric,
                                   .srcVrfId = options.leakedFrom,
                                   .fecId = fecId});
  // A route missing from hardware still stays in the FIB. It is listed by VRF and prefix as well,
  // and the VRF's count is read and written back one higher, so list and count must change
  // together.
  if (!options.inHardware) {
    auto& unprogrammed = *router.of<Family>().unprogrammedRoutes;
    unprogrammed.route.set({vrf.id, prefix}, {});
    unprogrammed.countByVrf.set(vrf.id, {unprogrammed.countByVrf.lookup(vrf.id).count + 1});
  }
  // The kernel table stores an error number for each route, here always ENOMEM.
  if (!options.inKernel) router.kernelUnprogrammedRoutes->error.set({vrf.id, prefix}, {ENOMEM});
}

}  // namespace

// Like the other modifiers, this changes a copy, so calls can be chained and a hop can be reused
// as the base of several others.
Hop Hop::weight(U32 weight) const {
  Hop hop = *this;
  hop.record.weight = weight;
  return hop;
}

Hop Hop::label(U32 label) const {
  Hop hop = *this;
  hop.record.mplsLabel = Lanx::MplsLabel(label);
  return hop;
}

Hop Hop::action(Kyto::Fib::ForwardingAction action, VrfId vrf) const {
  Hop hop = *this;
  hop.record.forwardingAction = action;
  hop.record.forwardingVrf = vrf;
  return hop;
}

// Keeps the record and sets only the flag. The other modifiers copy the flag along, so `backup`
// may come anywhere in a chain.
Hop Hop::backup() const {
  return {record, true};
}

Hop via(std::string_view address, std::string_view intf) {
  return {{.hop = Lanx::IpGenAddr(address), .intfId = Lanx::IntfId(intf)}};
}

// The second-level FEC is encoded as an interface id, so the hop has no field of its own for it.
Hop via(std::string_view address, FecId nextLevel) {
  return {{.hop = Lanx::IpGenAddr(address), .intfId = FecId::fecIdToHierarchicalIntfId(nextLevel)}};
}

// The tunnel is recorded twice, as an interface id derived from it and as the id itself; both must
// name the same tunnel.
Hop via(std::string_view address, TunnelId tunnel) {
  return {{.hop = Lanx::IpGenAddr(address),
           .intfId = Lanx::DynamicTunnelIntfId::tunnelIdToIntfId(tunnel),
           .tunnelId = tunnel}};
}

// The group supplies the next hops, so the address stays at its default.
Hop viaNexthopGroup(U32 id) {
  return {{.intfId = Lanx::NexthopGroupIntfId::nexthopGroupIdToIntfId(id)}};
}

// As the first VRF, `default` gets id 0.
Router::Router() {
  addVrf("default");
}

VrfState& Router::addVrf(std::string_view name) {
  // The id is the number of VRFs so far, so the one added after `default` gets 1. Give each name
  // once: a repeat would replace the state held under it and take a new id without raising the
  // number.
  const VrfId id(vrfs_.size());
  vrfIdMap->entry.set({.vrfId = id, .name = std::string(name)});
  return vrfs_[std::string(name)] = {{}, L3::VrfName(name), id};
}

// For names that may be unknown, which give null. `vrf` below is for callers that need the VRF to
// exist.
const VrfState* Router::findVrf(std::string_view name) const {
  const auto entry = vrfs_.find(name);
  return entry == vrfs_.end() ? nullptr : &entry->second;
}

const VrfState& Router::vrf(std::string_view name) const {
  return Kel::required(findVrf(name), "the VRF");
}

void Router::interface(std::string_view name, const std::vector<std::string_view>& addresses,
                       std::string_view vrfName) {
  const L3::IntfVrf intfVrf{vrf(vrfName).name, vrf(vrfName).id};
  // Both families get an entry, even for an interface without addresses. The assignment replaces
  // whatever an earlier call stored for the same name.
  Ip::IpIntfStatus& status = ipv4.ipStatus->intf[Lanx::IntfId(name)] = {.vrf = intfVrf};
  Ip6::IntfStatus& status6 = ipv6.ipStatus->intf[Lanx::IntfId(name)] = {.vrf = intfVrf};
  for (const std::string_view address : addresses) {
    if (isIpv6(address)) {
      status6.addr.emplace_back(address);
    } else if (status.activeAddrWithMask == Lanx::IpAddrWithMask()) {
      status.activeAddrWithMask = Lanx::IpAddrWithMask(address);
    } else {
      status.activeSecondaryWithMask.emplace_back(address);
    }
  }

  // Every active address is a configured one.
  const auto& secondaries = status.activeSecondaryWithMask;
  // Built after the loop, when the addresses are complete. The lists are copied by iterator range
  // into the configuration's own containers.
  ipConfig->ipIntfConfig[Lanx::IntfId(name)] = {
      .vrf = intfVrf.name,
      .addrWithMask = status.activeAddrWithMask,
      .secondaryWithMask = {secondaries.begin(), secondaries.end()}};
  ip6Config->intf[Lanx::IntfId(name)] = {.vrf = intfVrf.name,
                                         .addr = {status6.addr.begin(), status6.addr.end()}};
}

void Router::describeInterface(std::string_view name, std::string_view description) {
  allIntfConfig->config[Lanx::IntfId(name)].description = description;
}

FecId Router::newFecId(Kyto::Fib::AdjType type) {
  return {type, ++lastFecIndex_};
}

// `record` is taken by value and filled here, so the caller sets just the id and type.
FecId Router::fec(Kyto::FibGen::Fec record, const std::vector<Hop>& hops) {
  Kyto::FibGen::ViaList& list = record.vias;
  for (const Hop& hop : hops) {
    // Index 0 doubles as `none yet`, so primaries must come first, with at least one of them. Two
    // primaries followed by two backups give index 2, and the second backup leaves it unchanged.
    if (hop.isBackup && list.backupViaIndex == 0)
      list.backupViaIndex = static_cast<U32>(list.via.size());
    list.via.push_back(hop.record);
  }
  forwardingStatus->fec.set(record);
  return record.fecId;
}

void Router::route(const Lanx::IpGenPrefix& prefix, const Origin& origin, FecId fecId,
                   const RouteOptions& options) {
  if (prefix.af() == Ipv4::af) {
    publishRoute<Ipv4>(*this, prefix, origin.ipv4Type, origin.preference, fecId, options);
  } else {
    publishRoute<Ipv6>(*this, prefix, origin.ipv6Type, origin.preference, fecId, options);
  }
}

void Router::route(std::string_view prefix, const Origin& origin, FecId fecId,
                   const RouteOptions& options) {
  route(Lanx::IpGenPrefix(prefix), origin, fecId, options);
}

FecId Router::route(std::string_view prefix, const Origin& origin, const std::vector<Hop>& hops,
                    const RouteOptions& options) {
  using Kyto::FibGen::FecType;
  // The protocol is made part of the FEC id, so the id must be final before the FEC and the route
  // are published under it.
  const FecId fecId =
      Routing::Rib::FecIdHelper::withProtocol(newFecId(), protocolOf(origin, prefix));
  // Compares IPv4 types for both families, as protocolOf does.
  const bool drops = origin.ipv4Type == dropRoute.ipv4Type;
  // The FEC is published before the route, so the route never refers to an id that has no record.
  fec({.fecId = fecId, .fecType = drops ? FecType::drop : FecType::forward}, hops);
  route(prefix, origin, fecId, options);
  return fecId;
}

void Router::attachedHost(std::string_view address, std::string_view intf,
                          std::string_view vrfName) {
  // The address text picks the family's table; the two tables share one type, which lets the rest
  // be common.
  auto& table = (isIpv6(address) ? ipv6.attachedRoutes : ipv4.attachedRoutes)->route;
  table.set({vrf(vrfName).id, Lanx::IpGenAddr(address), Lanx::IntfId(intf)}, {.inUse = true});
}

void Router::nexthopGroupId(std::string_view name, U32 id) {
  nexthopGroupEntryStatus->entry.set({std::string(name)}, {id});
}

void Router::cachedRoute(std::string_view prefix,
                         std::vector<Routing::Rib::RouteCache::Evpn::ViaEntry> entries,
                         std::string_view vrfName, Routing::Rib::RoutingProtocol protocol) {
  // Caching is switched on for both families, whichever one the prefix belongs to.
  ipv4.hardwareStatus->routeCacheEnabled = ipv6.hardwareStatus->routeCacheEnabled = true;
  const VrfId vrfId = vrf(vrfName).id;
  // A fresh via id joins the two tables: the route entry stores it and the via entry is filed
  // under it. It is counted across all protocols and VRFs, so no two cached routes share vias.
  const U32 viaId = ++lastCachedViaId_;
  const RouteCacheSource& source = routeCache[protocol];
  source.routes->route.set({vrfId, Lanx::IpGenPrefix(prefix)}, {viaId});
  source.vias->via.set({.viaId = viaId,
                        .vrfId = vrfId,
                        .protocol = protocol,
                        .viaType = Routing::Rib::ViaType::evpn},
                       {std::move(entries)});
}

// A new object is built on each call from the sources known at that moment, so protocols cached
// later appear only in a later call.
Fenwa::Value Router::ribBypassConfig() const {
  Fenwa::Value config = Fenwa::construct("Rix::RibBypassConfig", {routeCacheUnprogrammedRoutes});
  for (const auto& [protocol, source] : routeCache)
    config.insert("configSource", {protocol, source.routes, source.vias});
  return config;
}

}  // namespace demo
