/*
 * Provides the route summaries of both families and the FEC summary. Each handler first obtains a
 * filled library object and then renders it, so an error while loading comes before any output.
 * The rendering helpers walk a keyed collection of that object and emit one dictionary entry per
 * key. Headings and padded keys go out as frills, beside the attributes that carry the counts.
 */
#include "example/commands/SummaryCommands.h"

#include "example/router/RouteSummary.h"
#include "platform/registry/Registry.h"

namespace demo {
namespace {

using cliprint::attr;
using cliprint::RendererV2;

// The name of an attribute of the library is also its name in JSON.
auto countAttr(const Fenwa::Value& object, std::string_view name) {
  return attr(name, object.get(name).as<S64>());
}

// `Key` is the type in which the collection's keys are read and printed: text for route types, a
// number for prefix lengths. `collection` serves both as the attribute to read and as the name of
// the dictionary.
template <class Key>
void printCounts(RendererV2& out, const Fenwa::Value& summary, std::string_view collection,
                 std::string_view heading) {
  const auto counts = out.startJsonDict(collection);
  out.addFrills("{:<24}{:>10}\n", heading, "Routes");
  for (const Fenwa::Value& key : summary.keys(collection)) {
    // `entry` looks unused but has to stay a named variable: it keeps the dictionary entry open
    // until the end of the iteration, after the count has been added.
    const auto entry = out.startSimpleDictEntry(key.as<Key>());
    out.addFrills("{:<24}", key.as<Key>());
    out.addAttributes("{:>10}\n", attr("", summary.get(collection, key).as<U32>()));
  }
  out.addFrills("\n");
}

template <class Family>
bool showRouteSummary(const Context& context, Words& arguments) {
  const std::string vrf = takeVrf(context, arguments);
  arguments.expectEnd();

  const Fenwa::Value summary = loadRouteSummary<Family>(*context.router, vrf);
  context.render([&](RendererV2& out) {
    out.addFrills("VRF: {}\n\n", vrf);
    printCounts<std::string>(out, summary, "routeCountByType", "Route type");
    printCounts<U32>(out, summary, "routeCountByMask", "Prefix length");
    out.addAttributes("Total routes: {}\n", countAttr(summary, "totalNumRoutes"));
  });
  return true;
}

// Every protocol has a row object with four counters. Heading and rows use the same widths, 24 and
// four times 10, so a change to one must be made to the other.
void printFecRows(RendererV2& out, const Fenwa::Value& table) {
  const auto rows = out.startJsonDict("entry");
  out.addFrills("{:<24}{:>10}{:>10}{:>10}{:>10}\n", "Protocol", "Drop", "Non-ECMP", "ECMP",
                "Stale");
  for (const Fenwa::Value& protocol : table.keys("entry")) {
    const Fenwa::Value row = table.get("entry", protocol);
    const auto entry = out.startDictEntry(protocol.as<std::string>());
    out.addFrills("{:<24}", protocol.as<std::string>());
    out.addAttributes("{:>10}{:>10}{:>10}{:>10}\n", countAttr(row, "dropCount"),
                      countAttr(row, "nonEcmpCount"), countAttr(row, "ecmpCount"),
                      countAttr(row, "staleCount"));
  }
}

bool showFecSummary(const Context& context, Words& arguments) {
  arguments.expectEnd();
  const Fenwa::Value helper =
      Fenwa::construct("Rix::ShowFecProtocolSummaryCliHelper", {context.router->forwardingStatus});
  const Fenwa::Value table = helper.call("summary");
  context.render([&](RendererV2& out) {
    printFecRows(out, table);
    // The receive count is read from the table itself, not from a row, because it is not split by
    // protocol. It is printed after printFecRows has returned and closed its dictionary.
    out.addAttributes("\nReceive FECs: {}\n", countAttr(table, "receiveCount"));
  });
  return true;
}

}  // namespace

std::vector<Command> summaryCommands() {
  return {
      {"show ip route summary", "[vrf NAME]", {""}, showRouteSummary<Ipv4>},
      {"show ipv6 route summary", "[vrf NAME]", {""}, showRouteSummary<Ipv6>},
      {"show fec summary", "", {""}, showFecSummary},
  };
}

}  // namespace demo
