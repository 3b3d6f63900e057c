#pragma once

// Command tags: labels that let an operator remove a group of configuration commands at once.

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace ConfigTag {

using ConfigTagId = U16;
inline constexpr ConfigTagId noTag = 0;

enum class RemoveOrDisassociate : U8 { remove, disassociate };

struct ConfigTagIdState : Fenwa::Node {
  Kel::HashMap<ConfigTagId, Fenwa::String> tagIdToTagStr;
};

}  // namespace ConfigTag
