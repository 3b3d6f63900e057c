#include "platform/tunnel/SortedTunVia.h"

#include <tuple>

namespace Tunnel::CliSupport {
namespace {

using TunnelFib::UnifiedTunnelFibView;
using TunnelTable::EncapId;
using TunnelTable::EncapType;
using TunnelTable::TunnelId;

// The two ids are of one type.
std::strong_ordering compareEncaps(const UnifiedTunnelFibView& view, EncapId left, EncapId right) {
  switch (left.encapType()) {
    case EncapType::invalid:
      return std::strong_ordering::equal;
    case EncapType::gre:
      return view.greEncap(left) <=> view.greEncap(right);
    case EncapType::ipsecVti:
      return view.ipsecVtiEncap(left) <=> view.ipsecVtiEncap(right);
    case EncapType::ipsecGre:
      return view.ipsecGreEncap(left) <=> view.ipsecGreEncap(right);
    case EncapType::mpls:
      return view.labelStackEncap(left) <=> view.labelStackEncap(right);
    case EncapType::ipInIp:
      return view.ipInIpEncap(left) <=> view.ipInIpEncap(right);
    case EncapType::srv6:
      return view.srv6TunnelEncap(left) <=> view.srv6TunnelEncap(right);
    case EncapType::gue:
      return view.gueTunnelEncap(left) <=> view.gueTunnelEncap(right);
    default:
      return left <=> right;
  }
}

std::strong_ordering compare(const SortedTunVia& left, const SortedTunVia& right) {
  const auto sortKey = [](const SortedTunVia& via) {
    return std::tuple(via.nexthop, via.intfId, via.encapId.encapType());
  };
  const std::strong_ordering order = sortKey(left) <=> sortKey(right);
  return std::is_neq(order) ? order : compareEncaps(*left.view, left.encapId, right.encapId);
}

// Reads each tunnel once for each depth at which it occurs, however many paths lead there. A set
// refers only to deeper ones, so tunnels that loop make no loop of references.
class SetReader {
public:
  explicit SetReader(const Fenwa::Ptr<const UnifiedTunnelFibView>& view) : view_(view) {}

  Fenwa::Ptr<SortedTunViaSet> read(TunnelId tunnelId, unsigned depth) {
    auto set = Fenwa::make<SortedTunViaSet>();
    for (const TunnelFib::TunnelVia& via : view_->entry(tunnelId).via) {
      (via.isBackup ? set->backupVia : set->via)
          .insert({via.nexthop, via.intfId, via.encapId, nestedSet(via.intfId, depth + 1), view_});
    }
    return set;
  }

private:
  Fenwa::Ptr<const SortedTunViaSet> nestedSet(Lanx::IntfId intfId, unsigned depth) {
    const TunnelId tunnelId = Lanx::DynamicTunnelIntfId::tunnelId(intfId);
    if (!tunnelId || depth == maxNestingDepth) return nullptr;
    Fenwa::Ptr<const SortedTunViaSet>& set = sets_[{tunnelId, depth}];
    if (!set) set = read(tunnelId, depth);
    return set;
  }

  const Fenwa::Ptr<const UnifiedTunnelFibView>& view_;
  Kel::OrderedMap<std::pair<TunnelId, unsigned>, Fenwa::Ptr<const SortedTunViaSet>> sets_;
};

}  // namespace

Lanx::UnboundedMplsLabelOperation SortedTunVia::labelStack() const {
  return view->labelStackEncap(encapId);
}

Srv6::SegmentList SortedTunVia::segmentList() const {
  return view->srv6TunnelEncap(encapId).segmentList;
}

bool SortedTunVia::operator<(const SortedTunVia& other) const {
  return std::is_lt(compare(*this, other));
}

bool SortedTunVia::operator==(const SortedTunVia& other) const {
  return nestedTunViaSet == other.nestedTunViaSet && std::is_eq(compare(*this, other));
}

Fenwa::Ptr<SortedTunViaSet> SortedTunViaSet::SortedTunViaSetIs(
    TunnelId tunnelId, const Fenwa::Ptr<const UnifiedTunnelFibView>& view) {
  return view ? SetReader(view).read(tunnelId, 0) : Fenwa::make<SortedTunViaSet>();
}

}  // namespace Tunnel::CliSupport
