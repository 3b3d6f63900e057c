/*
 * Keeps the display copy of a FEC consistent while different parts of a table print it. The maps
 * of weights and actions are derived from the via set, so they have to be filed again after the
 * set changes. Each role gets display maps of its own through a chain of twins, and a loop mark
 * remembers where in a print it was found. The free functions create a FEC or classify it by its
 * vias.
 */
#include "CliSupport/core/CachedFec.h"

#include <algorithm>

#include "platform/registry/Describe.h"

namespace Rix {

void CachedFec::indexVias(bool withActions) {
  viaWeightDelAll();
  viaForwardingActionDelAll();
  U16 position = 0;
  for (const CachedVia& each : via_) {
    // A via without a weight files nothing but still takes up its position: an empty weight
    // followed by "3" gives a single entry, "3" at position 1.
    if (!each.viaWeight().empty()) viaWeightIs(position, each.viaWeight());
    if (withActions) viaForwardingActionIs(position, each.forwardingAction());
    ++position;
  }
}

void CachedFec::markLooping(U32 line) {
  loopMarkedAt_ = loopingHfec_ ? std::min(loopMarkedAt_, line + 1) : line + 1;
  loopingHfec_ = true;
}

CachedFec& CachedFec::displayFor(FecRole role) {
  // Without vias there is nothing to fill in, and the route cache's entries serve every role.
  if (via_.empty()) return *this;
  // The first role claims this object, and the weight is saved before that role's display can
  // lower it.
  if (!role_) {
    role_ = role;
    snapshotWeight_ = weight_;
  }
  if (role_ == role) return *this;
  // A new twin has no role yet, so the call below lets it claim the one asked for. Further roles
  // walk down the chain in the same way.
  if (!twin_) twin_ = makeTwin();
  return twin_->displayFor(role);
}

// This FEC as the snapshot left it.
Fenwa::Ptr<CachedFec> CachedFec::makeTwin() const {
  Fenwa::Ptr<CachedFec> twin = CachedFecIs(fecId_);
  twin->via_ = via_;
  twin->backupViaIndex_ = backupViaIndex_;
  // The current weight may be lower by now. The saved one is valid here, because displayFor makes
  // a twin only after a role was claimed.
  twin->weight_ = snapshotWeight_;
  twin->hasBackup_ = hasBackup_;
  twin->isHfec_ = isHfec_;
  twin->ucmpEligible_ = ucmpEligible_;
  // A filled action map shows that the snapshot filed actions, so the twin files them too.
  twin->indexVias(/*withActions=*/!viaForwardingAction_.empty());
  return twin;
}

Fenwa::Ptr<CachedFec> cachedFecFactory(FecId fecId) {
  return CachedFec::CachedFecIs(fecId);
}

bool isNexthopGroupFec(const CachedFec* fec) {
  // The via order puts backups last, so the first via is a primary one if there is any.
  return fec && !fec->via().empty() &&
         Lanx::NexthopGroupIntfId::isNexthopGroupIntfId(fec->via().begin()->intfId());
}

bool isGribiDecapOnlyFec(const CachedFec* fec) {
  if (!fec || fec->via().size() != 1) return false;
  const CachedVia& via = *fec->via().begin();
  return !via.intfId() && via.forwardingAction() == ForwardingAction::decap;
}

const Fenwa::TypeData& CachedFec::describe() {
  using T = CachedFec;
  static const auto type =
      Fenwa::Describe<T>("Rix::CachedFec")
          .state("numEntries", &T::numEntries_)
          .input("fecId", &T::fecId_)
          .collection("via", &T::via_, &T::viaIs)
          .collection("viaTypeString", &T::viaTypeString_, &T::viaTypeStringIs)
          .collection("nexthopAddr", &T::nexthopAddr_, &T::nexthopAddrIs)
          .collection("interface", &T::interface_, &T::interfaceIs)
          .collection("vrfId", &T::vrfId_, &T::vrfIdIs)
          .collection("vrfName", &T::vrfName_, &T::vrfNameIs)
          .collection("interfaceDescription", &T::interfaceDescription_, &T::interfaceDescriptionIs)
          .collection("label", &T::label_, &T::labelIs)
          .collection("viaWeight", &T::viaWeight_, &T::viaWeightIs)
          .collection("viaForwardingAction", &T::viaForwardingAction_, &T::viaForwardingActionIs)
          .collection("viaEvpnEntry", &T::viaEvpnEntry_, &T::viaEvpnEntryIs)
          .collection("viaLabelStack", &T::viaLabelStack_, &T::viaLabelStackIs)
          .collection("hostToCpu", &T::hostToCpu_, &T::hostToCpuIs)
          .collection("tunVia", &T::tunVia_, &T::tunViaIs)
          .collection("tunViaPolicyInfoSet", &T::tunViaPolicyInfoSet_, &T::tunViaPolicyInfoSetIs)
          .collection("tunViaBackupVia", &T::tunViaBackupVia_, &T::tunViaBackupViaIs)
          .collection("ipEncapTunInfo", &T::ipEncapTunInfo_, &T::ipEncapTunInfoIs)
          .collection("nhgVia", &T::nhgVia_, &T::nhgViaIs)
          .collection("nhgName", &T::nhgName_, &T::nhgNameIs)
          .collection("fallbackVia", &T::fallbackVia_, &T::fallbackViaIs)
          .state("backupViaIndex", &T::backupViaIndex_)
          .state("weight", &T::weight_)
          .state("hasBackup", &T::hasBackup_)
          .operation("nPrimaryVias", &T::nPrimaryVias)
          .state("isHfec", &T::isHfec_)
          .state("loopingHfec", &T::loopingHfec_)
          .state("ucmpEligible", &T::ucmpEligible_)
          .factory("Rix::cachedFecFactory", cachedFecFactory);
  return type;
}

}  // namespace Rix
