#pragma once

#include "CliSupport/staticroute/RoutingConsts.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/RouteList.h"

namespace Rix {

struct SaveOptions;

// A route's place in the running configuration: by address, then shorter prefix first, then by
// preference.
class RouteSortKey {
  KEL_VALUE(RouteSortKey);
  RouteSortKey() = default;
  RouteSortKey(const Lanx::IpGenPrefix& prefix, Routing::RoutePreference preference)
      : prefix_(prefix), preference_(preference) {}

  KEL_INPUT(prefix, Lanx::IpGenPrefix);
  KEL_INPUT(preference, Routing::RoutePreference, Routing::defaultStaticPreference);

  bool operator<(const RouteSortKey& other) const;
};

// What follows a route's prefix: one text for the whole route, or else one for each via.
class NexthopInfo {
  KEL_VALUE(NexthopInfo);
  NexthopInfo() = default;

  KEL_STATE(nexthopCmd, Fenwa::String);
  KEL_MAP(sortedVia, Kel::OrderedMap<Routing::Via, Fenwa::String>);
};

// Writes the static routes of a route list as lines of the running configuration.
class StaticRoutesCliSaver {
  KEL_VALUE(StaticRoutesCliSaver);
  StaticRoutesCliSaver() = default;

  KEL_MAP(sortedRoute, Kel::OrderedMap<RouteSortKey, NexthopInfo>);

  // Adds the routes that are not dynamic to `sortedRoute`, and returns the lines of all that it
  // then holds, each opened by `routeCmd`. Other threads get the locks while it works.
  Fenwa::String save(const Fenwa::Ptr<const Routing::RouteList>& config, bool saveAll,
                     const Fenwa::String& routeCmd, const RoutingConsts& routingConsts,
                     const Fenwa::String& vrfName,
                     const Fenwa::Ptr<const ConfigTag::ConfigTagIdState>& commandTagIdState);

private:
  void collect(const Routing::RouteList& list, const SaveOptions& options);
  Fenwa::String lines(std::string_view routeCmd) const;
};

}  // namespace Rix
