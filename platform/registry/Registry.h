#pragma once

// The process's one type registry: how a host reaches a loaded library by name.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry/TypeData.h"
#include "platform/registry/Value.h"

namespace Fenwa {

struct ModuleInspectData {
  String name;
  std::vector<const TypeData*> types;

  // Registers a module's types for the life of the process.
  static void loaded(ModuleInspectData module);
};

// At namespace scope, registers a module when its library is loaded.
struct ModuleRegistration {
  ModuleRegistration(String name, std::vector<const TypeData*> types) {
    ModuleInspectData::loaded({std::move(name), std::move(types)});
  }
};

// In the order of their registration.
std::vector<ModuleInspectData> loadedModules();

// The type of that fully qualified name, or the registry's error.
const TypeData& findType(std::string_view name);

inline Value construct(std::string_view type, const Arguments& arguments = {}) {
  return findType(type).construct(arguments);
}

}  // namespace Fenwa
