/*
 * Describes the policy value types to the registry, tying each attribute name to the member or
 * accessor behind it, so that the types can be built and read by name.
 */
#include "CliSupport/core/PolicyInfo.h"

#include "platform/registry/Describe.h"

namespace Rix {

const Fenwa::TypeData& PolicyInfo::describe() {
  using T = PolicyInfo;
  // Built on the first call and shared by later ones. The constructor takes the two inputs in the
  // order index, policyKey.
  static const auto type = Fenwa::Describe<T>("Rix::PolicyInfo")
                               .input("index", &T::index_)
                               .input("policyKey", &T::policyKey_)
                               .state("tunnelId", &T::tunnelId_)
                               .collection("sortedVia", &T::sortedVia_, &T::sortedViaIs)
                               .state("vpnLabel", &T::vpnLabel_)
                               .state("policyWeight", &T::policyWeight_)
                               .state("labelStack", &T::labelStack_)
                               .collection("viaLabel", &T::viaLabel_, &T::viaLabelIs)
                               .collection("weight", &T::weight_, &T::weightIs)
                               .constructor<U16, SrTePolicy::PolicyKey>();
  return type;
}

const Fenwa::TypeData& PolicyInfoSet::describe() {
  using T = PolicyInfoSet;
  // The map is keyed by each policy's own index, which keeps policies reached through different
  // vias apart.
  static const auto type = Fenwa::Describe<T>("Rix::PolicyInfoSet")
                               .collection("policyInfo", &T::policyInfo_, &T::policyInfoIs)
                               .constructor<>();
  return type;
}

}  // namespace Rix
