#pragma once

#include "platform/base/Node.h"

namespace Routing::Cbf {

struct VrfSelectionPolicyMap : Fenwa::Node {};

}  // namespace Routing::Cbf
