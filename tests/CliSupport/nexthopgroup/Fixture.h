#pragma once

#include <string>

#include "example/router/NexthopGroupBuilder.h"
#include "example/router/NexthopGroupQuery.h"
#include "platform/registry/Registry.h"
#include "tests/support/Output.h"
#include "tests/support/Process.h"

namespace test {

using namespace demo;
using Fenwa::Value;
using Lanx::IpGenAddr;
using testing::ElementsAre;
using testing::HasSubstr;

inline std::string rendered(const Value& helper, U32 format = textFormat) {
  return captureOutput([&](U32 fd) { helper.call("render", {fd, format}); });
}

inline std::string renderedJson(const Value& helper) {
  return checkedJson(rendered(helper, jsonFormat));
}

struct NexthopGroupTest : testing::Test {
  NexthopGroupBuilder group(GroupType type, U32 id = 1, std::string_view name = "g") {
    return {router, id, name, type};
  }

  Value display(const NexthopGroupQuery& query = {}) const {
    return makeNexthopGroupDisplay(router, query);
  }

  // Begins with a newline, as a raw string does. It checks the JSON's syntax too.
  std::string text(const NexthopGroupQuery& query = {}) const {
    renderedJson(display(query));
    return "\n" + rendered(display(query));
  }

  // The text of the group "g" from its first heading of entries on, that heading left out.
  std::string entryLines() const {
    const std::string block = text({.name = "g"});
    return block.substr(block.find('\n', block.find("  Entries (")));
  }

  std::string json(const NexthopGroupQuery& query = {}) const {
    return jsonAt(renderedJson(display(query)), {"nexthopGroups"});
  }

  // A member of the group "g".
  std::string member(std::string_view name) const { return jsonAt(json(), {"g", name}); }

  Router router;
  Routing::Hardware::Status& hardware = *router.ipv4.hardwareStatus;
};

}  // namespace test
