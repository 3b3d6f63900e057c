#pragma once

#include <compare>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/routing/Vrf.h"

namespace ConnectivityMonitor {

struct HostNameVrfKey {
  Fenwa::String hostName;
  L3::VrfName vrfName;

  auto operator<=>(const HostNameVrfKey&) const = default;
};

struct StatusDir : Fenwa::Node {
  Kel::OrderedSet<HostNameVrfKey> unreachableHost;
};

}  // namespace ConnectivityMonitor
