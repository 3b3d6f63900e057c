#include "platform/registry/Registry.h"

#include <map>
#include <mutex>

#include "platform/base/Assert.h"

namespace Fenwa {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<ModuleInspectData> modules;
  // The platform's own base is known before any module is loaded.
  std::map<String, const TypeData*, std::less<>> types{{nodeType().name, &nodeType()}};
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void ModuleInspectData::loaded(ModuleInspectData module) {
  const std::lock_guard guard(registry().mutex);
  for (const TypeData* type : module.types) {
    const bool isNew = registry().types.emplace(type->name, type).second;
    assertThat(isNew, type->name + " is registered once");
  }
  registry().modules.push_back(std::move(module));
}

std::vector<ModuleInspectData> loadedModules() {
  const std::lock_guard guard(registry().mutex);
  return registry().modules;
}

const TypeData& findType(std::string_view name) {
  const std::lock_guard guard(registry().mutex);
  const auto entry = registry().types.find(name);
  if (entry == registry().types.end()) throw RegistryException(String(name) + ": no such type");
  return *entry->second;
}

}  // namespace Fenwa
