/*
 * Selects static routes from the route inputs, files them in one of two ordered maps and prints
 * them from there. `dump` first settles the filing from output format and revision, then fills the
 * matching map through `selectAll` or `selectTagged`, and last renders what that map holds. The
 * dynamic and tag filters decide at printing, so the maps also keep routes that are not shown.
 */
#include "CliSupport/staticroute/StaticRoutesRibCommon.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/staticroute/RouteWalk.h"
#include "CliSupport/staticroute/StaticRoutePrinter.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

constexpr U32 oneRoutePerKeyRevision = 1;
constexpr U32 routePerSourceRevision = 2;
// As a filter, 0 switches the tag test off, so the routes tagged 0 cannot be asked for on their
// own.
constexpr U32 anyTag = 0;

// Serves two kinds of pair: both keep the route second, behind a key in `selectAll` and behind a
// source name in `printBySource`.
constexpr auto routeOfEntry = [](const auto& entry) { return entry.second; };

}  // namespace

Fenwa::String StaticRoutesRibCommon::legend() const {
  return "Codes: F - forward, D - drop, NG - nexthop group\n";
}

void StaticRoutesRibCommon::dump(
    const RoutingConsts& routingConsts, const Fenwa::String& configTagStr,
    const Fenwa::Ptr<const ConfigTag::ConfigTagIdState>& configTagIdState, U32 revision) {
  const Filing filing = filingFor(revision);
  if (configTagStr.empty()) {
    selectAll(filing);
  } else {
    selectTagged(configTagStr, filing);
  }

  renderCommand(fd_, fmt_, [&](RendererV2& out) {
    const auto routes = out.startJsonDict("routes");
    out.addFrills("{}\n", legend());
    StaticRoutePrinter printer(out, {.defaults = routingConsts,
                                     .commandTags = configTagIdState.get(),
                                     .interfaces = allIntfConfig_.get(),
                                     .showsSources = filing == Filing::bySource});
    // At most one of the two runs. For `Filing::none` neither does, though the dictionary is still
    // started and the printer finished.
    if (filing == Filing::byKey) printByKey(printer);
    if (filing == Filing::bySource) printBySource(printer);
    printer.finish();
  });
}

StaticRoutesRibCommon::Filing StaticRoutesRibCommon::filingFor(U32 revision) const {
  // Text is filed by source whatever the revision, even 1. For JSON, revision 1 gives `byKey`, 2
  // gives `bySource`, and 3, say, gives `none`, with which `file` stores nothing.
  const bool isText = fmt_ == Kel::enumValue(cliprint::OutputFormat::text);
  if (isText || revision == routePerSourceRevision) return Filing::bySource;
  return revision == oneRoutePerKeyRevision ? Filing::byKey : Filing::none;
}

void StaticRoutesRibCommon::selectAll(Filing filing) {
  for (const auto& input : routeInputConf_) {
    // In order, because a large tree is filled and read several times faster from one end.
    std::vector<std::pair<Routing::RouteKey, const Routing::Route*>> routes;
    routes.reserve(input->route.size());
    for (const auto& [key, route] : input->route) routes.emplace_back(key, route.get());
    std::ranges::sort(routes);
    walkRoutes<Reads::key>(routes, routeOfEntry, [&](const auto&, const Routing::Route& route) {
      file(&route, input->name, filing);
    });
  }
}

void StaticRoutesRibCommon::selectTagged(const Fenwa::String& commandTag, Filing filing) {
  for (const auto& config : routeTaggedInputConf_) {
    const auto& tagged = Kel::lookup(config->tagToRouteKeySet, commandTag);
    if (!tagged) continue;
    for (const Routing::RouteKey& key : tagged->routeKeySet) {
      // The key is tried in each input that the config applies to, so one tagged key can file
      // several routes, one for each source.
      for (const auto& input : routeInputConf_) {
        if (config->appliesTo(*input)) file(Kel::lookup(input->route, key), input->name, filing);
      }
    }
  }
}

void StaticRoutesRibCommon::file(const RoutePtr& route, const Fenwa::String& source,
                                 Filing filing) {
  // Null arrives from `selectTagged` when an input lacks the tagged key; `selectAll` passes the
  // addresses of real routes.
  if (!route) return;
  if (filing == Filing::bySource) {
    // The end of the map is the right hint for keys that arrive in ascending order, as within one
    // input of `selectAll`; for others it costs time, not correctness. A collection already there
    // is kept, so a second source joins the first under the same key.
    SourceCollection& sources =
        sortedRouteBySource_.try_emplace(sortedRouteBySource_.end(), route->key)->second;
    sources.orderedSourceRouteIs(source, route);
  } else if (filing == Filing::byKey) {
    // A key has room for one route, and one that will not be shown must not hide one that will.
    RoutePtr& filed = sortedRoute_[route->key];
    // A hidden route gives way to whatever comes later, a shown one only to another shown one.
    // With `dynamic_` true, a configured, a dynamic and another configured route for one key leave
    // the dynamic one filed. Of two that pass, the later wins.
    if (!filed || !passesFilters(*filed) || passesFilters(*route)) filed = route;
  }
}

bool StaticRoutesRibCommon::passesFilters(const Routing::Route& route) const {
  // `dynamic_` picks one kind or the other, so no setting shows both at once.
  return route.dynamic == dynamic_ && (tag_ == anyTag || route.tag == tag_);
}

void StaticRoutesRibCommon::printByKey(StaticRoutePrinter& printer) const {
  std::vector<const Routing::Route*> routes;
  routes.reserve(sortedRoute_.size());
  for (const auto& [key, route] : sortedRoute_) routes.push_back(route.get());
  walkRoutes(routes, std::identity(), [&](const auto&, const Routing::Route& route) {
    if (passesFilters(route)) printer.print(route);
  });
}

void StaticRoutesRibCommon::printBySource(StaticRoutePrinter& printer) const {
  // Flattened to one entry for each pair of key and source, in key order, so a key with two
  // sources is printed twice in a row. The entries point to names and routes in
  // `sortedRouteBySource_`, which must therefore not change until the walk is over.
  std::vector<std::pair<const Fenwa::String*, const Routing::Route*>> routes;
  routes.reserve(sortedRouteBySource_.size());
  for (const auto& [key, sources] : sortedRouteBySource_) {
    for (const auto& [source, route] : sources.orderedSourceRoute())
      routes.emplace_back(&source, route.get());
  }
  walkRoutes(routes, routeOfEntry, [&](const auto& entry, const Routing::Route& route) {
    if (passesFilters(route)) printer.print(route, *entry.first);
  });
}

const Fenwa::TypeData& SourceCollection::describe() {
  static const auto type =
      Fenwa::Describe<SourceCollection>("Rix::SourceCollection")
          .collection("orderedSourceRoute", &SourceCollection::orderedSourceRoute_,
                      &SourceCollection::orderedSourceRouteIs)
          .constructor<>();
  return type;
}

const Fenwa::TypeData& StaticRoutesRibCommon::describe() {
  using Self = StaticRoutesRibCommon;
  static const auto type =
      Fenwa::Describe<Self>("Rix::StaticRoutesRibCommon")
          .collection("sortedRoute", &Self::sortedRoute_, &Self::sortedRouteIs)
          .collection("sortedRouteBySource", &Self::sortedRouteBySource_,
                      &Self::sortedRouteBySourceIs)
          .input("allIntfConfig", &Self::allIntfConfig_)
          .state("dynamic", &Self::dynamic_)
          .state("fd", &Self::fd_)
          .state("fmt", &Self::fmt_)
          .state("tag", &Self::tag_)
          .collection("routeInputConf", &Self::routeInputConf_, &Self::routeInputConfIs)
          .operation("legend", &Self::legend)
          .operation("dump", &Self::dump, "routingConsts", "configTagStr", "configTagIdState",
                     "revision")
          .collection("routeTaggedInputConf", &Self::routeTaggedInputConf_,
                      &Self::routeTaggedInputConfIs)
          .constructor<Fenwa::Ptr<const Interface::AllIntfConfigDir>>();
  return type;
}

}  // namespace Rix
