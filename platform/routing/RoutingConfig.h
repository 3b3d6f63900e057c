#pragma once

#include <string_view>

#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace Routing {

struct ConfigGen : Fenwa::Node {
  bool routingEnabled = true;
};

}  // namespace Routing

namespace L3 {

struct Config : Fenwa::Node {
  static constexpr std::string_view ribd = "ribd";
  static constexpr std::string_view multiAgent = "multi-agent";

  Fenwa::String protocolAgentModel{multiAgent};
};

}  // namespace L3
