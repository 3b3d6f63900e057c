/*
 * Prints static routes through a single renderer that serves both the text and the JSON output.
 * Each `print` call first moves the open JSON containers to the route's prefix and preference,
 * then writes the route line with its tags, and then the nexthop group, Null0 or the vias.
 * `previousKey_` and the four scopes carry the grouping from one call to the next, so one printer
 * must see all routes of a listing, with `finish` called after the last.
 */
#include "CliSupport/staticroute/StaticRoutePrinter.h"

#include "CliSupport/render/LinePrinters.h"
#include "CliSupport/render/RixCliPrint.h"

namespace Rix {
namespace {

using Routing::Route;
using Routing::RouteType;
using Routing::Via;

// The route code takes five columns, and the lines below it are indented by as much.
constexpr unsigned routeCodeWidth = 5;

}  // namespace

void StaticRoutePrinter::print(const Route& route, std::string_view source) {
  enterGroupOf(route.key);
  // Held until `print` returns, so that all of the route lands in its list entry. Without sources
  // the scope is empty, and the route is written straight into the preference's entry.
  const auto entry = options_.showsSources ? out_.startJsonListEntry() : RendererV2::Scope();
  renderPreferenceEntryPerPrefix(route);
  renderTags(route);
  if (options_.showsSources) out_.add(", Source: ", "source", source);

  const bool isNexthopGroup = route.routeType == RouteType::nexthopGroup;
  const bool isDrop = route.routeType == RouteType::drop;
  if (isNexthopGroup) renderNexthopGroup(route);
  if (isDrop) renderDrop(route);
  // Opened for every route, so a nexthop-group or drop route has an empty list in JSON instead of
  // none.
  const auto vias = out_.startList("vias");
  if (!isNexthopGroup && !isDrop) renderSortedVias(route);
  out_.addFrills("\n");
}

void StaticRoutePrinter::finish() {
  // `enterGroupOf` sets the key on the first route, so an unset key means that nothing was
  // printed.
  if (previousKey_) out_.addFrills("\n");
}

void StaticRoutePrinter::enterGroupOf(const Routing::RouteKey& key) {
  // The same key again means a further source of the same route, which joins the list that is
  // still open.
  if (previousKey_ == key) return;
  // The old scopes are closed by hand, innermost first. Assignment alone would open the new
  // container before it let go of the old one.
  sources_.close();
  preference_.close();
  if (!previousKey_ || previousKey_->prefix != key.prefix) {
    preferences_.close();
    prefix_.close();
    prefix_ = out_.startDictEntry(key.prefix);
    preferences_ = out_.startJsonDict("preference");
  }
  preference_ = out_.startDictEntry(key.preference);
  if (options_.showsSources) sources_ = out_.startList("nexthop");
  previousKey_ = key;
}

void StaticRoutePrinter::renderPreferenceEntryPerPrefix(const Route& route) {
  // The width must equal `routeCodeWidth`, or the lines below no longer align with the prefix.
  out_.addAttributes("{:<5}", cliprint::RibRouteTypeAttrInfo(route.routeType));
  out_.addFrills("{}", route.key.prefix);
  out_.addAttributes(" [{}]", attr("preference", route.key.preference));
}

void StaticRoutePrinter::renderTags(const Route& route) {
  if (route.tag != options_.defaults.defaultStaticRouteTag())
    out_.addAttributes(" tag {}", attr("tag", route.tag));
  if (route.commandTagId == ConfigTag::noTag) return;
  std::string_view commandTag;
  // Without a tag table the text stays empty, but the attribute is still added, so the route is
  // seen to have a command tag.
  if (options_.commandTags)
    commandTag = Kel::lookup(options_.commandTags->tagIdToTagStr, route.commandTagId);
  out_.addAttributes(" command-tag {}", attr("commandTag", commandTag));
}

void StaticRoutePrinter::renderNexthopGroup(const Route& route) {
  out_.newLine(routeCodeWidth);
  out_.addAttributes(" nexthop-group {}", attr("nexthopGroupName", route.nexthopGroupName));
  if (route.nexthopGroupWeight != 0)
    out_.addAttributes(", weight {}", attr("nexthopGroupWeight", route.nexthopGroupWeight));
}

void StaticRoutePrinter::renderDrop(const Route& route) {
  out_.newLine(routeCodeWidth);
  out_.addFrills(" Null0");
  if (route.dropNextHopName != options_.defaults.defaultStaticRouteName())
    out_.addAttributes(", name: {}", attr("dropNextHopName", route.dropNextHopName));
}

void StaticRoutePrinter::renderSortedVias(const Route& route) {
  for (const auto& [via, cost] : route.via) {
    out_.flushIfFilling();
    const auto entry = out_.startJsonListEntry();
    out_.newLine(routeCodeWidth);
    if (via.isEvpn()) {
      renderVxlanVia(via);
    } else {
      renderIpVia(route, via, cost.weight);
    }
  }
}

void StaticRoutePrinter::renderVxlanVia(const Via& via) {
  out_.addFrills(" via");
  // The VNI is read without a test because only vias for which `isEvpn` holds get here.
  printVxlanEntry(out_, via.vtepAddr, via.vni.value(), via.routerMac, via.vxlanIntf);
}

void StaticRoutePrinter::renderIpVia(const Route& route, const Via& via, U32 weight) {
  if (via.hasHop()) {
    out_.addAttributes(" via {}", attr("nexthopAddr", via.hop));
    if (via.mplsLabel) out_.addAttributes(", label {}", attr("mplsLabel", via.mplsLabel.value()));
  }
  if (via.intfId) out_.add(via.hasHop() ? ", " : " ", "interface", via.intfId.stringValue());
  // The JSON model has this weight as a string.
  if (weight != 0) out_.addAttributes(", weight {}", attr("viaWeight", Kel::toText(weight)));
  if (!via.egressVrf.empty()) printEgressVrf(out_, via.egressVrf);
  if (via.intfId) renderDescription(via.intfId);
  if (const auto name = givenViaName(route, via, options_.defaults); !name.empty())
    out_.addAttributes(", name: {}", attr("nexthopName", name));
}

void StaticRoutePrinter::renderDescription(Lanx::IntfId intf) {
  // The interface directory is optional. Without it, or without a configuration for this
  // interface, no description is printed.
  const auto* config = options_.interfaces ? options_.interfaces->intfConfig(intf) : nullptr;
  if (config && !config->description.empty())
    out_.addAttributes(" ({})", attr("interfaceDescription", config->description));
}

}  // namespace Rix
