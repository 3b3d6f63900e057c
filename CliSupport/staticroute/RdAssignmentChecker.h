#pragma once

#include "platform/base/Dir.h"
#include "platform/registry/Attribute.h"
#include "platform/routing/IpConfig.h"

namespace Rix {

// Whether a VRF may have a route distinguisher, which no other VRF may be using. The answer stands
// as soon as the checker is built.
class RdAssignmentChecker {
  KEL_VALUE(RdAssignmentChecker);
  RdAssignmentChecker() = default;
  RdAssignmentChecker(Fenwa::Ptr<const Kel::Dir> rdAutoInputDir,
                      Fenwa::Ptr<const Kel::Dir> rdConfigInputDir, L3::VrfName vrfName,
                      const Lanx::RouteDistinguisher& routeDistinguisher);

  KEL_INPUT(rdAutoInputDir, Fenwa::Ptr<const Kel::Dir>);
  KEL_INPUT(rdConfigInputDir, Fenwa::Ptr<const Kel::Dir>);
  KEL_INPUT(vrfName, L3::VrfName);
  KEL_INPUT(routeDistinguisher, Lanx::RouteDistinguisher);
  KEL_STATE(acceptable, bool, true);
  KEL_STATE(errorMessage, Fenwa::String);

  // Records the first conflict in one directory of `Ip::RouteDistinguisherInput`s, if there is one.
  void handleInputDir(const Fenwa::Ptr<const Kel::Dir>& inputDir);

  // Checks the configured route distinguishers and, if they pass, the automatic ones.
  void handleInitialized();
};

}  // namespace Rix
