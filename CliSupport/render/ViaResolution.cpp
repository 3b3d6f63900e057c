#include "CliSupport/render/ViaResolution.h"

#include "CliSupport/render/LoopMarking.h"
#include "CliSupport/tunnel/IpEncap.h"
#include "CliSupport/tunnel/Nesting.h"
#include "CliSupport/tunnel/TunnelResolution.h"

namespace Rix {
namespace {

bool hasTunnelOfType(const CachedVia& via, TunnelType type) {
  return via.tunnelId().tunnelType() == type;
}

bool usesModel(const RouteSorterCommon& sorter, std::string_view model) {
  return sorter.l3Config() && sorter.l3Config()->protocolAgentModel == model;
}

bool isShownFlattened(const RouteSorterCommon& sorter, const CachedFec& fec) {
  return !fec.via().empty() && hasTunnelOfType(*fec.via().begin(), TunnelType::legacyMplsTunnel) &&
         usesModel(sorter, L3::Config::ribd);
}

// Pairs a position with its via. The snapshot has filed the weight and the action by place in the
// via set, which is another position once the interface filter has skipped a via.
void place(CachedFec& fec, U16 position, const CachedVia& via) {
  fec.sourceViaIs(position, via);
  if (via.viaWeight().empty()) {
    fec.viaWeightDel(position);
  } else {
    fec.viaWeightIs(position, via.viaWeight());
  }
  if (fec.viaForwardingActionHas(position))
    fec.viaForwardingActionIs(position, via.forwardingAction());
}

// One walk down from a route's FEC.
class Resolution {
public:
  Resolution(RouteSorterCommon& sorter, Lanx::IntfId routeIntf)
      : sorter_(sorter), routeIntf_(routeIntf) {}

  // Vias that the interface filter skips take no position; a tunnel left unresolved does.
  U16 resolveRouteFec(CachedFec& fec, CachedFec& display) {
    U16 position = 0;
    for (const CachedVia& via : display.via()) {
      if (isValidDynamicTunnel(via)) {
        resolveTunnel(display, via, position++);
      } else if (updateNonDynTunViaEntry(display, via, position)) {
        ++position;
      }
    }
    if (followedReference_) markLoops(sorter_, fec);
    return position;
  }

private:
  void resolveTunnel(CachedFec& fec, const CachedVia& via, U16 position) {
    place(fec, position, via);
    if (!hasTunnelOfType(via, TunnelType::legacyMplsTunnel) ||
        usesModel(sorter_, L3::Config::multiAgent))
      updateTunSortedViaHierarchyEntry(fec, sorter_, via, position);
  }

  // False, with nothing written, for a via that the interface filter skips.
  bool updateNonDynTunViaEntry(CachedFec& fec, const CachedVia& via, U16 position) {
    if (!passesIntfFilter(sorter_, via.intfId())) return false;
    place(fec, position, via);
    describe(fec, via, position);
    if (Lanx::FecIdIntfId::isFecIdIntfId(via.intfId())) followReference(fec, via, position);
    return true;
  }

  void describe(CachedFec& fec, const CachedVia& via, U16 position) const {
    fec.viaEvpnEntryIs(position, evpnEntryOf(sorter_, via));
    fec.ipEncapTunInfoIs(position, ipTunnelInfoOf(sorter_, via));
    fec.interfaceDescriptionIs(position, Fenwa::String(sorter_.shownDescription(via.intfId())));
    // A next-level FEC's tunnels are resolved when it is printed, which fills in the rest for good.
    if (fec.tunViaHas(position)) return;
    fec.labelIs(position, via.viaLabel());
    fec.viaTypeStringIs(position, via.isBackup() ? "backup" : "active");
    fec.nexthopAddrIs(position, shownNexthop(via));
    // The FECs below serve every route that refers to them, so their via lines add the interface.
    const Lanx::IntfId routeIntf = depth_ == 0 ? routeIntf_ : Lanx::IntfId();
    fec.interfaceIs(position, shownInterface(via, routeIntf).stringValue());
    fec.vrfIdIs(position, via.vrfId());
    fec.vrfNameIs(position, via.vrfName());
  }

  void followReference(CachedFec& fec, const CachedVia& via, U16 position) {
    CachedFec* child = sorter_.nextLevelFec(via);
    if (const CachedVia* fallback = viaIntoVrf(via, child)) {
      using enum Routing::Rib::DecapActionType;
      const bool decapsulates = fallback->forwardingAction() == ForwardingAction::decapAndVrfLookup;
      fec.fallbackViaIs(position, {decapsulates ? decapIpInIp : decapNone,
                                   sorter_.nameOfVrf(fallback->forwardingVrf())});
    } else if (child) {
      followedReference_ = true;
      resolveChild(child->displayFor(FecRole::nextLevel));
    }
  }

  void resolveChild(CachedFec& child) {
    // A FEC without vias keeps its entries, which the route cache may have given it.
    const std::size_t depth = depth_ + 1;
    if (depth >= maxNestingDepth || child.via().empty()) return;

    // Walking a FEC again can only reach further when it starts higher up. Without this test,
    // FECs that loop with fan-out would cost their number of vias to the 16th power.
    const auto [walked, isNew] = walkedAtDepth_.try_emplace(child.fecId(), depth);
    if (!isNew && walked->second <= depth) return;
    walked->second = depth;

    ++depth_;
    U16 position = 0;
    for (const CachedVia& via : child.via()) updateNonDynTunViaEntry(child, via, position++);
    --depth_;
    child.numEntriesIs(static_cast<S32>(child.viaTypeString().size()));
  }

  RouteSorterCommon& sorter_;
  const Lanx::IntfId routeIntf_;
  std::size_t depth_ = 0;  // of the FEC being walked
  bool followedReference_ = false;
  Kel::HashMap<FecId, std::size_t> walkedAtDepth_;
};

}  // namespace

bool passesIntfFilter(const RouteSorterCommon& sorter, Lanx::IntfId intfId) {
  return !sorter.intf() || (sorter.intfStatus() && sorter.intfStatus()->intfId == intfId);
}

const CachedVia* viaIntoVrf(const CachedVia& via, const CachedFec* child) {
  if (via.isForwardingVrfAction()) return &via;
  if (!child || child->via().size() != 1) return nullptr;
  const CachedVia& only = *child->via().begin();
  return only.isForwardingVrfAction() ? &only : nullptr;
}

Lanx::IntfId shownInterface(const CachedVia& via, Lanx::IntfId routeIntf) {
  if (Tunnel::TunnelTable::EvpnVxlanTunnelTable::isValidEvpnIntf(via.intfId())) return {};
  return via.intfId() ? via.intfId() : routeIntf;
}

Fenwa::String shownNexthop(const CachedVia& via) {
  const bool hidden =
      via.hop().isAddrZero() && Lanx::DynamicTunnelIntfId::isDynamicTunnelIntfId(via.intfId());
  return hidden ? "" : via.hop().stringValue();
}

Tunnel::TunnelTable::EvpnVxlanTunnelEntry evpnEntryOf(const RouteSorterCommon& sorter,
                                                      const CachedVia& via) {
  if (!hasTunnelOfType(via, TunnelType::evpnVxlanTunnel)) return {};
  return sorter.evpnVxlanTunnel(via.tunnelId());
}

Tunnel::CliSupport::CachedIpTunnelInfo ipTunnelInfoOf(const RouteSorterCommon& sorter,
                                                      const CachedVia& via) {
  if (!hasTunnelOfType(via, TunnelType::staticInterfaceTunnel)) return {};
  return lookupTunnelIpEncap(sorter, via.tunnelId());
}

const CachedFec& resolveVias(RouteSorterCommon& sorter, CachedFec& fec, FecRole role,
                             Lanx::IntfId routeIntf) {
  CachedFec& display = fec.displayFor(role);
  if (display.numEntries() != 0) return display;
  display.routeIntfIs(routeIntf.stringValue());

  if (isShownFlattened(sorter, display)) {
    updateTunSortedVia(display, sorter);
    for (const auto& [position, type] : display.viaTypeString())
      display.sourceViaIs(position, CachedVia());
    return display;
  }
  const U16 count = Resolution(sorter, routeIntf).resolveRouteFec(fec, display);
  // A route over policies is not shown as a list of vias, so it has none to count.
  if (role != FecRole::policyRoute) display.numEntriesIs(count);
  return display;
}

}  // namespace Rix
