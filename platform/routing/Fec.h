#pragma once

// The FIB's forwarding equivalence classes: the sets of next hops that routes share.

#include <span>
#include <vector>

#include "platform/base/Node.h"
#include "platform/net/FecId.h"
#include "platform/net/IpAddr.h"
#include "platform/net/Mpls.h"
#include "platform/net/TunnelId.h"
#include "platform/routing/Vrf.h"
#include "platform/tables/Table.h"

namespace Kyto::Fib {

enum class ForwardingAction : U8 { forward = 0, vrfLookup = 1, decap = 2, decapAndVrfLookup = 3 };

// Whether a via hands the packet to another VRF.
constexpr bool isForwardingVrfAction(ForwardingAction action) {
  return action == ForwardingAction::vrfLookup || action == ForwardingAction::decapAndVrfLookup;
}

struct ViaIndexLimits {
  using Rep = U16;
  static constexpr std::string_view typeName = "Kyto::Fib::ViaIndex";
  static constexpr U64 min = 0, max = 599, initial = 0;
  static constexpr const char* message =
      "Kyto::Fib::ViaIndex::value < Kyto::Fib::ViaIndex::min or > Kyto::Fib::ViaIndex::max not "
      "allowed";
};

using ViaIndex = Kel::Bounded<ViaIndexLimits>;

}  // namespace Kyto::Fib

namespace Kyto::FibGen {

struct Via {
  Lanx::IpGenAddr hop;
  Lanx::IntfId intfId;
  U32 weight = 1;
  Lanx::MplsLabel mplsLabel;
  Lanx::MplsLabelAction labelAction = Lanx::MplsLabelAction::none;
  Tunnel::TunnelTable::TunnelId tunnelId;
  Fib::ForwardingAction forwardingAction = Fib::ForwardingAction::forward;
  Vrf::VrfIdMap::VrfId forwardingVrf;

  // The next-level FEC, if the via leads into one.
  Fib::FecId fecId() const { return Lanx::FecIdIntfId::intfIdToFecId(intfId); }
  Lanx::MplsLabelAndAction mplsLabelAndAction() const { return {mplsLabel, labelAction}; }

  bool operator==(const Via&) const = default;
};

// A list of vias whose tail may be backups.
struct ViaList {
  std::vector<Via> via;
  U32 backupViaIndex = 0;  // of the first backup; 0 or past the end means there is none

  bool hasBackup() const { return backupViaIndex != 0 && backupViaIndex < via.size(); }
  std::span<const Via> primaryVias() const {
    return std::span(via).first(hasBackup() ? backupViaIndex : via.size());
  }

  bool operator==(const ViaList&) const = default;
};

enum class FecType : U8 { forward = 0, drop = 1 };

struct Fec {
  static constexpr std::size_t maxVias = Fib::ViaIndexLimits::max + 1;
  static constexpr std::size_t maxAleVias = 128;

  Fib::FecId fecId;
  FecType fecType = FecType::forward;
  bool stale = false;
  bool ucmpEligible = false;
  ViaList vias;
  // The vias as the hardware abstraction layer programs them; empty if they are the same.
  ViaList aleVias;

  const ViaList& view(bool flattened) const {
    return flattened || aleVias.via.empty() ? vias : aleVias;
  }

  // Raises the array range error for a record that shared memory could not hold.
  void checkBounds() const {
    Kel::checkArrayBound(maxVias, vias.via.size());
    Kel::checkArrayBound(maxAleVias, aleVias.via.size());
  }

  Fib::FecId key() const { return fecId; }
  bool operator==(const Fec&) const = default;
};

struct ForwardingStatus : Fenwa::Node {
  Table<Fib::FecId, Fec> fec;
};

}  // namespace Kyto::FibGen
