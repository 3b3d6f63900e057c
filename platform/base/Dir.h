#pragma once

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace Kel {

// A directory of entities of any type, by name. A name may outlive its entity.
struct Dir : Fenwa::Node {
  OrderedMap<Fenwa::String, Fenwa::Ptr<const Fenwa::Node>> entity;
};

}  // namespace Kel
