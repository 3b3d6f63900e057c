#pragma once

#include "CliSupport/core/CachedVia.h"
#include "CliSupport/core/PolicyInfo.h"
#include "platform/tunnel/CachedTunVia.h"
#include "platform/tunnel/EvpnVxlanTunnelTable.h"

namespace Rix {

// The places in which a table shows a FEC. Each fills the display maps in a way of its own.
enum class FecRole : U8 {
  route,          // right below a route
  policyRoute,    // the same, beside the route's SR-TE policies
  nexthopGroups,  // the same, by its nexthop groups alone
  nextLevel,      // below a via that refers to it
  belowTunnel,    // below a nested tunnel's via
};

// The display-side copy of one FEC, shared by all of a sorter's routes that use it. The snapshot
// fills the via set; the display maps, keyed by position, are mostly filled by the first route that
// is printed.
class CachedFec : public Fenwa::Node {
  KEL_ENTITY(CachedFec);
  explicit CachedFec(FecId fecId) : fecId_(fecId) {}

  template <class Value>
  using ByPosition = Kel::SmallMap<U16, Value>;

  // The number of positions to print; 0 until the maps are filled.
  KEL_STATE(numEntries, S32);
  KEL_INPUT(fecId, FecId);
  KEL_SET(via, Kel::OrderedSet<CachedVia>);
  KEL_MAP(viaTypeString, ByPosition<Fenwa::String>);
  KEL_MAP(nexthopAddr, ByPosition<Fenwa::String>);
  KEL_MAP(interface, ByPosition<Fenwa::String>);
  KEL_MAP(vrfId, ByPosition<VrfId>);
  KEL_MAP(vrfName, ByPosition<L3::VrfName>);
  KEL_MAP(interfaceDescription, ByPosition<Fenwa::String>);
  KEL_MAP(label, ByPosition<Lanx::MplsLabel>);
  KEL_MAP(viaWeight, Kel::SmallMap<U32, Fenwa::String>);
  KEL_MAP(viaForwardingAction, ByPosition<ForwardingAction>);
  KEL_MAP(viaEvpnEntry, ByPosition<Tunnel::TunnelTable::EvpnVxlanTunnelEntry>);
  KEL_MAP(viaLabelStack, ByPosition<Lanx::UnboundedMplsLabelOperation>);
  KEL_SET(hostToCpu, Kel::OrderedSet<U16>);
  KEL_MAP(tunVia, ByPosition<Tunnel::CliSupport::CachedTunVia>);
  KEL_MAP(tunViaPolicyInfoSet, ByPosition<PolicyInfoSet>);
  KEL_MAP(tunViaBackupVia, ByPosition<Tunnel::CliSupport::CachedTunVia>);
  KEL_MAP(ipEncapTunInfo, ByPosition<Tunnel::CliSupport::CachedIpTunnelInfo>);
  KEL_MAP(nhgVia, ByPosition<CachedNhgVia>);
  KEL_MAP(nhgName, ByPosition<Fenwa::String>);
  KEL_MAP(fallbackVia, ByPosition<CachedFallbackVia>);
  // The via that each position was filled from; the default via where the position has none, as in
  // a flattened FEC. The registry does not show this.
  KEL_MAP(sourceVia, ByPosition<CachedVia>);
  // The name of the interface that a route's display shows for a via that has none, which the vias
  // of the FECs below then show too. The registry does not show this.
  KEL_STATE(routeIntf, Fenwa::String);
  KEL_STATE(backupViaIndex, U32);
  // The sum of the primary vias' weights.
  KEL_STATE(weight, U32);
  KEL_STATE(hasBackup, bool);
  // Whether a via leads into a next-level FEC, and whether the chain below loops back.
  KEL_STATE(isHfec, bool);
  KEL_STATE(loopingHfec, bool);
  KEL_STATE(ucmpEligible, bool);

  // Sets `loopingHfec`, found after `line` route lines of a print had begun. A mark that is found
  // again keeps the earliest line.
  void markLooping(U32 line);
  // Whether the mark had been found by the time that `line` route lines of a print had begun. A
  // print finds each mark where the first print found it, and so shows it on the same lines.
  bool isLoopingBy(U32 line) const { return loopingHfec_ && loopMarkedAt_ <= line + 1; }
  // Whether the mark had been found before `line` route lines had begun. A walk taken then counts
  // no other mark, since a later print that takes it again finds there the marks that it left.
  bool isLoopingBefore(U32 line) const { return loopingHfec_ && loopMarkedAt_ <= line; }

  U32 nPrimaryVias() const { return hasBackup_ ? backupViaIndex_ : static_cast<U32>(via_.size()); }

  // Files each via's weight, and with `withActions` its forwarding action, under the position that
  // the via has now.
  void indexVias(bool withActions);
  // The same after the via set has changed, for the maps that were filed before.
  void reindexVias() { indexVias(!viaForwardingAction_.empty()); }

  // Where the display maps for `role` are kept: here for the first role that asks, and in a twin
  // for each further one, so that no role spoils another's. The registry does not show the twins.
  CachedFec& displayFor(FecRole role);

  // `weight` as it was before flattening could lower it.
  U32 snapshotWeight() const { return role_ ? snapshotWeight_ : weight_; }

private:
  Fenwa::Ptr<CachedFec> makeTwin() const;

  std::optional<FecRole> role_;
  U32 snapshotWeight_ = 0;
  // One more than the line at which a print found the mark; 0, before every line, for the host's.
  U32 loopMarkedAt_ = 0;
  Fenwa::Ptr<CachedFec> twin_;
};

Fenwa::Ptr<CachedFec> cachedFecFactory(FecId fecId);

// Whether the first via is a nexthop group. False for null.
bool isNexthopGroupFec(const CachedFec* fec);

// Whether the FEC does nothing but decapsulate. False for null.
bool isGribiDecapOnlyFec(const CachedFec* fec);

}  // namespace Rix
