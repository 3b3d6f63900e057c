/*
 * Builds the record from which a tunnel is displayed: first a frame with its name and attributes,
 * then one call of updateCachedTunVia for each next hop, which appends to it. A next hop that
 * enters another tunnel is followed one level, either as a nested set of vias or flattened into
 * the outer record. The record's tunnel id decides how its next hops are read, so it must be set
 * before the first is added.
 */
#include "CliSupport/tunnel/TunnelRecord.h"

#include <utility>

#include "CliSupport/core/RouteSorterCommon.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::CachedTunVia;
using Tunnel::CliSupport::CachedTunViaEntry;
using Tunnel::CliSupport::SortedTunVia;
using Tunnel::CliSupport::SortedTunViaSet;

// One level deep, and without the inner tunnel's backups. The first of the inner vias inherits the
// outer one's group name and segment list.
void appendFlattened(CachedTunVia& record, CachedTunViaEntry outer, const SortedTunViaSet& inner) {
  for (const SortedTunVia& via : inner.via) {
    CachedTunViaEntry entry{.nexthopAddr = via.nexthop.stringValue(),
                            .interface = via.intfId,
                            .nhgName = std::exchange(outer.nhgName, {}),
                            .viaLabelStack = outer.viaLabelStack,
                            .srv6SegmentList = std::exchange(outer.srv6SegmentList, {})};
    // Each entry starts from its own copy of the outer label stack and adds the inner via's labels
    // to it, so the outer stack must not be moved from inside the loop.
    entry.viaLabelStack.smush(via.labelStack());
    record.via.push_back(std::move(entry));
  }
  // Without inner vias the loop has left `outer` untouched, so it is appended whole and the next
  // hop does not vanish from the display.
  if (inner.via.empty()) record.via.push_back(std::move(outer));
}

}  // namespace

CachedTunVia makeCachedTunViaWithAttrs(const RouteSorterCommon& sorter, TunnelId tunnelId,
                                       Fenwa::String endpoint, Fenwa::String algorithm,
                                       std::optional<U32> metric) {
  const auto& names = Kel::lookup(
      Kel::orEmpty(sorter.protocolTunnelNameStatus()).localTunnelNameStatus, tunnelId.tunnelType());
  CachedTunVia record =
      Tunnel::CliSupport::makeCachedTunVia(tunnelId, std::move(endpoint), std::move(algorithm),
                                           Kel::lookup(names.tunnelIdToName, tunnelId));
  record.metric = metric;
  return record;
}

CachedTunViaEntry describeTunnelVia(RouteSorterCommon& sorter, TunnelId tunnelId,
                                    const SortedTunVia& via) {
  CachedTunViaEntry entry{
      .nexthopAddr = via.nexthop.stringValue(),
      .interfaceDescription = Fenwa::String(sorter.shownDescription(via.intfId)),
      .viaLabelStack = via.labelStack(),
      .srv6SegmentList = via.segmentList()};
  // For a nexthop-group tunnel the interface id encodes a group, so the group's name is shown and
  // `interface` stays unset.
  if (tunnelId.tunnelType() == TunnelType::nexthopGroupTunnel) {
    entry.nhgName = sorter.nexthopGroupName(Lanx::NexthopGroupIntfId::nexthopGroupId(via.intfId));
  } else {
    entry.interface = via.intfId;
  }
  return entry;
}

void updateCachedTunVia(RouteSorterCommon& sorter, CachedTunVia& record, const SortedTunVia& via) {
  CachedTunViaEntry entry = describeTunnelVia(sorter, record.tunnelId, via);
  if (via.entersTunnel()) {
    const auto inner = SortedTunViaSet::SortedTunViaSetIs(
        Lanx::DynamicTunnelIntfId::tunnelId(via.intfId), sorter.tunnelFib());
    // The early return skips the push_back below, which would put the outer next hop beside its
    // own replacements.
    if (sorter.flattenTunnelOverTunnel()) return appendFlattened(record, std::move(entry), *inner);
    entry.sortedTunViaSet = inner;
  }
  record.via.push_back(std::move(entry));
}

}  // namespace Rix
