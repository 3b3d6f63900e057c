/*
 * Looks for another VRF that already uses a route distinguisher. The constructor stores the inputs
 * and runs the whole check, going through the configured directory and then the automatic one. The
 * outcome builds up in `acceptable_` and `errorMessage_`: it starts as acceptable, and a conflict
 * can only turn it to refused.
 */
#include "CliSupport/staticroute/RdAssignmentChecker.h"

#include "platform/registry/Describe.h"

namespace Rix {

RdAssignmentChecker::RdAssignmentChecker(Fenwa::Ptr<const Kel::Dir> rdAutoInputDir,
                                         Fenwa::Ptr<const Kel::Dir> rdConfigInputDir,
                                         L3::VrfName vrfName,
                                         const Lanx::RouteDistinguisher& routeDistinguisher)
    : rdAutoInputDir_(std::move(rdAutoInputDir)),
      rdConfigInputDir_(std::move(rdConfigInputDir)),
      vrfName_(std::move(vrfName)),
      routeDistinguisher_(routeDistinguisher) {
  // Must come after the initializers, since the check reads the stored inputs.
  handleInitialized();
}

void RdAssignmentChecker::handleInitialized() {
  handleInputDir(rdConfigInputDir_);
  // Skipped after a conflict, so that the message about the configured one is not overwritten.
  if (acceptable_) handleInputDir(rdAutoInputDir_);
}

void RdAssignmentChecker::handleInputDir(const Fenwa::Ptr<const Kel::Dir>& inputDir) {
  // A missing directory counts as one without conflicts.
  if (!inputDir) return;
  for (const auto& entry : inputDir->entity) {
    // Other agents own the directory: an entry may have vanished, or be something else.
    const auto* input = dynamic_cast<const Ip::RouteDistinguisherInput*>(entry.second.get());
    // `dynamic_cast` gives null both for a null entry and for an object of another type.
    if (!input) continue;
    for (const auto& [vrf, rd] : input->routeDistinguisher) {
      // A VRF may be given the value it already has. If VRF red holds 65000:1, asking for it on
      // red passes, while asking on blue is refused and red is named.
      if (rd != routeDistinguisher_ || vrf == vrfName_) continue;
      acceptableIs(false);
      errorMessageIs(fmt::format("RD {} already in use by VRF {}", rd, vrf));
      // Ends the search in this directory. Without a conflict the state is left untouched, so an
      // earlier refusal survives.
      return;
    }
  }
}

const Fenwa::TypeData& RdAssignmentChecker::describe() {
  using Self = RdAssignmentChecker;
  using DirPtr = Fenwa::Ptr<const Kel::Dir>;
  // The constructor registered here is the one that runs the check. An object made with the
  // default constructor reports acceptable without having compared anything.
  static const auto type =
      Fenwa::Describe<Self>("Rix::RdAssignmentChecker")
          .input("rdAutoInputDir", &Self::rdAutoInputDir_)
          .input("rdConfigInputDir", &Self::rdConfigInputDir_)
          .input("vrfName", &Self::vrfName_)
          .input("routeDistinguisher", &Self::routeDistinguisher_)
          .state("acceptable", &Self::acceptable_)
          .state("errorMessage", &Self::errorMessage_)
          .operation("handleInputDir", &Self::handleInputDir, "inputDir")
          .operation("handleInitialized", &Self::handleInitialized)
          .constructor<DirPtr, DirPtr, L3::VrfName, Lanx::RouteDistinguisher>();
  return type;
}

}  // namespace Rix
