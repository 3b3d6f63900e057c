#pragma once

#include <string_view>

#include "platform/base/Types.h"

namespace Lanx {

// The three forms of RFC 4364: "65000:100", "192.0.2.1:100" and "4200000000:100". The default value
// is "0:0".
class RouteDistinguisher {
public:
  RouteDistinguisher() = default;
  explicit RouteDistinguisher(std::string_view text);

  Fenwa::String stringValue() const;
  bool operator==(const RouteDistinguisher&) const = default;

private:
  bool administratorIsAddress_ = false;
  U32 administrator_ = 0;
  U32 assignedNumber_ = 0;
};

}  // namespace Lanx
