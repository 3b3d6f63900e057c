/*
 * Turns route types into the codes and words that the CLI shows, filters and counts by. Each
 * family has a constant table with a row per type, searched by halves; the two lookups on top
 * differ in that one asserts when a row is absent and the other gives empty strings. A third
 * table, derived from the IPv6 one at compile time, folds the OSPFv3 subtypes into one and takes
 * its place when a toggle is off. Host-route letters and the words for configured routes are
 * chosen in code, not read from the tables.
 */
#include "CliSupport/core/RouteTypeVocabulary.h"

#include <algorithm>
#include <array>

#include "platform/base/Assert.h"
#include "platform/base/Toggle.h"

namespace Rix {
namespace {

using V4 = Routing::Fib::RouteType;
using V6 = Routing6::Fib::RouteType;

// Programs parse these words, so the two families keep their different spellings.
// clang-format off
constexpr auto ipv4Table = std::to_array<RouteTypeRow<V4>>({
    {V4::invalid, {}},
    {V4::receive, {"C", "connected", "C", "internal", "connected"}},
    {V4::receiveVirtual, {"C", "connected", "C", "internal", "connected"}},
    {V4::receiveBcast, {"C", "connected", "C", "internal", "connected"}},
    {V4::directedBcast, {"C", "connected", "C", "internal", "connected"}},
    {V4::attached, {"", "", "", "attached", "attached"}},
    {V4::staticConfig, {"S", "static", "S", "static", "static"}},
    {V4::vcs, {"V", "vcs", "V", "vcs", "vcs"}},
    {V4::kernel, {"K", "kernel", "K", "internal", "kernel"}},
    {V4::rip, {"R", "RIP", "R", "rip", "rip"}},
    {V4::connected, {"C", "connected", "C", "connected", "connected"}},
    {V4::unclassified, {}},
    {V4::bgpAggregate, {"A B", "bgpAggregate", "A", "aggregate", "bgpAggregate"}},
    {V4::ospfSummary, {"A O", "ospfSummary", "A", "aggregate", "ospfSummary"}},
    {V4::ospfIntraArea, {"O", "OSPF", "O", "ospfIntraArea", "ospf"}},
    {V4::ospfInterArea, {"O IA", "ospfInterArea", "O", "ospfInterArea", "ospfInterArea"}},
    {V4::ospfExternal1, {"O E1", "ospfExternalType1", "O", "ospfExternal1", "ospfExternalType1"}},
    {V4::ospfExternal2, {"O E2", "ospfExternalType2", "O", "ospfExternal2", "ospfExternalType2"}},
    {V4::ospfNssaExternal1, {"O N1", "ospfNssaExternalType1", "O", "nssaExternal1", "ospfNssaExternalType1"}},
    {V4::ospfNssaExternal2, {"O N2", "ospfNssaExternalType2", "O", "nssaExternal2", "ospfNssaExternalType2"}},
    {V4::ibgp, {"B I", "iBGP", "B", "bgpInternal", "bgpInternal"}},
    {V4::ibgpVpn, {"B I", "iBGP", "B", "bgpInternal", "bgpInternal"}},
    {V4::ebgp, {"B E", "eBGP", "B", "bgpExternal", "bgpExternal"}},
    {V4::ebgpVpn, {"B E", "eBGP", "B", "bgpExternal", "bgpExternal"}},
    {V4::bgpLocal, {"B", "BGP", "B", "bgpLocal", "bgpOther"}},
    {V4::isisLevel1, {"I L1", "ISISLevel1", "I", "isisLevel1", "isisLevel1"}},
    {V4::isisLevel2, {"I L2", "ISISLevel2", "I", "isisLevel2", "isisLevel2"}},
    {V4::nexthopGroup, {"NG", "nexthopGroupStaticRoute", "S", "staticNexthopGroup", "nextHopGroup"}},
    {V4::drop, {"S", "dropRoute", "S", "internal", "static"}},
    {V4::ospfv3, {"O3", "OSPFv3", "O3", "ospfv3", "ospfV3"}},
    {V4::ospfv3IntraArea, {"O3", "OSPFv3", "O3", "ospfv3IntraArea", "ospfV3"}},
    {V4::ospfv3InterArea, {"O3 IA", "OSPFv3", "O3", "ospfv3InterArea", "ospfV3InterArea"}},
    {V4::ospfv3External1, {"O3 E1", "OSPFv3", "O3", "ospfv3External1", "ospfV3ExternalType1"}},
    {V4::ospfv3External2, {"O3 E2", "OSPFv3", "O3", "ospfv3External2", "ospfV3ExternalType2"}},
    {V4::ospfv3NssaExternal1, {"O3 N1", "OSPFv3", "O3", "ospfv3NssaExternal1", "ospfV3NssaExternalType1"}},
    {V4::ospfv3NssaExternal2, {"O3 N2", "OSPFv3", "O3", "ospfv3NssaExternal2", "ospfV3NssaExternalType2"}},
    {V4::dhcp, {"DH", "dhcp", "DH", "DhcpDefaultRoute", "dhcp"}},
    {V4::martian, {"M", "martian", "M", "internal", "martian"}},
    {V4::dynamicPolicy, {"DP", "dynamicPolicy", "DP", "dynamicPolicy", "dynamicPolicy"}},
    {V4::l2NexthopGroup, {"L2NG", "l2NexthopGroupRoute", "L2NG", "l2NexthopGroup", ""}},
    {V4::routeCacheConnected, {"RC", "routeCacheConnected", "RC", "routeCacheConnected", "routeCache"}},
    {V4::routeCacheForward, {"RCF", "routeCacheForward", "RCF", "routeCacheForward", ""}},
    {V4::gribi, {"G", "gribi", "G", "gribi", "gribi"}},
    {V4::cbfLeaked, {"CL", "CBFLeaked", "CL", "cbfLeaked", ""}},
    {V4::staticVyrSdk, {}},
    {V4::reserved, {}},
});

// Rows must stay in ascending order of type, as in the IPv4 table, because findStrings searches by
// halves and could miss a row that is out of place. A type with an empty row, such as
// `unclassified`, is known but has nothing to show, which is not the same as a type with no row.
// Some words differ from IPv4 for the same type: `isisLevel1` is "isisL1" here and "ISISLevel1"
// there.
constexpr auto ipv6DetailedTable = std::to_array<RouteTypeRow<V6>>({
    {V6::invalid, {}},
    {V6::receive, {"C", "connected", "C", "internal", "connected"}},
    {V6::receiveVirtual, {"C", "connected", "C", "internal", "connected"}},
    {V6::attached, {"", "", "", "attached", "attached"}},
    {V6::staticConfig, {"S", "static", "S", "static", "static"}},
    {V6::kernel, {"K", "kernel", "K", "internal", "kernel"}},
    {V6::rip, {"R", "RIP", "R", "", "rip"}},
    {V6::connected, {"C", "connected", "C", "connected", "connected"}},
    {V6::unclassified, {}},
    {V6::bgpAggregate, {"A B", "bgpAggregate", "A", "aggregate", "bgpAggregate"}},
    {V6::ospfSummary, {"A O", "ospfSummary", "A", "aggregate", "ospfSummary"}},
    {V6::ospfv3, {"O3", "ospf", "O3", "ospfv3", "ospfV3"}},
    {V6::ospfv3IntraArea, {"O3", "ospf", "O3", "ospfv3IntraArea", "ospfV3"}},
    {V6::ospfv3InterArea, {"O3 IA", "ospf", "O3", "ospfv3InterArea", "ospfV3InterArea"}},
    {V6::ospfv3External1, {"O3 E1", "ospf", "O3", "ospfv3External1", "ospfV3ExternalType1"}},
    {V6::ospfv3External2, {"O3 E2", "ospf", "O3", "ospfv3External2", "ospfV3ExternalType2"}},
    {V6::ospfv3NssaExternal1, {"O3 N1", "ospf", "O3", "ospfv3NssaExternal1", "ospfV3NssaExternalType1"}},
    {V6::ospfv3NssaExternal2, {"O3 N2", "ospf", "O3", "ospfv3NssaExternal2", "ospfV3NssaExternalType2"}},
    {V6::bgp, {"B", "bgp", "B", "bgpTotal", "bgpOther"}},
    {V6::ibgp, {"B I", "iBGP", "B", "bgpInternal", "bgpInternal"}},
    {V6::ibgpVpn, {"B I", "iBGP", "B", "bgpInternal", "bgpInternal"}},
    {V6::ebgp, {"B E", "eBGP", "B", "bgpExternal", "bgpExternal"}},
    {V6::ebgpVpn, {"B E", "eBGP", "B", "bgpExternal", "bgpExternal"}},
    {V6::bgpLocal, {"B", "bgp", "B", "bgpLocal", "bgpOther"}},
    {V6::isisLevel1, {"I L1", "isisL1", "I", "isisLevel1", "isisLevel1"}},
    {V6::isisLevel2, {"I L2", "isisL2", "I", "isisLevel2", "isisLevel2"}},
    {V6::nexthopGroup, {"NG", "nexthopGroupStaticRoute", "S", "staticNexthopGroup", "nextHopGroup"}},
    {V6::drop, {"S", "dropRoute", "S", "internal", "static"}},
    {V6::dhcp, {"DH", "dhcp", "DH", "dhcp", "dhcp"}},
    {V6::martian, {"M", "martian", "M", "internal", "martian"}},
    {V6::dynamicPolicy, {"DP", "dynamicPolicy", "DP", "dynamicPolicy", "dynamicPolicy"}},
    {V6::l2NexthopGroup, {"L2NG", "l2NexthopGroupRoute", "L2NG", "l2NexthopGroup", ""}},
    {V6::routeCacheConnected, {"RC", "routeCacheConnected", "RC", "routeCacheConnected", "routeCache"}},
    {V6::routeCacheForward, {"RCF", "routeCacheForward", "RCF", "routeCacheForward", ""}},
    {V6::gribi, {"G", "gribi", "G", "gribi", "gribi"}},
    {V6::cbfLeaked, {"CL", "CBFLeaked", "CL", "cbfLeaked", ""}},
    {V6::staticVyrSdk, {}},
    {V6::reserved, {}},
});
// clang-format on

constexpr auto ipv6CollapsedTable = [] {
  // Working on a copy keeps the types and their order the same in both tables, so the same search
  // serves either.
  auto table = ipv6DetailedTable;
  for (RouteTypeRow<V6>& row : table) {
    // All seven OSPFv3 rows have this protocol code and no other row has it. The row of
    // `ospfv3External1`, for one, goes from code "O3 E1" and type word "ospfv3External1" to "O3"
    // and "ospfTotal". The plain `ospfv3` row changes as well, since its type word was "ospfv3"; a
    // summary thus counts all seven under one word.
    if (row.strings.protocolCode == "O3") row.strings = {"O3", "ospf", "O3", "ospfTotal", "ospfV3"};
  }
  return table;
}();

// Gives the row's strings, or null for a type without a row, and leaves it to the caller whether
// that is an error. The pointer leads into a constant table, so it stays valid.
template <class RouteType>
const RouteTypeStrings* findStrings(RouteType type) {
  const auto table = routeTypeTable<RouteType>();
  const auto row = std::ranges::lower_bound(table, type, {}, &RouteTypeRow<RouteType>::type);
  // For a type that has no row, the search stops at the next higher type or at the end. Both must
  // be ruled out, and the end first, since it cannot be dereferenced.
  return row != table.end() && row->type == type ? &row->strings : nullptr;
}

// Letter and word are chosen together, so that the text and JSON forms of the host table follow
// the same cases.
struct HostStrings {
  char letter;
  std::string_view word;
};

// Sorts a type into the few classes of the host table by a chain of tests in which the first match
// wins. What matches none of them, such as `staticConfig`, gets 'F' and "FIB".
template <class RouteType>
HostStrings hostStrings(RouteType type) {
  // These two lie between `receive` and `attached`, so isReceive would accept them too. They have
  // to be tested before it, or both would show as 'R' and "receive".
  if constexpr (std::same_as<RouteType, V4>) {
    if (type == V4::receiveBcast) return {'B', "broadcast"};
    if (type == V4::directedBcast) return {'D', "directedBcast"};
  }
  if (isInvalid(type)) return {'-', "-"};
  if (isReceive(type)) return {'R', "receive"};
  if (isAttached(type)) return {'A', "attached"};
  // A connected route has the letter of a receive route but not its word.
  return {type == RouteType::connected ? 'R' : 'F', "FIB"};
}

struct ConfiguredStrings {
  std::string_view word;
  std::string_view code;
};

// Serves the kinds of configured routes, which are a different enumeration from the FIB's types
// and have no table. The switch has no default, so a compiler can warn when a new enumerator lacks
// a case.
ConfiguredStrings configuredStrings(Routing::RouteType type) {
  switch (type) {
    case Routing::RouteType::forward:
      return {"forward", "F"};
    case Routing::RouteType::drop:
      return {"drop", "D"};
    case Routing::RouteType::nexthopGroup:
      return {"nexthopGroup", "NG"};
    case Routing::RouteType::l2nexthopgroup:
      return {"l2nexthopgroup", "L2NG"};
    case Routing::RouteType::routeCacheConnected:
      return {"routeCacheConnected", "RC"};
  }
  // Each case returns, so only a value outside those listed gets here. No return follows, so this
  // call must not come back.
  Fenwa::assertionFailed(R"(!"Invalid Routing::RouteType argument")");
}

}  // namespace

// The toggle is read once, on the first call. A later change has no effect in a running process,
// and two lookups in one output cannot use different tables.
bool toggleOspf3RouteTypesDisplayEnabled() {
  static const bool enabled = getToggleState("Ospf3RouteTypesDisplay", "RoutingLib.json", true);
  return enabled;
}

template <FibRouteType RouteType>
std::span<const RouteTypeRow<RouteType>> routeTypeTable() {
  // The tables have different row types, so the choice must be made at compile time for each
  // family.
  if constexpr (std::same_as<RouteType, V4>) {
    return ipv4Table;
  } else {
    // Both arrays have the same type and size, so the conditional yields the chosen table itself
    // and the span refers to static storage. If the types differed, it could yield a temporary and
    // leave the span dangling.
    return toggleOspf3RouteTypesDisplayEnabled() ? ipv6DetailedTable : ipv6CollapsedTable;
  }
}

// For types that are expected to have a row. An empty row passes, so `V4::unclassified` gives
// empty strings and does not assert.
template <FibRouteType RouteType>
const RouteTypeStrings& routeTypeStringsLookup(RouteType type) {
  const RouteTypeStrings* strings = findStrings(type);
  // The line below dereferences the pointer, so this must not return.
  if (!strings) Fenwa::assertionFailed(R"(0 && "unexpected RouteType")");
  return *strings;
}

template <FibRouteType RouteType>
const RouteTypeStrings& publishedRouteTypeStrings(RouteType type) {
  // Static because a reference to it is returned.
  static constexpr RouteTypeStrings none{};
  const RouteTypeStrings* strings = findStrings(type);
  return strings ? *strings : none;
}

// For `V4::ospfExternal1` this gives "O E1", pcodeAsWord gives "ospfExternalType1" and pTypeAsWord
// gives "ospfExternal1". The three words come from separate columns, so none can be derived from
// another.
template <FibRouteType RouteType>
std::string_view pcode(RouteType type) {
  return routeTypeStringsLookup(type).code;
}

// Several types can share a word: `receive` and `connected` both read "connected", so the type
// cannot be recovered from it.
template <FibRouteType RouteType>
std::string_view pcodeAsWord(RouteType type) {
  return routeTypeStringsLookup(type).codeWord;
}

// Types that share a word are counted together in a summary. In both families `receive`, `kernel`,
// `drop` and `martian` all fall under "internal".
template <FibRouteType RouteType>
std::string_view pTypeAsWord(RouteType type) {
  return routeTypeStringsLookup(type).typeWord;
}

// Needs no row in the tables, so unlike pcode it does not assert on a type that lacks one.
template <FibRouteType RouteType>
char hcode(RouteType type) {
  return hostStrings(type).letter;
}

template <FibRouteType RouteType>
std::string_view hcodeWord(RouteType type) {
  return hostStrings(type).word;
}

// A configured drop route reads "drop" here and "D" in ribRouteTypeCode, while the FIB type `drop`
// has the code "S" in pcode.
std::string_view ribRouteType(Routing::RouteType type) {
  return configuredStrings(type).word;
}

std::string_view ribRouteTypeCode(Routing::RouteType type) {
  return configuredStrings(type).code;
}

// The header only declares these templates, so each needs an instantiation here for both families;
// a new lookup without its two lines would fail to link where it is used.
template std::span<const RouteTypeRow<V4>> routeTypeTable<V4>();
template std::span<const RouteTypeRow<V6>> routeTypeTable<V6>();
template const RouteTypeStrings& routeTypeStringsLookup(V4);
template const RouteTypeStrings& routeTypeStringsLookup(V6);
template const RouteTypeStrings& publishedRouteTypeStrings(V4);
template const RouteTypeStrings& publishedRouteTypeStrings(V6);
template std::string_view pcode(V4);
template std::string_view pcode(V6);
template std::string_view pcodeAsWord(V4);
template std::string_view pcodeAsWord(V6);
template std::string_view pTypeAsWord(V4);
template std::string_view pTypeAsWord(V6);
template char hcode(V4);
template char hcode(V6);
template std::string_view hcodeWord(V4);
template std::string_view hcodeWord(V6);

}  // namespace Rix
