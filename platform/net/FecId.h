#pragma once

#include "platform/base/Bounded.h"
#include "platform/net/IntfId.h"
#include "platform/net/TunnelId.h"

namespace Kyto::Fib {

// What kind of FEC an id names.
enum class AdjType : U8 {
  fibV4Adj = 0,
  fibV6Adj = 1,
  softwareAdj = 3,  // never programmed into hardware
  attachedHostAdj = 4,
  nexthopGroupAdj = 6,
  srTePolicyAdj = 11,
  usedByTunnelV4Adj = 12,
  usedByTunnelV6Adj = 13,
  routeCacheAdj = 17,
  fibGenAdj = 18,
  usedByTunnelGenAdj = 19,
};

struct FecIdLimits {
  using Rep = U64;
  static constexpr std::string_view typeName = "Kyto::Fib::FecId";
  static constexpr U64 min = 0, max = (U64{1} << Lanx::IntfId::fecIdBits) - 1, initial = 0;
  static constexpr const char* message = "Kyto::Fib::FecId::adjType > 31 not allowed";
};

// The id of a forwarding equivalence class: an adjacency type in the top byte and an index below
// it. 0 is no FEC.
class FecId : public Kel::Bounded<FecIdLimits> {
public:
  static constexpr unsigned indexBits = 56;
  static constexpr U64 maxIndex = (U64{1} << indexBits) - 1;

  using Bounded::Bounded;
  constexpr FecId(AdjType type, U64 index)
      : Bounded(U64{Kel::enumValue(type)} << indexBits | index) {
    if (index > maxIndex)
      throw Fenwa::RangeException("Kyto::Fib::FecId::index > maxIndex not allowed");
  }

  constexpr AdjType adjType() const { return static_cast<AdjType>(value() >> indexBits); }
  constexpr U64 index() const { return value() & maxIndex; }

  static constexpr FecId fecIdToNewAdjType(AdjType type, FecId id) { return {type, id.index()}; }

  // Tunnels refer to a FEC under an adjacency type of their own.
  constexpr bool isUsedByTunnel() const {
    return adjType() == AdjType::usedByTunnelV4Adj || adjType() == AdjType::usedByTunnelV6Adj ||
           adjType() == AdjType::usedByTunnelGenAdj;
  }
  // No FEC for one that a tunnel cannot use.
  static constexpr FecId convertFecIdForUseByTunnel(FecId id) {
    if (id.adjType() == AdjType::softwareAdj) return {};
    return id.adjType() == AdjType::fibGenAdj ? fecIdToNewAdjType(AdjType::usedByTunnelGenAdj, id)
                                              : id;
  }
  static constexpr FecId convertUsedByTunnelToOriginal(FecId id) {
    return id.isUsedByTunnel() ? fecIdToNewAdjType(AdjType::fibGenAdj, id) : id;
  }

  // The tunnel that an SR-TE policy FEC stands for.
  static constexpr Tunnel::TunnelTable::TunnelId fecIdToTunnelId(FecId id) {
    constexpr U64 tunnelIndexMask = (U64{1} << Lanx::IntfId::tunnelIndexBits) - 1;
    return Tunnel::TunnelTable::TunnelId::convertToTunnelValue(
        Tunnel::TunnelTable::TunnelType::srTePolicyTunnel, id.index() & tunnelIndexMask);
  }

  // The interface id of a via that leads into a next-level FEC; no FEC is the unset id.
  static Lanx::IntfId fecIdToHierarchicalIntfId(FecId id) {
    return id ? Lanx::IntfId::carrying(Lanx::IntfId::Kind::fec, id.value()) : Lanx::IntfId();
  }
  static FecId hierarchicalIntfIdToFecId(Lanx::IntfId id) {
    return FecId(id.carried(Lanx::IntfId::Kind::fec));
  }
};

}  // namespace Kyto::Fib

namespace Lanx::FecIdIntfId {

inline bool isFecIdIntfId(IntfId id) {
  return id.kind() == IntfId::Kind::fec;
}

// No FEC for an id of another kind.
inline Kyto::Fib::FecId intfIdToFecId(IntfId id) {
  return Kyto::Fib::FecId::hierarchicalIntfIdToFecId(id);
}

// Also carries 0, as it must for the id of the default VRF.
inline IntfId fecIdToIntfId(Kyto::Fib::FecId id) {
  return IntfId::carrying(IntfId::Kind::fec, id.value());
}

inline bool isSrTePolicyIntfId(IntfId id) {
  return intfIdToFecId(id).adjType() == Kyto::Fib::AdjType::srTePolicyAdj;
}

}  // namespace Lanx::FecIdIntfId
