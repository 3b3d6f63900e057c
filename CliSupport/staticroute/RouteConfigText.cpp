/*
 * Turns a stored static route back into the words that follow its prefix in a configuration line.
 * A `Line` collects the words of one line in the order in which its methods append them, and
 * `finish` cleans and hands over the result. A drop, nexthop-group or cached route becomes one
 * line through `wholeRouteText`. For the other types that function returns an empty text, which
 * tells the caller to ask `viaText` for a line per via. Values that equal their defaults are
 * mostly left out, so the output depends on the `SaveOptions` as well as on the route.
 */
#include "CliSupport/staticroute/RouteConfigText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Routing::Bgp {

void saveCommunity(Fenwa::String& text, U32 community) {
  static constexpr std::pair<U32, std::string_view> wellKnown[] = {
      {0, "internet"},          {0xffffff01, "no-export"}, {0xffffff02, "no-advertise"},
      {0xffffff03, "local-as"}, {0xffff0000, "GSHUT"},
  };
  // The whole 32-bit value must match, so a neighbour of a named value is written as numbers:
  // 0xffffff04 gives "65535:65284".
  for (const auto& [value, name] : wellKnown) {
    if (value != community) continue;
    text += name;
    return;
  }
  // The upper 16 bits come first: 6553800 is 0x006400c8, which is written as "100:200".
  fmt::format_to(std::back_inserter(text), "{}:{}", community >> 16, community & 0xffff);
}

}  // namespace Routing::Bgp

namespace Rix {
namespace {

using Routing::Route;
using Routing::RouteType;
using Routing::Via;

// Builds one line of one route.
class Line {
public:
  // Keeps references only, so the route, the options and the defaults inside them must outlive the
  // `Line`.
  Line(const Route& route, const SaveOptions& options)
      : route_(route), options_(options), defaults_(options.defaults) {}

  // The drop and nexthop-group commands have no keywords for a leak VRF or a command tag.
  void addDrop() {
    add(" Null0");
    addPreferenceAndTag();
    const Fenwa::String& name = route_.dropNextHopName;
    // `saveAll` has no say here: a default name is left out even when the default preference and
    // tag are written.
    if (!name.empty() && name != defaults_.defaultStaticRouteName()) add(" name {}", name);
    addCommunities();
  }

  void addNexthopGroup() {
    add(" nexthop-group");
    if (!route_.nexthopGroupName.empty()) add(" {}", route_.nexthopGroupName);
    addPreferenceAndTag();
    // This kind of route keeps its metric and weight on the route itself, not on a via, so they
    // are wrapped to share the helper that `addVia` uses.
    addMetricAndWeight({route_.nexthopGroupMetric, route_.nexthopGroupWeight});
    addCommunities();
  }

  // `via` must be a key of `route_.via`, since its cost, name, BFD state and profile are all
  // looked up by it.
  void addVia(const Via& via) {
    addNexthop(via);
    if (route_.bfdTracked.contains(via)) addBfd(via);
    if (via.isEvpn()) addVxlan(via);
    addPreferenceAndTag();
    if (const auto name = givenViaName(route_, via, defaults_); !name.empty())
      add(" name {}", name);
    addMetricAndWeight(Kel::lookup(route_.via, via));
    addCommunities();
    if (!route_.leakToVrf.empty()) add(" leak vrf {}", route_.leakToVrf);
    // The tag table is needed only past this test, so options without one still serve routes that
    // have no command tag.
    if (route_.commandTagId != ConfigTag::noTag) addCommandTag();
    if (const auto* profile = Kel::find(route_.viaResRibProfileConfig, via)) addProfile(*profile);
  }

  // Adds no separator of its own: each caller puts the leading blank into its format, or into the
  // first argument as `addNexthop` does.
  template <class... Args>
  void add(fmt::format_string<const Args&...> format, const Args&... args) {
    fmt::format_to(std::back_inserter(text_), format, args...);
  }

  // Cleaning the finished line covers every name in it, whichever method added it. Each control
  // character becomes one '?', so "a", a line break and "b" are saved as "a?b". The text is moved
  // out, so this must be the last call on a `Line`.
  Fenwa::String finish() {
    std::ranges::replace_if(text_, isControlCharacter, '?');
    return std::move(text_);
  }

private:
  void addNexthop(const Via& via) {
    const bool hasEgressVrf = !via.egressVrf.empty();
    if (hasEgressVrf) add(" egress-vrf {}", via.egressVrf);
    // The first argument brings only the keywords, and the format supplies the blank before the
    // interface. Ethernet1 gives " Ethernet1", or " next-hop auto p2p Ethernet1" with neighbour
    // discovery.
    if (via.intfId) add("{} {}", via.autoDiscoverNeighbor ? " next-hop auto p2p" : "", via.intfId);
    // An egress VRF is always followed by the address, even by an unspecified one.
    if (!via.hasHop() && !hasEgressVrf) return;
    add(" {}", via.hop);
    if (via.mplsLabel) add(" label {}", via.mplsLabel);
  }

  void addBfd(const Via& via) {
    add(" track bfd");
    // The local address is an option of BFD tracking and is written only behind "track bfd";
    // `check` likewise reads it only from a command that asks for tracking.
    if (via.localAddr) add(" local-address {}", *via.localAddr);
  }

  void addVxlan(const Via& via) {
    add(" vtep {} vni {} router-mac-address {}", via.vtepAddr, via.vni, via.routerMac);
    if (via.vxlanIntf) add(" local-interface {}", via.vxlanIntf);
    // This flag belongs to the route while the others here belong to the via, so the line of each
    // EVPN via of the route repeats it.
    if (route_.ribBypass) add(" rib-bypass");
    if (via.vtepSipValidation) add(" source-vtep-validation");
  }

  void addPreferenceAndTag() {
    if (options_.saveAll || route_.key.preference != defaults_.defaultStaticRoutePreference())
      add(" {}", route_.key.preference);
    if (options_.saveAll || route_.tag != defaults_.defaultStaticRouteTag())
      add(" tag {}", route_.tag);
  }

  // Unlike the preference and the tag, these are left out at their defaults even under `saveAll`.
  void addMetricAndWeight(const Routing::RouteViaAttr& cost) {
    if (cost.metric != defaults_.defaultStaticRouteMetric()) add(" metric {}", cost.metric);
    if (cost.weight != defaults_.defaultStaticRouteWeight()) add(" weight {}", cost.weight);
  }

  void addCommunities() {
    // `store` leaves the attributes unset when a command's attributes equal default-constructed
    // ones, so a route without them adds nothing here.
    if (route_.routeAttributes) saveRouteAttributes(text_, *route_.routeAttributes);
  }

  // An entry may hold the profile that means none, which has no words to follow the keyword.
  void addProfile(const Routing::Rib::ResolutionRibProfileConfig& profile) {
    if (profile) add(" resolution ribs {}", profile);
  }

  // The keyword without a tag would make the line unreadable, and lose the route with it.
  void addCommandTag() {
    const auto& tags = Kel::required(options_.commandTags, "commandTagIdState").tagIdToTagStr;
    const Fenwa::String& tag = Kel::lookup(tags, route_.commandTagId);
    if (!tag.empty()) add(" command-tag {}", tag);
  }

  const Route& route_;
  const SaveOptions& options_;
  const RoutingConsts& defaults_;
  Fenwa::String text_;
};

}  // namespace

Fenwa::String wholeRouteText(const Route& route, const SaveOptions& options) {
  Line line(route, options);
  // There is no default case, so a compiler that checks switches over enums can point here when a
  // route type is added.
  switch (route.routeType) {
    case RouteType::drop:
      line.addDrop();
      break;
    case RouteType::nexthopGroup:
      line.addNexthopGroup();
      break;
    case RouteType::routeCacheConnected:
      line.add(" cached");
      break;
    // Nothing is added, so `finish` returns an empty text, and `nexthopInfoOf` takes that as the
    // sign to save the vias one by one.
    case RouteType::forward:
    case RouteType::l2nexthopgroup:
      break;
  }
  return line.finish();
}

Fenwa::String viaText(const Route& route, const Via& via, const SaveOptions& options) {
  Line line(route, options);
  line.addVia(via);
  return line.finish();
}

void saveRouteAttributes(Fenwa::String& text, const Routing::RouteAttributes& attributes) {
  // The keyword is written once for the whole list: no-export and 100:200 together give "
  // community no-export 100:200".
  if (!attributes.communities.empty()) text += " community";
  for (const U32 community : attributes.communities) {
    text += ' ';
    Routing::Bgp::saveCommunity(text, community);
  }
}

}  // namespace Rix
