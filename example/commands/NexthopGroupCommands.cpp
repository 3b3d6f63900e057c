/*
 * Provides the `show nexthop-group` command. The handler turns the words after the command into
 * one library object, rejects leftover words, and only then lets the object write itself to the
 * context's descriptor.
 */
#include "example/commands/NexthopGroupCommands.h"

#include "example/router/NexthopGroupQuery.h"

namespace demo {
namespace {

// The keywords are tried before a free word is read as a name, so a group called `summary` or `id`
// cannot be asked for by name.
Fenwa::Value makeHelper(const Router& router, Words& arguments) {
  if (arguments.accept("summary")) return makeNexthopGroupSummary(router);
  if (arguments.accept("mapping")) return makeNexthopGroupMapping(router);

  NexthopGroupQuery query;
  if (arguments.accept("id")) {
    query.id = arguments.take<U32>("group id");
  } else if (arguments.accept("unprogrammed")) {
    query.onlyUnprogrammed = true;
  } else if (!arguments.atEnd()) {
    query.name = arguments.take("group name");
  }
  return makeNexthopGroupDisplay(router, query);
}

bool showNexthopGroup(const Context& context, Words& arguments) {
  const Fenwa::Value helper = makeHelper(*context.router, arguments);
  arguments.expectEnd();
  helper.call("render", {context.fd, context.fmt()});
  return true;
}

}  // namespace

std::vector<Command> nexthopGroupCommands() {
  return {{"show nexthop-group",
           "[NAME | id N | unprogrammed | summary | mapping]",
           {"", "id 1", "unprogrammed", "summary", "mapping"},
           showNexthopGroup}};
}

}  // namespace demo
