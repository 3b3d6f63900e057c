#pragma once

#include "platform/registry/Attribute.h"
#include "platform/routing/RouteList.h"

namespace Rix {

// The CLI's defaults for static routes. What equals its default is neither saved nor shown.
class RoutingConsts {
  KEL_VALUE(RoutingConsts);
  RoutingConsts() = default;
  RoutingConsts(Routing::RoutePreference preference, U32 tag, Fenwa::String name,
                Routing::RouteMetric metric, U32 weight);

  KEL_INPUT(defaultStaticRoutePreference, Routing::RoutePreference,
            Routing::defaultStaticPreference);
  KEL_INPUT(defaultStaticRouteTag, U32);
  KEL_INPUT(defaultStaticRouteName, Fenwa::String);
  KEL_INPUT(defaultStaticRouteMetric, Routing::RouteMetric);
  KEL_INPUT(defaultStaticRouteWeight, U32);
};

// The name of one of the route's vias; empty if it has none or the default one.
std::string_view givenViaName(const Routing::Route& route, const Routing::Via& via,
                              const RoutingConsts& defaults);

}  // namespace Rix
