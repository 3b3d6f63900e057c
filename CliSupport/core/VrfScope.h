#pragma once

// Picks one VRF's entries out of the tables that all VRFs share.

#include "CliSupport/core/RibBypassConfig.h"
#include "platform/routing/AttachedRoute.h"
#include "platform/routing/Vrf.h"

namespace Rix {

// Refers to its two parts, which must outlive it.
struct VrfScope {
  const Vrf::VrfIdMap::Status* vrfIdMap;
  const L3::VrfName& vrfName;

  // The default VRF is known by its id, whatever the map says; any other by its name there.
  bool isSameVrf(Vrf::VrfIdMap::VrfId vrfId) const {
    if (vrfName.isDefault()) return vrfId == Vrf::VrfIdMap::defaultVrfId;
    return Kel::required(vrfIdMap, "vrfIdMap").isNamed(vrfId, vrfName);
  }

  // Calls `visit(prefix, viaId)` for each route-cache route of the family of `Prefix`. Corruption
  // ends the walk of that source only.
  template <class Prefix, class Visit>
  void forEachRouteCacheRoute(const RibBypassConfig* config, Visit visit) const {
    if (!config) return;
    const auto sources = config->configSource();  // a copy, since `visit` may yield
    for (const auto& entry : sources) {
      const auto& table = entry.second->routeCacheConfig();
      if (!table) continue;
      table->route.forEach(
          [&](const Routing::Rib::RouteKey& key, const Routing::Rib::Route& route) {
            if (key.prefix.af() == Prefix::Address::family && isSameVrf(key.vrfId)) {
              visit(key.prefix.as<Prefix>(), route.viaId);
            }
          });
    }
  }

  // Calls `visit(key)` for the key of each attached route of any VRF, in use or not, but for those
  // on management interfaces.
  template <class Visit>
  static void forEachAttachedKey(const Routing::AttachedRouteStatus& status, Visit visit) {
    status.route.forEach([&](const Routing::AttachedRouteKey& key, const Routing::AttachedRoute&) {
      if (!Lanx::MgmtIntfId::isMgmtIntfId(key.intfId)) visit(key);
    });
  }

  // Calls `visit(key)` for each attached route in use, but for those on management interfaces.
  template <class Visit>
  void forEachAttachedRoute(const Routing::AttachedRouteStatus* status, Visit visit) const {
    if (!status) return;
    forEachAttachedKey(*status, [&](const Routing::AttachedRouteKey& key) {
      // Read again by key: a failure here costs this route, not the rest of the walk.
      if (status->route.lookup(key).inUse && isSameVrf(key.vrfId)) visit(key);
    });
  }
};

}  // namespace Rix
