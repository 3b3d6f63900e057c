#include "CliSupport/tunnel/UcmpEligibility.h"

#include <algorithm>
#include <optional>

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/TunnelToFec.h"
#include "platform/base/Toggle.h"
#include "platform/tunnel/SortedTunVia.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::SortedTunVia;
using Tunnel::CliSupport::SortedTunViaSet;

bool toggleUcmpEligibleMplsEnabled() {
  static const bool enabled = getToggleState("UcmpEligibleMpls", "IpRibLib.json", true);
  return enabled;
}

// Nothing for a FEC that the FIB lacks.
std::optional<bool> fecUcmpFlag(const RouteSorterCommon& sorter, FecId fecId) {
  if (!fecId) return std::nullopt;
  const auto fec = Kel::orEmpty(sorter.forwardingGenStatus()).fec.safeLookup(fecId);
  return fec ? std::optional(fec->ucmpEligible) : std::nullopt;
}

// The tunnel's own flag, or else what `viaFlag` makes of its sorted vias. Only a via that leads to
// a FEC has a say, so most tunnels need no sorting.
template <class ViaFlag>
bool isEligible(const RouteSorterCommon& sorter, TunnelId tunnelId, TunnelType wantedType,
                ViaFlag viaFlag) {
  if (!toggleUcmpEligibleMplsEnabled() || tunnelId.tunnelType() != wantedType) return false;
  const auto entry = Kel::orEmpty(sorter.tunnelFib()).entry(tunnelId);
  if (entry.ucmpEligible) return true;
  return std::ranges::any_of(entry.via, Lanx::FecIdIntfId::isFecIdIntfId,
                             &Tunnel::TunnelFib::TunnelVia::intfId) &&
         viaFlag(SortedTunViaSet::SortedTunViaSetIs(tunnelId, sorter.tunnelFib())->via);
}

}  // namespace

bool getUcmpEligibleSr(const RouteSorterCommon& sorter, TunnelId tunnelId) {
  return isEligible(sorter, tunnelId, TunnelType::isisSrTunnel, [&](const auto& vias) {
    // The last via whose FEC is found decides.
    bool eligible = false;
    for (const SortedTunVia& via : vias)
      eligible = fecUcmpFlag(sorter, originalFecId(via.intfId)).value_or(eligible);
    return eligible;
  });
}

bool checkUcmpEligibleSrTe(const RouteSorterCommon& sorter, TunnelId tunnelId) {
  return isEligible(sorter, tunnelId, TunnelType::srTeSegmentListTunnel, [&](const auto& vias) {
    const FecId fecId = vias.empty() ? FecId() : originalFecId(vias.begin()->intfId);
    return fecId.adjType() == Kyto::Fib::AdjType::fibGenAdj &&
           fecUcmpFlag(sorter, fecId).value_or(false);
  });
}

}  // namespace Rix
