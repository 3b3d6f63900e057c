#pragma once

// What a route's entry takes from its FEC. A million routes share a few thousand FECs, so this is
// worked out for the FEC and only referred to by the route.

#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/CbfInfo.h"

namespace Rix {

// The only next hop of a FEC, which is shown without the display maps.
struct SingleVia {
  Fenwa::String nexthop;
  Fenwa::String intfName;
  Fenwa::String description;
  L3::VrfName egressVrf;
  bool isBackup = false;
  Lanx::MplsLabel label;
  Tunnel::TunnelTable::EvpnVxlanTunnelEntry evpnEntry;
  Tunnel::CliSupport::CachedIpTunnelInfo ipTunnelInfo;
};

struct NextHops {
  enum class Kind : U8 {
    hidden,        // routes over this FEC are left out
    single,        // `via`, which is empty for a FEC without vias
    list,          // the maps of `display`
    nexthopGroup,  // the nexthop-group records of `display`
    srTePolicy,    // the ordinary vias of `display`, and `policyInfoSet`; a drop without policies
  };

  Kind kind = Kind::hidden;
  // The cached FEC, which carries the loop mark, and its display. Null for the first two kinds.
  const CachedFec* fec = nullptr;
  const CachedFec* display = nullptr;
  SingleVia via;
  PolicyInfoSet policyInfoSet;
  CbfOverrideInfo cbfOverrideInfo;
  bool showVxlanLocalIntf = false;
  // How many vias a nexthop-group route leaves out because they name no group.
  std::size_t viasWithoutGroup = 0;
};

// All that a route's next hops depend on.
struct NextHopsKey {
  FecId fecId;
  bool isNexthopGroupRoute = false;
  // For a receive route, the interface that has its address.
  Lanx::IntfId routeIntf;

  bool operator==(const NextHopsKey&) const = default;
  friend std::size_t hash_value(const NextHopsKey& key) {
    return boost::hash_value(std::pair(key.fecId, key.routeIntf));
  }
};

// Gathers next hops when they are first asked for, which extends the sorter's FEC cache.
class NextHopsCache {
public:
  explicit NextHopsCache(RouteSorterCommon& sorter) : sorter_(sorter) {}

  // Null if the sorter lacks the FEC. The result lasts until the next call.
  const NextHops* find(const NextHopsKey& key);

private:
  RouteSorterCommon& sorter_;
  Kel::HashMap<NextHopsKey, NextHops> gathered_;
};

}  // namespace Rix
