#pragma once

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace Kel {

// A directory of entities of any type, by name. A name may outlive its entity.
struct Dir : Fenwa::Node {
  OrderedMap<Fenwa::String, Fenwa::Ptr<const Fenwa::Node>> entity;

  // Null when the name is unknown or its entity has vanished.
  const Fenwa::Ptr<const Fenwa::Node>& entityPtr(const Fenwa::String& name) const {
    return lookup(entity, name);
  }
};

}  // namespace Kel
