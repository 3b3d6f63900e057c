#pragma once

#include <optional>

#include "CliSupport/core/CachedFec.h"
#include "CliSupport/core/RouteSorterBase.h"
#include "CliSupport/core/VrfScope.h"
#include "platform/routing/HardwareStatus.h"
#include "platform/routing/IpStatus.h"
#include "platform/tunnel/Dsf.h"

namespace Rix {

// All of a sorter that needs no prefix type, above all its FEC cache. Code that works on this is
// compiled once for both families. The registry lists these attributes as each sorter's own.
class RouteSorterCommon : public RouteSorterBase {
  template <class Family>
  friend class BasicRouteSorter;

  KEL_INPUT(virtualOutputIntfIdTable, Fenwa::Ptr<const Dsf::VirtualOutputIntfIdTable>);
  KEL_INPUT(virtualOutputPoIntfIdTable, Fenwa::Ptr<const Dsf::VirtualOutputPoIntfIdTable>);
  // Which of a FEC record's two via lists is shown.
  KEL_INPUT(flattened, bool);
  // Held for the CLI; IPv4 only.
  KEL_STATE(reverseMapper, Fenwa::Ptr<const Vrf::VrfIdMap::ReverseMapper>);
  // The number of acceptances, which counts a route that was later replaced.
  KEL_COUNTER(printCount, S32);
  // Whether only the next hops on the interface of `intfStatus` are shown.
  KEL_STATE(intf, bool);
  // The loopback addresses of other VRFs, whose receive routes may have been leaked into this one.
  KEL_SET(loopbackVrfPrefix, Kel::HashSet<Routing::DestVrfPrefix>);
  KEL_KEYED_MAP(fec, &CachedFec::fecId, Kel::HashMap<FecId, Fenwa::Ptr<CachedFec>>);
  // Whether a cached via has an IPv6 address; IPv4 only.
  KEL_STATE(hasV6Nexthop, bool);
  KEL_MAP(cachedNexthopGroupIdToName, Kel::HashMap<NexthopGroupId, Fenwa::String>);
  KEL_STATE(initialized, bool);

  virtual Lanx::AddressFamily family() const = 0;
  bool isIpv4() const { return family() == Lanx::AddressFamily::ipv4; }

  // Without that input, these two give the default record.
  virtual const Routing::Hardware::StatusGen& hardwareStatus() const = 0;
  virtual const L3::IntfVrf& vrfOfInterface(Lanx::IntfId intfId) const = 0;

  // Does nothing once `cachedNexthopGroupIdToName` holds a name.
  void buildNexthopGroupIdToName();

  // The name to show for a group: "NexthopGroupUnknown" if it has none.
  std::string_view nexthopGroupName(NexthopGroupId id);

  // The description to show for an interface: empty without `detail`.
  std::string_view shownDescription(Lanx::IntfId intfId) const;

  // The FEC that `via` refers to; null if there is none or it is not cached.
  CachedFec* nextLevelFec(const CachedVia& via) const {
    const FecId id = via.fecId();
    return id ? fec(id).get() : nullptr;
  }

  // Empty for an unknown id.
  L3::VrfName nameOfVrf(VrfId id) const;

  VrfScope vrfScope() const { return {vrfIdMap().get(), vrfName()}; }

  bool isKernelProgrammed(const Lanx::IpGenPrefix& prefix) const;

  // Takes only host addresses.
  void maybeAddLoopbackIpAddr(const Lanx::IpAddrWithMask& ipWithMask, VrfId vrfId);

  // Printing caches more FECs and corrects `printCount`, so what a table looks like is settled by
  // its first print, and every later print looks the same.
  //
  // Whether the routes take the IPv6 layout: always in IPv6, and in IPv4 when `hasV6Nexthop` held
  // as the first print began.
  bool printsIpv6Layout();
  // `printCount` as the first print found it, before it took away the routes it does not show.
  S32 acceptedRouteCount();
  // The route lines that the print under way has begun, by which loop marks are dated.
  U32 routeLinesBegun() const { return routeLinesBegun_; }
  void routeLineBegins() { ++routeLinesBegun_; }
  void routeLinesBegunIs(U32 count) { routeLinesBegun_ = count; }

  struct Options {
    Fenwa::Ptr<const Dsf::VirtualOutputIntfIdTable> virtualOutputIntfIdTable;
    Fenwa::Ptr<const Dsf::VirtualOutputPoIntfIdTable> virtualOutputPoIntfIdTable;
    bool flattened = false;
    bool intf = false;
    bool degradeIp6RouteTypeModel = false;
  };

protected:
  RouteSorterCommon(const RouteSorterInputs& inputs, const Options& options);

private:
  std::optional<bool> ipv6Layout_;
  std::optional<S32> acceptedRouteCount_;
  U32 routeLinesBegun_ = 0;
};

// Whether the kernel has refused any route of the sorter's VRF and family. False in the host view.
bool kernelUnprogrammedRoutes(const RouteSorterCommon& sorter);

// Whether the route cache is part of the route table.
bool checkRouteCacheConfig(const RouteSorterCommon& sorter);

}  // namespace Rix
