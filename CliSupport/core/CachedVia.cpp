/*
 * Packs the target of a via into its one interface field and unpacks it again. A tunnel, a
 * next-level FEC and a VRF to forward into all share intfId, so storing one replaces another, and
 * the forwarding action decides whether the field may be read as a FEC or as a VRF. The order
 * defined here both sorts a FEC's via set and decides which vias count as the same. The free
 * functions classify vias for display.
 */
#include "CliSupport/core/CachedVia.h"

#include <tuple>

#include "platform/registry/Describe.h"

namespace Rix {

TunnelId CachedVia::tunnelId() const {
  if (Lanx::TunnelIntfId::isTunnelIntfId(intfId_)) {
    // The port number of the tunnel interface is the tunnel's index: port 5 gives the static
    // interface tunnel with index 5.
    const auto index = static_cast<U16>(Lanx::TunnelIntfId::port(intfId_));
    return TunnelId::convertToTunnelValue(TunnelType::staticInterfaceTunnel, index);
  }
  return Lanx::DynamicTunnelIntfId::tunnelId(intfId_);
}

void CachedVia::tunnelIdIs(TunnelId id) {
  // The tunnel of a tunnel interface is carried by that interface itself.
  if (!id || id.tunnelType() == TunnelType::staticInterfaceTunnel) return;
  intfId_ = Lanx::DynamicTunnelIntfId::tunnelIdToIntfId(id);
}

FecId CachedVia::fecId() const {
  // A VRF to forward into is stored in the same kind of interface as a FEC, so without this test
  // its number would be read as a FEC.
  return isForwardingVrfAction() ? FecId() : FecId::hierarchicalIntfIdToFecId(intfId_);
}

void CachedVia::fecIdIs(FecId id) {
  if (id) intfId_ = FecId::fecIdToHierarchicalIntfId(id);
}

VrfId CachedVia::forwardingVrf() const {
  if (!isForwardingVrfAction()) return {};
  return VrfId(static_cast<U32>(Lanx::FecIdIntfId::intfIdToFecId(intfId_).value()));
}

void CachedVia::forwardingVrfIs(VrfId id) {
  // The action is not checked here. forwardingVrf gives the number back only once the via has a
  // forwarding-VRF action.
  intfId_ = Lanx::FecIdIntfId::fecIdToIntfId(FecId(id.value()));
}

bool CachedVia::operator<(const CachedVia& other) const {
  // Weights order as text, so "10" comes before "9".
  const auto rank = [](const CachedVia& v) {
    // Primaries lead because false sorts before true. Vias that are equal in all nine fields
    // become one element of a set, so a field left out here would merge vias that differ in it
    // alone.
    return std::tie(v.isBackup_, v.intfId_, v.hop_, v.viaLabel_, v.viaWeight_, v.viaIndex_,
                    v.forwardingAction_, v.vrfId_, v.vrfName_);
  };
  return rank(*this) < rank(other);
}

bool isValidDynamicTunnel(const CachedVia& via) {
  const TunnelId id = via.tunnelId();
  // A via without a tunnel fails on the null id, before its type is looked at.
  return id && id.tunnelType() != TunnelType::evpnVxlanTunnel &&
         id.tunnelType() != TunnelType::staticInterfaceTunnel;
}

bool shouldOutputForMissingVia(TunnelType type) {
  return type == TunnelType::voqFabricTunnel;
}

NexthopGroupId nexthopGroupIdFromIntfId(Lanx::IntfId intfId) {
  return Lanx::NexthopGroupIntfId::nexthopGroupId(intfId);
}

bool isDirectlyConnected(const Lanx::IpGenPrefix& prefix, std::string_view nexthop) {
  if (nexthop == "::" || nexthop == "0.0.0.0") return true;
  return prefix.isHost() &&
         Kel::withText(prefix.address(), [&](std::string_view host) { return host == nexthop; });
}

const Fenwa::TypeData& CachedVia::describe() {
  using T = CachedVia;
  // The tunnel, FEC and VRF attributes go through accessors, since they have no field of their
  // own.
  static const auto type = Fenwa::Describe<T>("Rix::CachedVia")
                               .state("hop", &T::hop_)
                               .state("vrfId", &T::vrfId_)
                               .state("vrfName", &T::vrfName_)
                               .state("intfId", &T::intfId_)
                               .state("viaWeight", &T::viaWeight_)
                               .state("viaLabel", &T::viaLabel_)
                               .state("viaIndex", &T::viaIndex_)
                               .state("isBackup", &T::isBackup_)
                               .state("forwardingAction", &T::forwardingAction_)
                               .state("tunnelId", &T::tunnelId, &T::tunnelIdIs)
                               .state("fecId", &T::fecId, &T::fecIdIs)
                               .state("forwardingVrf", &T::forwardingVrf, &T::forwardingVrfIs)
                               .operation("isForwardingVrfAction", &T::isForwardingVrfAction)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& CachedFallbackVia::describe() {
  using T = CachedFallbackVia;
  static const auto type = Fenwa::Describe<T>("Rix::CachedFallbackVia")
                               .state("decapType", &T::decapType_)
                               .state("vrfName", &T::vrfName_)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& CachedNhgVia::describe() {
  using T = CachedNhgVia;
  static const auto type = Fenwa::Describe<T>("Rix::CachedNhgVia")
                               .state("nhgId", &T::nhgId_)
                               .state("nhgName", &T::nhgName_)
                               .constructor<>();
  return type;
}

}  // namespace Rix
