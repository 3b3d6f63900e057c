#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Types.h"

namespace test {

inline constexpr U32 textFormat = 1;
inline constexpr U32 jsonFormat = 2;

// What `write` writes to the descriptor it is given.
std::string captureOutput(const std::function<void(U32 fd)>& write);

// `json` without its insignificant white space, members in their order: lets a test lay out the
// JSON it expects. Fails the test if it is not strictly valid UTF-8 JSON, or repeats a key in an
// object.
std::string compactJson(std::string_view json);

// The same for an operation's whole output, which must be one object and a newline.
std::string checkedJson(std::string_view output);

// The compact text of the part of `json` at `path`, a list of member names and list positions;
// "absent" if there is none.
std::string jsonAt(std::string_view json, std::initializer_list<std::string_view> path);

}  // namespace test
