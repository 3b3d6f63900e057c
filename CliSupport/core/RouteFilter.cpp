#include "CliSupport/core/RouteFilter.h"

#include <algorithm>

#include "CliSupport/core/RouteSorterBase.h"
#include "CliSupport/core/Trace.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

enum class Verdict : U8 { match, mismatch, notJudged };

Verdict matchIf(bool matches) {
  return matches ? Verdict::match : Verdict::mismatch;
}

// Whether any via matches. With `discard`, each mismatch is shown to `onErase` and erased.
template <class Judge, class OnErase>
bool anyViaMatches(CachedFec* fec, bool discard, Judge judge, OnErase onErase) {
  if (!fec) return false;
  const std::size_t countBefore = fec->via().size();
  bool matched = false;
  for (auto next = fec->via().begin(); next != fec->via().end();) {
    const auto via = next++;
    const Verdict verdict = judge(*via);
    if (verdict == Verdict::match) {
      if (!discard) return true;
      matched = true;
    } else if (verdict == Verdict::mismatch && discard) {
      onErase(*via);
      fec->viaDel(via);
    }
  }
  if (fec->via().size() != countBefore) fec->reindexVias();
  return matched;
}

template <class Wanted>
auto traceErasure(std::string_view kind, const Wanted& wanted,
                  Fenwa::SourceLocation where = Fenwa::SourceLocation::current()) {
  return [kind, &wanted, where](const CachedVia& via) {
    Kel::TraceFormat<Lanx::IpGenAddr, FecId, std::string_view, Wanted> format =
        "Deleting hop: {} from fecId: {} filtering {} is: {}";
    format.where = where;
    trace<9>(format, via.hop(), via.fecId(), kind, wanted);
  };
}

}  // namespace

// The traces of the address and interface filters say "did not match" of a route that is kept.

bool RouteFilterIp::filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
                           const RouteSorterBase*) const {
  const auto judge = [this](const CachedVia& via) { return matchIf(via.hop() == filteringIp_); };
  if (!anyViaMatches(ffec.get(), discardNonMatchingVia, judge, traceErasure("hop", filteringIp_)))
    return true;
  trace<9>("show ip route nexthop {} did not match the route with fecId: {}", filteringIp_,
           ffec->fecId());
  return false;
}

bool RouteFilterIntf::filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
                             const RouteSorterBase*) const {
  if (!filteringIntfStatus_) {
    trace<9>("show ip route interface: given interface status is NULL");
    return true;
  }
  const Lanx::IntfId wanted = filteringIntfStatus_->intfId;
  const auto judge = [wanted](const CachedVia& via) { return matchIf(via.intfId() == wanted); };
  if (!anyViaMatches(ffec.get(), discardNonMatchingVia, judge, traceErasure("interface", wanted)))
    return true;
  trace<9>("show ip route interface {} did not match the route with fecId: {}", wanted,
           ffec->fecId());
  return false;
}

bool RouteFilterVtep::filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
                             const RouteSorterBase* rs) const {
  const auto judge = [&](const CachedVia& via) {
    if (!Tunnel::TunnelTable::EvpnVxlanTunnelTable::isValidEvpnIntf(via.intfId()))
      return Verdict::notJudged;
    return matchIf(wildcard_ || Kel::required(rs, "rs").evpnVxlanTunnel(via.tunnelId()).vtepAddr ==
                                    filteringVtepIp_);
  };
  if (!anyViaMatches(ffec.get(), discardNonMatchingVia, judge,
                     traceErasure("hop", filteringVtepIp_)))
    return true;
  trace<9>("show ip route next-hop vxlan {} matches with route with fecId: {}", filteringVtepIp_,
           ffec->fecId());
  return false;
}

bool RouteFilterNextHopGroup::filter(const Fenwa::Ptr<CachedFec>& ffec, bool,
                                     const RouteSorterBase*) const {
  const auto matches = [this](const CachedVia& via) {
    return Lanx::NexthopGroupIntfId::isNexthopGroupIntfId(via.intfId()) &&
           (wildcard_ || nexthopGroupIdFromIntfId(via.intfId()) == filteringNextHopGroupId_);
  };
  if (!ffec || std::ranges::none_of(ffec->via(), matches)) return true;
  trace<9>("show ip route nexthop group do not filter");
  return false;
}

bool RouteFilterColl::filter(const Fenwa::Ptr<CachedFec>& ffec, const RouteSorterBase* rs) const {
  if (filterColl_.empty()) return false;
  // No filter is then satisfied by a via that a later one erases, whatever the order of the set.
  using Erases = RouteFilterBase::Erases;
  for (const Erases turn : {Erases::everyMismatch, Erases::someMismatches, Erases::nothing}) {
    for (const auto& member : filterColl_) {
      if (member->erases() == turn && member->filter(ffec, discardNonMatchingVia_, rs)) return true;
    }
  }
  return false;
}

Fenwa::Ptr<RouteFilterIp> routeFilterIpFactory(const Lanx::IpGenAddr& filteringIp) {
  return Fenwa::make<RouteFilterIp>(filteringIp);
}

Fenwa::Ptr<RouteFilterVtep> routeFilterVtepFactory(const Lanx::IpGenAddr& filteringVtepIp,
                                                   bool wildcard) {
  return RouteFilterVtep::RouteFilterVtepIs(filteringVtepIp, wildcard);
}

Fenwa::Ptr<RouteFilterIntf> routeFilterIntfFactory(
    const Fenwa::Ptr<const Interface::IntfStatus>& filteringIntfStatus) {
  return RouteFilterIntf::RouteFilterIntfIs(filteringIntfStatus);
}

Fenwa::Ptr<RouteFilterNextHopGroup> routeFilterNextHopGroupFactory(
    NexthopGroupId filteringNextHopGroupId, bool wildcard) {
  return RouteFilterNextHopGroup::RouteFilterNextHopGroupIs(filteringNextHopGroupId, wildcard);
}

Fenwa::Ptr<RouteFilterColl> routeFilterCollFactory(bool discardNonMatchingVia) {
  return RouteFilterColl::RouteFilterCollIs(discardNonMatchingVia);
}

const Fenwa::TypeData& RouteFilterBase::describe() {
  using T = RouteFilterBase;
  static const auto type =
      Fenwa::Describe<T>("Rix::RouteFilterBase")
          .operation("filter", &T::filter, "ffec", "discardNonMatchingVia", "rs")
          .notConstructible();
  return type;
}

const Fenwa::TypeData& RouteFilterIp::describe() {
  using T = RouteFilterIp;
  static const auto type = Fenwa::Describe<T>("Rix::RouteFilterIp")
                               .base<RouteFilterBase>()
                               .input("filteringIp", &T::filteringIp_)
                               .factory("Rix::routeFilterIpFactory", routeFilterIpFactory);
  return type;
}

const Fenwa::TypeData& RouteFilterVtep::describe() {
  using T = RouteFilterVtep;
  static const auto type = Fenwa::Describe<T>("Rix::RouteFilterVtep")
                               .base<RouteFilterBase>()
                               .input("filteringVtepIp", &T::filteringVtepIp_)
                               .input("wildcard", &T::wildcard_)
                               .factory("Rix::routeFilterVtepFactory", routeFilterVtepFactory);
  return type;
}

const Fenwa::TypeData& RouteFilterIntf::describe() {
  using T = RouteFilterIntf;
  static const auto type = Fenwa::Describe<T>("Rix::RouteFilterIntf")
                               .base<RouteFilterBase>()
                               .input("filteringIntfStatus", &T::filteringIntfStatus_)
                               .factory("Rix::routeFilterIntfFactory", routeFilterIntfFactory);
  return type;
}

const Fenwa::TypeData& RouteFilterNextHopGroup::describe() {
  using T = RouteFilterNextHopGroup;
  static const auto type =
      Fenwa::Describe<T>("Rix::RouteFilterNextHopGroup")
          .base<RouteFilterBase>()
          .input("filteringNextHopGroupId", &T::filteringNextHopGroupId_)
          .input("wildcard", &T::wildcard_)
          .factory("Rix::routeFilterNextHopGroupFactory", routeFilterNextHopGroupFactory);
  return type;
}

const Fenwa::TypeData& RouteFilterColl::describe() {
  using T = RouteFilterColl;
  static const auto type = Fenwa::Describe<T>("Rix::RouteFilterColl")
                               .input("discardNonMatchingVia", &T::discardNonMatchingVia_)
                               .state("filterAll", &T::filterAll_)
                               .collection("filterColl", &T::filterColl_, &T::filterCollIs)
                               .operation("filter", &T::filter, "ffec", "rs")
                               .factory("Rix::routeFilterCollFactory", routeFilterCollFactory);
  return type;
}

}  // namespace Rix
