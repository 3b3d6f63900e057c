/*
 * Keeps the host's settings in one mutex-guarded map, keyed by name and file together, so equal
 * names in different files stay independent.
 */
#include "platform/base/Toggle.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

using NameAndFile = std::pair<std::string, std::string>;

std::mutex mutex;
std::map<NameAndFile, bool> states;

}  // namespace

bool getToggleState(std::string_view name, std::string_view file, bool defaultState) {
  const std::lock_guard guard(mutex);
  const auto entry = states.find(NameAndFile(name, file));
  // A miss stores nothing, so a later call may pass another default.
  return entry == states.end() ? defaultState : entry->second;
}

void setToggleState(std::string_view name, std::string_view file, bool state) {
  const std::lock_guard guard(mutex);
  states[NameAndFile(name, file)] = state;
}
