#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "example/router/Router.h"
#include "example/router/StaticRoute.h"
#include "platform/registry/Registry.h"

namespace test {

using demo::StaticRoute;
using Fenwa::construct;
using Fenwa::Value;
using Routing::RouteType;

inline constexpr const char* mac = "02:00:00:00:00:01";

inline Routing::RouteKey keyOf(std::string_view prefix, Routing::RoutePreference preference = 1) {
  return {Lanx::IpGenPrefix(prefix), preference};
}

// A route list that is edited and saved by name, as the CLI does it.
class StaticRoutesFixture : public testing::Test {
protected:
  // The refusal, if there is one.
  std::string tryAdd(const StaticRoute& command) { return demo::configure(helper, list, command); }

  void add(const std::vector<StaticRoute>& commands) {
    for (const StaticRoute& command : commands) EXPECT_EQ(tryAdd(command), "") << command.prefix;
  }

  void startOver() { list->route.clear(); }

  Routing::Route& route(std::string_view prefix) { return *list->route.at(keyOf(prefix)); }

  std::string saveWith(const Value& saver, bool saveAll = false, std::string_view command = "") {
    return saver.call("save", {list, saveAll, command, defaults, "default", router.commandTags})
        .as<std::string>();
  }

  // The lines without their command words, after a line break that lets a test lay them out.
  std::string saved(bool saveAll = false) {
    return "\n" + saveWith(construct("Rix::StaticRoutesCliSaver"), saveAll);
  }

  demo::Router router;
  Fenwa::Ptr<Routing::RouteInput> list = router.ipv4.staticRoutes;
  Value helper = construct("Rix::IpRouteCliPluginHelper", {router.ipv4.hardwareStatus});
  Value defaults = demo::staticRouteDefaults();
};

}  // namespace test
