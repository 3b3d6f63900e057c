#pragma once

#include "platform/base/Node.h"

namespace Tunnel::CliSupport {

struct SortedTunViaSet : Fenwa::Node {};

}  // namespace Tunnel::CliSupport
