#pragma once

// Turns a cached FEC's vias into what their lines show, which it keeps in the FEC's display maps.

#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {

// Whether a via on this interface is shown under the command's interface filter, if it has one.
bool passesIntfFilter(const RouteSorterCommon& sorter, Lanx::IntfId intfId);

// The via that hands the packet to another VRF: `via` itself, or the only via of the FEC below it.
const CachedVia* viaIntoVrf(const CachedVia& via, const CachedFec* child);

// The via's interface: none for a VXLAN via, and `routeIntf` for a via that has none of its own.
Lanx::IntfId shownInterface(const CachedVia& via, Lanx::IntfId routeIntf = {});

// The via's address. A zero address is shown too, except on a via into a dynamic tunnel.
Fenwa::String shownNexthop(const CachedVia& via);

// Each is empty unless the via leads into a tunnel of its kind: VXLAN, or a tunnel interface.
Tunnel::TunnelTable::EvpnVxlanTunnelEntry evpnEntryOf(const RouteSorterCommon& sorter,
                                                      const CachedVia& via);
Tunnel::CliSupport::CachedIpTunnelInfo ipTunnelInfoOf(const RouteSorterCommon& sorter,
                                                      const CachedVia& via);

// The display of `fec` in a role that heads a list of vias. Unless `numEntries` says that it is
// done, this fills its maps and those of the FECs below it, and marks the FECs that loop.
const CachedFec& resolveVias(RouteSorterCommon& sorter, CachedFec& fec, FecRole role,
                             Lanx::IntfId routeIntf = {});

}  // namespace Rix
