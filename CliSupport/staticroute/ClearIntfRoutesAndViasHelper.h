#pragma once

#include "platform/registry/Attribute.h"
#include "platform/routing/RouteList.h"

namespace Rix {

class ClearIntfRoutesAndViasHelper {
  KEL_VALUE(ClearIntfRoutesAndViasHelper);
  ClearIntfRoutesAndViasHelper() = default;

  // Removes every via that leaves by the interface, and every route that this leaves without one.
  void clearIntfRoutesAndViasHelper(const Fenwa::Ptr<Routing::RouteList>& config,
                                    const Fenwa::String& intfName) const;
};

}  // namespace Rix
