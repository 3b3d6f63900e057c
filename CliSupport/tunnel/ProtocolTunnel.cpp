/*
 * Looks up a tunnel in the table for its type and names its algorithm. The type comes from the
 * tunnel id itself and picks the table; a type without a table gives the same empty result as a
 * tunnel that its table does not hold.
 */
#include "CliSupport/tunnel/ProtocolTunnel.h"

#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {
namespace {

// A tunnel type that gains a table needs a case here, or describeTunnel shows its tunnels without
// endpoint, algorithm and metric.
const Tunnel::TunnelTable::ProtocolTunnelTable* tableOf(const RouteSorterCommon& sorter,
                                                        TunnelType type) {
  // clang-format off
  switch (type) {
    case TunnelType::bgpLuTunnel:         return sorter.bgpLuTunnelTable().get();
    case TunnelType::ldpTunnel:           return sorter.ldpTunnelTable().get();
    case TunnelType::staticTunnel:        return sorter.staticTunnelTable().get();
    case TunnelType::isisSrTunnel:        return sorter.isisSrTunnelTable().get();
    case TunnelType::nexthopGroupTunnel:  return sorter.nexthopGroupTunnelTable().get();
    case TunnelType::ospfSrTunnel:        return sorter.ospfSrTunnelTable().get();
    case TunnelType::rsvpLerTunnel:       return sorter.rsvpLerTunnelTable().get();
    case TunnelType::isisFlexAlgoTunnel:  return sorter.isisFlexAlgoTunnelTable().get();
    case TunnelType::srv6TransportTunnel: return sorter.srv6TransportTunnelTable().get();
    case TunnelType::isisSrv6IgpTunnel:   return sorter.isisSrv6IgpTunnelTable().get();
    default:                              return nullptr;
  }
  // clang-format on
}

}  // namespace

std::optional<Tunnel::TunnelTable::TunnelTableEntry> protocolTunnelEntry(
    const RouteSorterCommon& sorter, TunnelId tunnelId) {
  const auto* table = tableOf(sorter, tunnelId.tunnelType());
  auto entry = table ? table->entry.safeLookup(tunnelId) : std::nullopt;
  if (entry) entry->checkBounds();
  return entry;
}

Fenwa::String algorithmName(const RouteSorterCommon& sorter, TunnelId tunnelId) {
  if (!tunnelId.hasAlgorithm()) return {};
  const U8 algorithm = tunnelId.extractFlexAlgoId();
  // The number is compared with the lower limit before an AlgoId is made of it, since a standard
  // algorithm is out of AlgoId's range. Only this tunnel type is spared the range exception.
  if (tunnelId.tunnelType() == TunnelType::isisSrv6IgpTunnel &&
      algorithm < FlexAlgo::AlgoIdLimits::min)
    return fmt::to_string(unsigned{algorithm});
  return Kel::orEmpty(sorter.flexAlgoConfig()).flexAlgoName(FlexAlgo::AlgoId(algorithm));
}

}  // namespace Rix
