#pragma once

#include "platform/base/Node.h"

namespace FlexAlgo {

struct Config : Fenwa::Node {};

}  // namespace FlexAlgo
