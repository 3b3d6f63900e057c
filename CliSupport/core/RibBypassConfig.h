#pragma once

#include <algorithm>

#include "platform/registry/Attribute.h"
#include "platform/routing/Rib.h"

namespace Rix {

// One protocol's part of the route cache. Either table may be null.
class RibBypassConfigSource : public Fenwa::Node {
  KEL_ENTITY(RibBypassConfigSource);
  using Routes = Fenwa::Ptr<const Routing::Rib::RouteConfig>;
  using Vias = Fenwa::Ptr<const Routing::Rib::RouteCache::Evpn::ViaConfig>;

  RibBypassConfigSource(Routing::Rib::RoutingProtocol routingProtocol, Routes routeCacheConfig,
                        Vias routeCacheViaConfig)
      : routingProtocol_(routingProtocol),
        routeCacheConfig_(std::move(routeCacheConfig)),
        routeCacheViaConfig_(std::move(routeCacheViaConfig)) {}

  KEL_INPUT(routingProtocol, Routing::Rib::RoutingProtocol);
  KEL_INPUT(routeCacheConfig, Routes);
  KEL_INPUT(routeCacheViaConfig, Vias);
};

// The routes that reach the forwarding plane without passing through the RIB.
class RibBypassConfig : public Fenwa::Node {
  KEL_ENTITY(RibBypassConfig);
  using Source = RibBypassConfigSource;

  explicit RibBypassConfig(Source::Routes routeCacheUnprogrammedRoute)
      : routeCacheUnprogrammedRoute_(std::move(routeCacheUnprogrammedRoute)) {}

  KEL_INPUT(routeCacheUnprogrammedRoute, Source::Routes);
  // Ordered, so that a prefix which two protocols hold always shows the same way.
  KEL_READABLE_MAP(configSource,
                   Kel::OrderedMap<Routing::Rib::RoutingProtocol, Fenwa::Ptr<Source>>);

  // The protocol's source, made if need be. Asking for it again with other tables is an error.
  Fenwa::Ptr<Source> configSourceIs(Routing::Rib::RoutingProtocol routingProtocol,
                                    const Source::Routes& routeCacheConfig,
                                    const Source::Vias& routeCacheViaConfig);

  // Of all sources, VRFs and families.
  std::size_t routeCount() const;

  // Calls `take(viaId)` for each source that holds the route, until one call returns true.
  template <class Take>
  bool anyRoute(const Routing::Rib::RouteKey& key, Take take) const {
    return std::ranges::any_of(configSource_, [&](const auto& entry) {
      const Source::Routes& table = entry.second->routeCacheConfig();
      const auto route = table ? table->route.safeLookup(key) : std::nullopt;
      return route && take(route->viaId);
    });
  }
};

Fenwa::Ptr<RibBypassConfigSource> ribBypassConfigSourceFactory(
    Routing::Rib::RoutingProtocol routingProtocol,
    const RibBypassConfigSource::Routes& routeCacheConfig,
    const RibBypassConfigSource::Vias& routeCacheViaConfig);

Fenwa::Ptr<RibBypassConfig> ribBypassConfigFactory(
    const RibBypassConfigSource::Routes& routeCacheUnprogrammedRoute);

}  // namespace Rix
