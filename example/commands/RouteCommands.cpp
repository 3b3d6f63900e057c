/*
 * Provides the route-table commands for IPv4 and IPv6 from one set of templates. Each handler
 * reads its words from left to right into a RouteQuery, starting with the VRF, and rejects
 * leftovers. The query then goes to makeSorter, whose sorter looks up the routes and prints them.
 */
#include "example/commands/RouteCommands.h"

#include "example/router/RouteQuery.h"

namespace demo {
namespace {

// An address asks for the longest match of its host prefix.
template <class Family>
void takeDestination(Words& arguments, RouteQuery& query) {
  using Addr = typename Family::Addr;
  using Prefix = typename Family::Prefix;
  query.originalMask = arguments.peek().find('/') != std::string_view::npos;
  if (query.originalMask) {
    query.prefix = arguments.take<Prefix>("prefix").stringValue();
    query.longerPrefixes = arguments.accept("longer-prefixes");
  } else {
    query.prefix = Prefix(arguments.take<Addr>("address"), Addr::maxLen).stringValue();
  }
}

// The result is true on each normal return, since a false from printRoutes leaves as an exception.
template <class Family>
bool printTable(const Context& context, const RouteQuery& query) {
  const bool printVrf = true;
  const Fenwa::Value sorter = makeSorter<Family>(*context.router, query);
  // The library has cleared the interrupt for the next command, but the demo ends here.
  if (!sorter.call("printRoutes", {context.fd, context.fmt(), printVrf}).as<bool>())
    throw cliprint::SigIntException();
  return true;
}

template <class Family>
bool showRoutes(const Context& context, Words& arguments) {
  RouteQuery query{.vrf = takeVrf(context, arguments)};
  // `detail` may follow the VRF directly, so it is ruled out here before the word is parsed as an
  // address.
  if (!arguments.atEnd() && arguments.peek() != "detail") takeDestination<Family>(arguments, query);
  query.detail = arguments.accept("detail");
  arguments.expectEnd();
  return printTable<Family>(context, query);
}

template <class Family>
bool showHostRoutes(const Context& context, Words& arguments) {
  RouteQuery query{.vrf = takeVrf(context, arguments)};
  arguments.expectEnd();
  query.host = true;
  return printTable<Family>(context, query);
}

}  // namespace

std::vector<Command> routeCommands() {
  constexpr std::string_view arguments = "[vrf NAME] [ADDRESS | PREFIX [longer-prefixes]] [detail]";
  return {
      {"show ip route", arguments, {"", "vrf blue", "10.20.0.9 detail"}, showRoutes<Ipv4>},
      {"show ip route host", "[vrf NAME]", {""}, showHostRoutes<Ipv4>},
      {"show ipv6 route", arguments, {"", "2001:db8:20::/44 longer-prefixes"}, showRoutes<Ipv6>},
      {"show ipv6 route host", "[vrf NAME]", {""}, showHostRoutes<Ipv6>},
  };
}

}  // namespace demo
