#pragma once

// The two ways to name a class of traffic. Each is one byte.

#include "platform/base/Bounded.h"

namespace Lanx {

struct DscpValueLimits {
  using Rep = U8;
  static constexpr std::string_view typeName = "Lanx::DscpValue";
  static constexpr U64 min = 0, max = 255, initial = 0;
  static constexpr const char* message = "Lanx::DscpValue::value > 8 bits not allowed";
};

using DscpValue = Kel::Bounded<DscpValueLimits>;

}  // namespace Lanx

namespace Qos {

struct TrafficClassLimits : Lanx::DscpValueLimits {
  static constexpr std::string_view typeName = "Qos::TrafficClass";
  static constexpr const char* message = "Qos::TrafficClass::value > 8 bits not allowed";
};

using TrafficClass = Kel::Bounded<TrafficClassLimits>;

}  // namespace Qos
