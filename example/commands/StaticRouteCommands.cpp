/*
 * Provides two commands that show static routes and two that check a planned change without making
 * it. The check handlers parse typed words, pass the router's state to a library checker and hand
 * the resulting object to printVerdict. That function prints the outcome and makes it the
 * command's result, so a refused address or route distinguisher returns false, while the show
 * commands return true.
 */
#include "example/commands/StaticRouteCommands.h"

#include "example/router/Router.h"
#include "example/router/StaticRoute.h"
#include "platform/registry/Registry.h"

namespace demo {
namespace {

using cliprint::attr;
using Fenwa::construct;
using Fenwa::Value;

constexpr std::string_view managementPrefix = "Management";

bool showStaticRoutes(const Context& context, Words& arguments) {
  arguments.expectEnd();
  dumpStaticRoutes(*context.router, context.fd, context.fmt());
  return true;
}

// The saved text is complete before rendering starts and goes out as the single attribute
// `config`.
bool showRunningConfig(const Context& context, Words& arguments) {
  arguments.expectEnd();
  const std::string text = savedStaticRoutes(*context.router);
  context.render([&](cliprint::RendererV2& out) { out.addAttributes("{}", attr("config", text)); });
  return true;
}

// Prints a check's verdict, whose reason is the attribute `messageName`, and returns it.
bool printVerdict(const Context& context, const Value& verdict, std::string_view messageName) {
  // Both values are read before rendering. The attribute name for the reason is a parameter
  // because the address verdicts call it `msg` and the route distinguisher checker calls it
  // `errorMessage`.
  const bool acceptable = verdict.get("acceptable").as<bool>();
  const auto message = verdict.get(messageName).as<std::string>();
  // The attribute keeps the boolean as its value but is shown as `ok` or as nothing, so a refusal
  // prints just its message.
  context.render([&](cliprint::RendererV2& out) {
    out.addAttributes("{}{}\n", attr("acceptable", acceptable).shownAs(acceptable ? "ok" : ""),
                      attr("message", message));
  });
  return acceptable;
}

// An IPv4 address is checked as the interface's new primary address.
Value checkIpv4(const Router& router, const std::string& intf,
                const Lanx::IpAddrWithMask& address) {
  const Value query = construct(
      "Rix::AddressQueryParams",
      {router.ipConfig, intf, managementPrefix, "allowAddressMatch", "allowNoMatch", address});
  return construct("Rix::AddressAssignmentChecker").call("check", {query});
}

// Unlike the IPv4 query, this one takes no match options, so the two argument lists cannot be
// merged.
Value checkIpv6(const Router& router, const std::string& intf,
                const Lanx::Ip6AddrWithMask& address) {
  const Value query =
      construct("Rix::Address6QueryParams", {router.ip6Config, intf, managementPrefix, address});
  return construct("Rix::Address6AssignmentChecker").call("check", {query});
}

bool checkAddress(const Context& context, Words& arguments) {
  const std::string intf = arguments.take<Lanx::IntfId>("interface").stringValue();
  // A colon occurs in IPv6 text but not in dotted IPv4 text. The test only peeks, which leaves the
  // word for the branch that parses it.
  const bool isIpv6 = arguments.peek().find(':') != std::string_view::npos;
  const Value verdict =
      isIpv6 ? checkIpv6(*context.router, intf, arguments.take<Lanx::Ip6AddrWithMask>("address"))
             : checkIpv4(*context.router, intf, arguments.take<Lanx::IpAddrWithMask>("address"));
  arguments.expectEnd();
  return printVerdict(context, verdict, "msg");
}

// There is no separate `check` call as for addresses: the constructed checker itself carries the
// verdict, so it goes straight to printVerdict.
bool checkRd(const Context& context, Words& arguments) {
  const auto vrf = arguments.take<L3::VrfName>("VRF");
  const auto rd = arguments.take<Lanx::RouteDistinguisher>("route distinguisher");
  arguments.expectEnd();
  const Router& router = *context.router;
  const Value checker =
      construct("Rix::RdAssignmentChecker", {router.rdAutoInputs, router.rdConfigInputs, vrf, rd});
  return printVerdict(context, checker, "errorMessage");
}

}  // namespace

std::vector<Command> staticRouteCommands() {
  return {
      {"show static-routes", "", {""}, showStaticRoutes},
      {"show running-config", "", {""}, showRunningConfig},
      {"check address",
       "INTERFACE ADDRESS/LENGTH",
       {"Ethernet9 10.0.99.1/24", "Ethernet9 10.0.1.9/24"},
       checkAddress},
      {"check rd", "VRF RD", {"red 65000:2", "red 65000:1"}, checkRd},
  };
}

}  // namespace demo
