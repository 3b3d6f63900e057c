#pragma once

#include "platform/base/Node.h"

namespace Tunnel::CliSupport {

struct CachedIpTunnelInfo {};
struct CachedTunVia {};

}  // namespace Tunnel::CliSupport
