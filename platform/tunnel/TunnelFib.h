#pragma once

// The unified tunnel FIB: the next hops of every tunnel, whichever protocol made it.

#include <boost/container/small_vector.hpp>

#include "platform/base/Node.h"
#include "platform/net/Mpls.h"
#include "platform/net/TunnelId.h"
#include "platform/tables/Table.h"
#include "platform/tunnel/Encap.h"

namespace Tunnel::TunnelFib {

using TunnelTable::EncapId;
using TunnelTable::TunnelId;

struct TunnelVia {
  Lanx::IpGenAddr nexthop;
  // An interface, or the stand-in of a further tunnel, a FEC or a nexthop group.
  Lanx::IntfId intfId;
  EncapId encapId;
  bool isBackup = false;
};

struct TunnelFibEntry {
  TunnelId tunnelId;
  // An entry is read for each route printed, and most are short enough to stay off the heap.
  boost::container::small_vector<TunnelVia, 8> via;
  bool ucmpEligible = false;

  // The default via for an entry without vias.
  TunnelVia firstVia() const { return via.empty() ? TunnelVia() : via.front(); }

  TunnelId key() const { return tunnelId; }
  // False for the entry that an absent tunnel reads as.
  explicit operator bool() const { return bool(tunnelId); }
};

// An id that a table does not hold reads as the default record.
struct UnifiedTunnelFibView : Fenwa::Node {
  TunnelFibEntry entry(TunnelId id) const { return entries.lookup(id); }
  bool entryHas(TunnelId id) const { return entries.has(id); }

  Lanx::UnboundedMplsLabelOperation labelStackEncap(EncapId id) const { return mpls.lookup(id); }
  Srv6TunnelEncapInfo srv6TunnelEncap(EncapId id) const { return srv6.lookup(id); }
  GreTunnelInfo greEncap(EncapId id) const { return gre.lookup(id); }
  IpsecVtiTunnelInfo ipsecVtiEncap(EncapId id) const { return ipsecVti.lookup(id); }
  IpsecGreTunnelInfo ipsecGreEncap(EncapId id) const { return ipsecGre.lookup(id); }
  L3TunnelInfo ipInIpEncap(EncapId id) const { return ipInIp.lookup(id); }
  GueTunnelInfo gueTunnelEncap(EncapId id) const { return gue.lookup(id); }
  DsfTunnelEncapInfo dsfTunnelEncap(EncapId id) const { return dsf.lookup(id); }

  Kyto::Table<TunnelId, TunnelFibEntry> entries;
  Kyto::Table<EncapId, Lanx::UnboundedMplsLabelOperation> mpls;
  Kyto::Table<EncapId, Srv6TunnelEncapInfo> srv6;
  Kyto::Table<EncapId, GreTunnelInfo> gre;
  Kyto::Table<EncapId, IpsecVtiTunnelInfo> ipsecVti;
  Kyto::Table<EncapId, IpsecGreTunnelInfo> ipsecGre;
  Kyto::Table<EncapId, L3TunnelInfo> ipInIp;
  Kyto::Table<EncapId, GueTunnelInfo> gue;
  Kyto::Table<EncapId, DsfTunnelEncapInfo> dsf;
};

}  // namespace Tunnel::TunnelFib
