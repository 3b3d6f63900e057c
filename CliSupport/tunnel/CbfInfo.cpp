/*
 * Describes to the Fenwa type registry the value types that carry a route's class-based forwarding
 * overrides, giving each attribute a name, a kind and its accessors. The descriptions follow the
 * nesting of the data: the override info holds named sets, a set holds indexed overrides, and an
 * override holds a policy and a set of colored endpoints. An attribute added to one of these types
 * needs its own entry here to be described.
 */
#include "CliSupport/tunnel/CbfInfo.h"

#include "platform/registry/Describe.h"

namespace Rix {

const Fenwa::TypeData& ColoredTepInfo::describe() {
  using T = ColoredTepInfo;
  // Built on the first call and shared by later ones; C++ makes the initialisation of a local
  // static thread-safe.
  static const auto type =
      Fenwa::Describe<T>("Rix::ColoredTepInfo")
          .input("ctep", &T::ctep_)
          .state("algorithm", &T::algorithm_)
          .collection("sortedVia", &T::sortedVia_, &T::sortedViaIs)
          .collection("vpnLabel", &T::vpnLabel_, &T::vpnLabelIs)
          .collection("viaLabel", &T::viaLabel_, &T::viaLabelIs)
          .collection("tunnelLabelStack", &T::tunnelLabelStack_, &T::tunnelLabelStackIs)
          .constructor<Tunnel::TunnelTable::ColoredTunnelEndpoint>();
  return type;
}

const Fenwa::TypeData& ColoredTepInfoSet::describe() {
  using T = ColoredTepInfoSet;
  static const auto type = Fenwa::Describe<T>("Rix::ColoredTepInfoSet")
                               .collection("ctepInfo", &T::ctepInfo_, &T::ctepInfoIs)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& CbfInfo::describe() {
  using T = CbfInfo;
  // The constructor's parameter types stand in the order of the two inputs, policy first, and have
  // to match a constructor of the class.
  static const auto type = Fenwa::Describe<T>("Rix::CbfInfo")
                               .input("policyInfo", &T::policyInfo_)
                               .input("ctepInfoSet", &T::ctepInfoSet_)
                               .collection("dscpValues", &T::dscpValues_, &T::dscpValuesIs)
                               .collection("tcValues", &T::tcValues_, &T::tcValuesIs)
                               .state("vrfName", &T::vrfName_)
                               .constructor<PolicyInfo, ColoredTepInfoSet>();
  return type;
}

const Fenwa::TypeData& CbfInfoSet::describe() {
  using T = CbfInfoSet;
  static const auto type = Fenwa::Describe<T>("Rix::CbfInfoSet")
                               .collection("cbfInfo", &T::cbfInfo_, &T::cbfInfoIs)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& CbfOverrideInfo::describe() {
  using T = CbfOverrideInfo;
  // The constructor's argument lands in a state, not in an input, so parameter 0 gets its name
  // here.
  static const auto type = Fenwa::Describe<T>("Rix::CbfOverrideInfo")
                               .extraParameter(0, "isVrfSelectionCbf")
                               .state("isVrfSelectionCbf", &T::isVrfSelectionCbf_)
                               .collection("cbfInfoSetCol", &T::cbfInfoSetCol_, &T::cbfInfoSetColIs)
                               .constructor<bool>();
  return type;
}

}  // namespace Rix
