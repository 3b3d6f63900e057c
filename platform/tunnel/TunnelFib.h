#pragma once

#include "platform/base/Node.h"

namespace Tunnel::TunnelFib {

struct UnifiedTunnelFibView : Fenwa::Node {};

}  // namespace Tunnel::TunnelFib
