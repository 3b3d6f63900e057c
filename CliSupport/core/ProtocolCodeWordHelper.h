#pragma once

#include "platform/registry/Attribute.h"
#include "platform/routing/RouteType.h"

namespace Rix {

// The route-type vocabulary, for the CLI.
class ProtocolCodeWordHelper : public Fenwa::Node {
  KEL_ENTITY(ProtocolCodeWordHelper);

  class RouteTypes : public Fenwa::Node {
    KEL_ENTITY(RouteTypes);
    KEL_LIST(routeType, Routing::Fib::RouteType);
  };

  class Route6Types : public Fenwa::Node {
    KEL_ENTITY(Route6Types);
    KEL_LIST(routeType, Routing6::Fib::RouteType);
  };

  // The code of the first IPv4 type whose code word begins `word`, so "OSPFv3" gives "O"; empty if
  // there is none.
  Fenwa::String protocolCodeWordToCode(std::string_view word) const;

  Fenwa::String routeTypeToProtocolTypeWord(Routing::Fib::RouteType routeType) const;
  Fenwa::String routeTypeToRoutePriorityModelAtributeName(Routing::Fib::RouteType routeType) const;
  Fenwa::Ptr<RouteTypes> routeTypesForTesting() const;

  Fenwa::String routeType6ToProtocolTypeWord(Routing6::Fib::RouteType routeType) const;
  Fenwa::String routeType6ToRoutePriorityModelAtributeName(
      Routing6::Fib::RouteType routeType) const;
  Fenwa::Ptr<Route6Types> routeTypes6ForTesting() const;
};

}  // namespace Rix
