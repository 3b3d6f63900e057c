#pragma once

#include <set>

#include "CliSupport/staticroute/RoutingConsts.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/Interface.h"
#include "platform/routing/RouteList.h"

namespace Rix {

class StaticRoutePrinter;

// The routes that different sources have for one route key, by the sources' names.
class SourceCollection {
  KEL_VALUE(SourceCollection);
  SourceCollection() = default;

  KEL_MAP(orderedSourceRoute, Kel::SmallMap<Fenwa::String, Fenwa::Ptr<const Routing::Route>>);
};

// Orders entities by name, so that output does not follow their addresses. Namesakes stay distinct,
// for the two families' inputs share names; within a family a name must be unique.
struct ByName {
  template <class EntityPtr>
  bool operator()(const EntityPtr& a, const EntityPtr& b) const {
    return a && b && a->name != b->name ? a->name < b->name : a < b;
  }
};

// One display of the static routes that some route inputs hold.
class StaticRoutesRibCommon {
  KEL_VALUE(StaticRoutesRibCommon);
  StaticRoutesRibCommon() = default;
  explicit StaticRoutesRibCommon(Fenwa::Ptr<const Interface::AllIntfConfigDir> allIntfConfig)
      : allIntfConfig_(std::move(allIntfConfig)) {}

  // What `dump` has selected: the first for JSON revision 1, the second for every other form.
  KEL_KEYED_MAP(sortedRoute, &Routing::Route::key,
                Kel::OrderedMap<Routing::RouteKey, Fenwa::Ptr<const Routing::Route>>);
  KEL_MAP(sortedRouteBySource, Kel::OrderedMap<Routing::RouteKey, SourceCollection>);

  KEL_INPUT(allIntfConfig, Fenwa::Ptr<const Interface::AllIntfConfigDir>);
  KEL_STATE(dynamic, bool, true);  // show the dynamic routes, or else the configured ones
  KEL_STATE(fd, U32);
  KEL_STATE(fmt, U32);
  KEL_STATE(tag, U32);  // show only the routes with this tag; 0 for all
  KEL_SET(routeInputConf, std::set<Fenwa::Ptr<const Routing::RouteInput>, ByName>);
  KEL_SET(routeTaggedInputConf, std::set<Fenwa::Ptr<const Routing::RouteListTaggedConfig>, ByName>);

  Fenwa::String legend() const;

  // Selects the routes that carry the command tag `configTagStr`, or all if that is empty, and
  // prints them along with those of earlier calls. An unknown JSON `revision` has no routes.
  void dump(const RoutingConsts& routingConsts, const Fenwa::String& configTagStr,
            const Fenwa::Ptr<const ConfigTag::ConfigTagIdState>& configTagIdState, U32 revision);

private:
  using RoutePtr = Fenwa::Ptr<const Routing::Route>;
  enum class Filing { none, byKey, bySource };

  Filing filingFor(U32 revision) const;
  void selectAll(Filing filing);
  void selectTagged(const Fenwa::String& commandTag, Filing filing);
  void file(const RoutePtr& route, const Fenwa::String& source, Filing filing);
  bool passesFilters(const Routing::Route& route) const;
  void printByKey(StaticRoutePrinter& printer) const;
  void printBySource(StaticRoutePrinter& printer) const;
};

}  // namespace Rix
