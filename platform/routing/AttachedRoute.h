#pragma once

#include <tuple>

#include "platform/base/Node.h"
#include "platform/net/IntfId.h"
#include "platform/net/IpAddr.h"
#include "platform/routing/Vrf.h"
#include "platform/tables/Table.h"

namespace Routing {

struct AttachedRouteKey {
  Vrf::VrfIdMap::VrfId vrfId;
  Lanx::IpGenAddr addr;
  Lanx::IntfId intfId;

  bool operator==(const AttachedRouteKey&) const = default;
  friend std::size_t hash_value(const AttachedRouteKey& key) {
    return boost::hash_value(std::tie(key.vrfId, key.addr, key.intfId));
  }
};

struct AttachedRoute {
  bool inUse = false;
};

// The hosts that are attached to the interfaces, of one address family and all VRFs.
struct AttachedRouteStatus : Fenwa::Node {
  Kyto::Table<AttachedRouteKey, AttachedRoute> route;
};

}  // namespace Routing
