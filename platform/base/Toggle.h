#pragma once

#include <string_view>

// Whether the feature toggle `name` of `file` is on; `defaultState` unless a host has set it.
bool getToggleState(std::string_view name, std::string_view file, bool defaultState);

// Callers cache a toggle for the life of the process, so this must come before its first use.
void setToggleState(std::string_view name, std::string_view file, bool state);
