/*
 * Writes the configuration lines of one route list in two phases. `collect` reads the shared list
 * and stores each route's text in `sortedRoute_`; `lines` then joins those texts with the command
 * and the prefix, after `save` has let go of the locks. `RouteSortKey` sets the order of the
 * lines. Entries stay in `sortedRoute_` after a save, so each save needs a fresh object.
 */
#include "CliSupport/staticroute/StaticRoutesCliSaver.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "CliSupport/core/Watchdog.h"
#include "CliSupport/staticroute/RouteConfigText.h"
#include "CliSupport/staticroute/RouteWalk.h"
#include "platform/base/Lock.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

// In order, because a large tree is filled and read several times faster from one end.
std::vector<RouteSortKey> sortedKeysOf(const Routing::RouteList& list) {
  std::vector<RouteSortKey> keys;
  keys.reserve(list.route.size());
  for (const auto& [key, route] : list.route) keys.emplace_back(key.prefix, key.preference);
  std::sort(keys.begin(), keys.end());
  return keys;
}

NexthopInfo nexthopInfoOf(const Routing::Route& route, const SaveOptions& options) {
  NexthopInfo info;
  info.nexthopCmdIs(wholeRouteText(route, options));
  // A non-empty text is the route's whole line. Only when it is empty are the vias turned into
  // lines of their own.
  if (!info.nexthopCmd().empty()) return info;
  for (const auto& entry : route.via)
    info.sortedViaIs(entry.first, viaText(route, entry.first, options));
  return info;
}

}  // namespace

// The family comes last: it only keeps 0.0.0.0/0 and ::/0, and their like, apart.
bool RouteSortKey::operator<(const RouteSortKey& other) const {
  const auto rank = [](const RouteSortKey& key) {
    return std::tuple(key.prefix_.address().bits(), key.prefix_.len(), key.preference_,
                      key.prefix_.af());
  };
  return rank(*this) < rank(other);
}

Fenwa::String StaticRoutesCliSaver::save(
    const Fenwa::Ptr<const Routing::RouteList>& config, bool saveAll, const Fenwa::String& routeCmd,
    const RoutingConsts& routingConsts, const Fenwa::String& /*vrfName*/,
    const Fenwa::Ptr<const ConfigTag::ConfigTagIdState>& commandTagIdState) {
  // This must be complete before the locks are released below, because it reads the list, the
  // defaults and the command tags.
  collect(Kel::required(config, "config"),
          {.defaults = routingConsts, .saveAll = saveAll, .commandTags = commandTagIdState.get()});

  // The rest reads no shared state.
  const Kel::MaybeGilUnlockAnchor interpreter;
  // Both anchors last until `save` returns, and they end in reverse order: this one first, then
  // the interpreter's.
  const Kel::UnlockAnchor activity(Kel::activityLock());
  return lines(routeCmd);
}

// Walks a copy of the keys, since the list may be edited whenever the walk has yielded.
void StaticRoutesCliSaver::collect(const Routing::RouteList& list, const SaveOptions& options) {
  U32 watchdog = 0;
  const auto find = [&](const RouteSortKey& key) {
    // Looked up anew at each step. A route deleted since the keys were copied gives null, and
    // `walkRoutes` passes over it.
    return Kel::lookup(list.route, {key.prefix(), key.preference()}).get();
  };
  walkRoutes(sortedKeysOf(list), find, [&](const RouteSortKey& key, const Routing::Route& route) {
    if (route.dynamic) return;
    // The keys arrive in ascending order, so the end is the right hint and spares a search for
    // each insertion.
    sortedRoute_.insert_or_assign(sortedRoute_.end(), key, nexthopInfoOf(route, options));
    // Comes last because the list may change during this call, after which `route` must not be
    // used. All that is needed from it has been copied as text by then.
    allowWatchdog(watchdog);
  });
}

Fenwa::String StaticRoutesCliSaver::lines(std::string_view routeCmd) const {
  fmt::memory_buffer text;
  const auto addLine = [&](const RouteSortKey& key, std::string_view rest) {
    fmt::format_to(std::back_inserter(text), "{}{}{}\n", routeCmd, key.prefix(), rest);
  };
  for (const auto& [key, info] : sortedRoute_) {
    if (!info.nexthopCmd().empty()) {
      addLine(key, info.nexthopCmd());
    } else {
      // A route with neither a whole line nor vias leaves no line at all.
      for (const auto& entry : info.sortedVia()) addLine(key, entry.second);
    }
  }
  return fmt::to_string(text);
}

const Fenwa::TypeData& RouteSortKey::describe() {
  static const auto type = Fenwa::Describe<RouteSortKey>("Rix::RouteSortKey")
                               .input("prefix", &RouteSortKey::prefix_)
                               .input("preference", &RouteSortKey::preference_)
                               .constructor<Lanx::IpGenPrefix, Routing::RoutePreference>();
  return type;
}

const Fenwa::TypeData& NexthopInfo::describe() {
  static const auto type =
      Fenwa::Describe<NexthopInfo>("Rix::NexthopInfo")
          .state("nexthopCmd", &NexthopInfo::nexthopCmd_)
          .collection("sortedVia", &NexthopInfo::sortedVia_, &NexthopInfo::sortedViaIs)
          .constructor<>();
  return type;
}

const Fenwa::TypeData& StaticRoutesCliSaver::describe() {
  using Self = StaticRoutesCliSaver;
  // The names given for `save` must keep the order of its parameters. `vrfName` is among them
  // although the function does not use it.
  static const auto type = Fenwa::Describe<Self>("Rix::StaticRoutesCliSaver")
                               .collection("sortedRoute", &Self::sortedRoute_, &Self::sortedRouteIs)
                               .operation("save", &Self::save, "config", "saveAll", "routeCmd",
                                          "routingConsts", "vrfName", "commandTagIdState")
                               .constructor<>();
  return type;
}

}  // namespace Rix
