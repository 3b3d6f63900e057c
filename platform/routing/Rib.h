/*
 * Defines two tables that are filled independently: one maps a VRF and prefix to a via number, the
 * other maps a `ViaKey` to a list of VXLAN next hops. Both keys supply equality and a hash over
 * the same members.
 */
#pragma once

// The route cache: routes that protocols hand to the forwarding plane past the RIB.

#include <tuple>
#include <vector>

#include "platform/base/Node.h"
#include "platform/net/EthAddr.h"
#include "platform/net/IntfId.h"
#include "platform/net/Prefix.h"
#include "platform/routing/Vrf.h"
#include "platform/tables/Table.h"

namespace Routing {

// A prefix within one VRF.
struct DestVrfPrefix {
  Vrf::VrfIdMap::VrfId vrfId;
  Lanx::IpGenPrefix prefix;

  bool operator==(const DestVrfPrefix&) const = default;
  // Must cover no member that equality ignores, or equal keys could hash differently and lookups
  // would miss.
  friend std::size_t hash_value(const DestVrfPrefix& key) {
    return boost::hash_value(std::pair(key.vrfId, key.prefix));
  }
};

}  // namespace Routing

namespace Routing::Rib {

using Kel::stringValue;

// The values become the top byte of a FEC id's index in `FecIdHelper`, so reordering moves the
// protocols' id ranges, and a value above 255 would not fit. For example, `bgp` is 3 and owns the
// indexes whose top byte is 3.
enum class RoutingProtocol : U16 {
  unknown,
  connected,
  staticConfig,
  bgp,
  ospf,
  ospf3,
  isis,
  rip,
  dynamicPolicy,
  vrfLeak,
  gribi,
  routeInput,
  kernel,
  dhcp,
  vxlanControlService,
};

enum class DecapActionType : U8 { decapNone = 0, decapIpInIp = 1 };

using RouteKey = DestVrfPrefix;

struct Route {
  U32 viaId = 0;
};

struct RouteConfig : Fenwa::Node {
  Kyto::Table<RouteKey, Route> route;
};

enum class ViaType : U8 { ip = 0, evpn = 3 };

struct ViaKey {
  U64 viaSetId = 0;
  U64 viaId = 0;
  Vrf::VrfIdMap::VrfId vrfId;
  RoutingProtocol protocol = RoutingProtocol::unknown;
  ViaType viaType = ViaType::ip;

  bool operator==(const ViaKey&) const = default;
  friend std::size_t hash_value(const ViaKey& key) {
    return boost::hash_value(
        std::tie(key.viaSetId, key.viaId, key.vrfId, key.protocol, key.viaType));
  }
};

namespace RouteCache::Evpn {

struct ViaEntry {
  U32 vni = 0;
  Lanx::IpGenAddr vtepAddr;
  Lanx::EthAddr routerMac;
  Lanx::IntfId intfId;
};

struct Via {
  // The vector does not enforce this limit itself.
  static constexpr std::size_t maxEntries = 32;

  std::vector<ViaEntry> entry;
};

struct ViaConfig : Fenwa::Node {
  Kyto::Table<ViaKey, Via> via;
};

}  // namespace RouteCache::Evpn
}  // namespace Routing::Rib
