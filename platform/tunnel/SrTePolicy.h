#pragma once

#include "platform/base/Bounded.h"
#include "platform/base/Node.h"
#include "platform/net/IpAddr.h"

namespace SrTePolicy {

struct PolicyKey {
  Lanx::IpGenAddr endpoint;
  U32 color = 0;

  bool operator==(const PolicyKey&) const = default;
};

struct WeightLimits {
  using Rep = U32;
  static constexpr std::string_view typeName = "SrTePolicy::Weight";
  static constexpr U64 min = 1, max = 0xffffffff, initial = 1;
  static constexpr const char* message =
      "SrTePolicy::Weight::value < SrTePolicy::Weight::min or > SrTePolicy::Weight::max not "
      "allowed";
};

// A segment list's share of its policy's traffic.
using Weight = Kel::Bounded<WeightLimits>;

struct PolicyStatus : Fenwa::Node {};
struct CbfFecOverrideMap : Fenwa::Node {};

}  // namespace SrTePolicy
