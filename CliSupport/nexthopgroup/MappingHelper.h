#pragma once

#include <utility>

#include "CliSupport/nexthopgroup/Inputs.h"
#include "platform/registry/Attribute.h"

namespace Rix {

// The table of the configured groups' ids and names.
class NexthopGroupMappingHelper {
  KEL_VALUE(NexthopGroupMappingHelper);
  NexthopGroupMappingHelper() = default;
  NexthopGroupMappingHelper(NhgConfigPtr nhgConfig, NhgEntryStatusPtr nhgEntryStatus)
      : nhgConfig_(std::move(nhgConfig)), nhgEntryStatus_(std::move(nhgEntryStatus)) {}

  KEL_INPUT(nhgConfig, NhgConfigPtr);
  KEL_INPUT(nhgEntryStatus, NhgEntryStatusPtr);
  KEL_MAP(nhgIdName, Kel::OrderedMap<NexthopGroupId, Fenwa::String>);

  // Adds the groups to `nhgIdName`, which is not emptied first, and prints it.
  void render(U32 fd, U32 fmt);
};

}  // namespace Rix
