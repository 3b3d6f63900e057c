#pragma once

// Filters that narrow a route table to the routes with a given next hop. They look at the vias of
// the route's own FEC only, never into a next-level FEC or a tunnel.

#include "CliSupport/core/CachedFec.h"
#include "platform/routing/Interface.h"

namespace Rix {

class RouteSorterBase;

class RouteFilterBase : public Fenwa::Node {
  KEL_DESCRIBED_ENTITY();

  // What a filter erases in discard mode, in the order in which a collection asks its filters.
  enum class Erases : U8 { everyMismatch, someMismatches, nothing };
  virtual Erases erases() const = 0;

  // True when the route is to be hidden, as one without a FEC is. With `discardNonMatchingVia`,
  // vias that do not match are erased from the FEC, for all the routes that share it.
  virtual bool filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
                      const RouteSorterBase* rs) const = 0;
};

class RouteFilterIp final : public RouteFilterBase {
  KEL_DESCRIBED_ENTITY();
  explicit RouteFilterIp(const Lanx::IpGenAddr& filteringIp) : filteringIp_(filteringIp) {}

  KEL_INPUT(filteringIp, Lanx::IpGenAddr);

  Erases erases() const override { return Erases::everyMismatch; }
  bool filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
              const RouteSorterBase* rs) const override;
};

// Judges, and erases, EVPN VXLAN vias only.
class RouteFilterVtep final : public RouteFilterBase {
  KEL_ENTITY(RouteFilterVtep);
  RouteFilterVtep(const Lanx::IpGenAddr& filteringVtepIp, bool wildcard)
      : filteringVtepIp_(filteringVtepIp), wildcard_(wildcard) {}

  KEL_INPUT(filteringVtepIp, Lanx::IpGenAddr);
  KEL_INPUT(wildcard, bool);

  Erases erases() const override { return Erases::someMismatches; }
  bool filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
              const RouteSorterBase* rs) const override;
};

// Without an interface it hides every route.
class RouteFilterIntf final : public RouteFilterBase {
  KEL_ENTITY(RouteFilterIntf);
  explicit RouteFilterIntf(Fenwa::Ptr<const Interface::IntfStatus> filteringIntfStatus)
      : filteringIntfStatus_(std::move(filteringIntfStatus)) {}

  KEL_INPUT(filteringIntfStatus, Fenwa::Ptr<const Interface::IntfStatus>);

  Erases erases() const override { return Erases::everyMismatch; }
  bool filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
              const RouteSorterBase* rs) const override;
};

class RouteFilterNextHopGroup final : public RouteFilterBase {
  KEL_ENTITY(RouteFilterNextHopGroup);
  RouteFilterNextHopGroup(NexthopGroupId filteringNextHopGroupId, bool wildcard)
      : filteringNextHopGroupId_(filteringNextHopGroupId), wildcard_(wildcard) {}

  KEL_INPUT(filteringNextHopGroupId, NexthopGroupId);
  KEL_INPUT(wildcard, bool);

  Erases erases() const override { return Erases::nothing; }
  bool filter(const Fenwa::Ptr<CachedFec>& ffec, bool discardNonMatchingVia,
              const RouteSorterBase* rs) const override;
};

// The filters of one command.
class RouteFilterColl : public Fenwa::Node {
  KEL_ENTITY(RouteFilterColl);
  explicit RouteFilterColl(bool discardNonMatchingVia)
      : discardNonMatchingVia_(discardNonMatchingVia) {}

  KEL_INPUT(discardNonMatchingVia, bool);
  // Makes the IPv4 sorter skip its walk; `filter` does not look at it.
  KEL_STATE(filterAll, bool);
  KEL_SET(filterColl, Kel::HashSet<Fenwa::Ptr<const RouteFilterBase>>);

  // True as soon as one member hides the route.
  bool filter(const Fenwa::Ptr<CachedFec>& ffec, const RouteSorterBase* rs) const;
};

Fenwa::Ptr<RouteFilterIp> routeFilterIpFactory(const Lanx::IpGenAddr& filteringIp);
Fenwa::Ptr<RouteFilterVtep> routeFilterVtepFactory(const Lanx::IpGenAddr& filteringVtepIp,
                                                   bool wildcard);
Fenwa::Ptr<RouteFilterIntf> routeFilterIntfFactory(
    const Fenwa::Ptr<const Interface::IntfStatus>& filteringIntfStatus);
Fenwa::Ptr<RouteFilterNextHopGroup> routeFilterNextHopGroupFactory(
    NexthopGroupId filteringNextHopGroupId, bool wildcard);
Fenwa::Ptr<RouteFilterColl> routeFilterCollFactory(bool discardNonMatchingVia);

}  // namespace Rix
