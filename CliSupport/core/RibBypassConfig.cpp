#include "CliSupport/core/RibBypassConfig.h"

#include "platform/registry/Describe.h"

namespace Rix {

Fenwa::Ptr<RibBypassConfigSource> RibBypassConfig::configSourceIs(
    Routing::Rib::RoutingProtocol routingProtocol, const Source::Routes& routeCacheConfig,
    const Source::Vias& routeCacheViaConfig) {
  Fenwa::Ptr<Source> source = configSource(routingProtocol);
  if (!source) {
    source = ribBypassConfigSourceFactory(routingProtocol, routeCacheConfig, routeCacheViaConfig);
    configSource_.emplace(routingProtocol, source);
  } else if (source->routeCacheConfig() != routeCacheConfig) {
    Kel::throwReinstantiationException(Source::describe().name, "routeCacheConfig");
  } else if (source->routeCacheViaConfig() != routeCacheViaConfig) {
    Kel::throwReinstantiationException(Source::describe().name, "routeCacheViaConfig");
  }
  return source;
}

std::size_t RibBypassConfig::routeCount() const {
  std::size_t count = 0;
  for (const auto& [protocol, source] : configSource_) {
    if (source->routeCacheConfig()) count += source->routeCacheConfig()->route.size();
  }
  return count;
}

Fenwa::Ptr<RibBypassConfigSource> ribBypassConfigSourceFactory(
    Routing::Rib::RoutingProtocol routingProtocol,
    const RibBypassConfigSource::Routes& routeCacheConfig,
    const RibBypassConfigSource::Vias& routeCacheViaConfig) {
  return RibBypassConfigSource::RibBypassConfigSourceIs(routingProtocol, routeCacheConfig,
                                                        routeCacheViaConfig);
}

Fenwa::Ptr<RibBypassConfig> ribBypassConfigFactory(
    const RibBypassConfigSource::Routes& routeCacheUnprogrammedRoute) {
  return RibBypassConfig::RibBypassConfigIs(routeCacheUnprogrammedRoute);
}

const Fenwa::TypeData& RibBypassConfigSource::describe() {
  using T = RibBypassConfigSource;
  static const auto type =
      Fenwa::Describe<T>("Rix::RibBypassConfigSource")
          .input("routingProtocol", &T::routingProtocol_)
          .input("routeCacheConfig", &T::routeCacheConfig_)
          .input("routeCacheViaConfig", &T::routeCacheViaConfig_)
          .factory("Rix::ribBypassConfigSourceFactory", ribBypassConfigSourceFactory);
  return type;
}

const Fenwa::TypeData& RibBypassConfig::describe() {
  using T = RibBypassConfig;
  static const auto type =
      Fenwa::Describe<T>("Rix::RibBypassConfig")
          .input("routeCacheUnprogrammedRoute", &T::routeCacheUnprogrammedRoute_)
          .collection("configSource", &T::configSource_, &T::configSourceIs)
          .factory("Rix::ribBypassConfigFactory", ribBypassConfigFactory);
  return type;
}

}  // namespace Rix
