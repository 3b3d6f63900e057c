/*
 * Supplies the default values that static routes are compared with when they are saved or shown,
 * and filters out via names that add nothing to them. `describe` registers the same values by name
 * with the platform's type registry.
 */
#include "CliSupport/staticroute/RoutingConsts.h"

#include "platform/registry/Describe.h"

namespace Rix {

RoutingConsts::RoutingConsts(Routing::RoutePreference preference, U32 tag, Fenwa::String name,
                             Routing::RouteMetric metric, U32 weight)
    : defaultStaticRoutePreference_(preference),
      defaultStaticRouteTag_(tag),
      defaultStaticRouteName_(std::move(name)),
      defaultStaticRouteMetric_(metric),
      defaultStaticRouteWeight_(weight) {}

std::string_view givenViaName(const Routing::Route& route, const Routing::Via& via,
                              const RoutingConsts& defaults) {
  // The result is a view and not a copy, so use it before the route's names change.
  const std::string_view name = Kel::lookup(route.viaNextHopName, via);
  return name == defaults.defaultStaticRouteName() ? std::string_view() : name;
}

const Fenwa::TypeData& RoutingConsts::describe() {
  // Built once, on the first call. The types given to `constructor` must keep the order of the
  // real constructor's parameters.
  static const auto type =
      Fenwa::Describe<RoutingConsts>("Rix::RoutingConsts")
          .input("defaultStaticRoutePreference", &RoutingConsts::defaultStaticRoutePreference_)
          .input("defaultStaticRouteTag", &RoutingConsts::defaultStaticRouteTag_)
          .input("defaultStaticRouteName", &RoutingConsts::defaultStaticRouteName_)
          .input("defaultStaticRouteMetric", &RoutingConsts::defaultStaticRouteMetric_)
          .input("defaultStaticRouteWeight", &RoutingConsts::defaultStaticRouteWeight_)
          .constructor<Routing::RoutePreference, U32, Fenwa::String, Routing::RouteMetric, U32>();
  return type;
}

}  // namespace Rix
