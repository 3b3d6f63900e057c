#pragma once

#include "platform/base/Node.h"

namespace Dsf {

struct VirtualOutputIntfIdTable : Fenwa::Node {};
struct VirtualOutputPoIntfIdTable : Fenwa::Node {};

}  // namespace Dsf
