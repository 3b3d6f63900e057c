/*
 * Describes the sorter template to the type registry: its inputs, state, collections and
 * operations, each tied by name to a member. One function serves both families, and `if constexpr`
 * picks the entries that only one of them gets. The description is built on the first call and
 * shared by later ones.
 */
#include "CliSupport/core/RouteSorter.h"
#include "platform/registry/Describe.h"

namespace Rix {

template <class Family>
const Fenwa::TypeData& BasicRouteSorter<Family>::describe() {
  // A static in a template member exists once per instantiation, so each family has a description
  // of its own.
  static const Fenwa::TypeData type = [] {
    using T = BasicRouteSorter;
    constexpr bool ipv4 = Family::isIpv4;
    constexpr std::size_t afterDegradeNhgModel = 34;

    Fenwa::Describe<T> d{Fenwa::String(typeName)};
    // RouteSorterCommon is not named as a base, so an attribute added there needs its own line
    // below to be registered.
    d.template base<RouteSorterBase>();
    d.extraParameter(afterDegradeNhgModel, "degradeIp6RouteTypeModel");
    d.input("routingStatus", &T::routingStatus_);
    d.input("ipStatus", &T::ipStatus_);
    d.input("routingHardwareStatus", &T::routingHardwareStatus_);
    d.input("prefix", &T::prefix_);
    d.input("unprogrammedRouteStatus", &T::unprogrammedRouteStatus_);
    if constexpr (ipv4) d.input("usingLdpRouteStatus", &T::usingLdpRouteStatus_);
    // The same member is an input in IPv6 but state in IPv4, where it is registered further down.
    if constexpr (!ipv4) d.input("intf", &T::intf_);
    d.input("virtualOutputIntfIdTable", &T::virtualOutputIntfIdTable_);
    d.input("virtualOutputPoIntfIdTable", &T::virtualOutputPoIntfIdTable_);
    d.input("flattened", &T::flattened_);

    if constexpr (ipv4) d.state("reverseMapper", &T::reverseMapper_);
    d.state("printCount", &T::printCount_);
    if constexpr (ipv4) d.state("intf", &T::intf_);
    // A collection is registered with its field and with the accessor that adds to it.
    d.collection("addrToIntfId", &T::addrToIntfId_, &T::addrToIntfIdIs);
    d.collection("loopbackVrfPrefix", &T::loopbackVrfPrefix_, &T::loopbackVrfPrefixIs);
    d.collection("sortedRoute", &T::sortedRoute_, &T::sortedRouteIs);
    d.collection("fec", &T::fec_, &T::fecIs);
    if constexpr (ipv4) d.state("hasV6Nexthop", &T::hasV6Nexthop_);
    d.collection("cachedNexthopGroupIdToName", &T::cachedNexthopGroupIdToName_,
                 &T::cachedNexthopGroupIdToNameIs);
    d.state("initialized", &T::initialized_);

    d.operation("legend", &T::legend);
    d.operation("hostLegend", &T::hostLegend);
    if constexpr (ipv4)
      d.operation("maybeAddLoopbackIpAddr", &T::maybeAddLoopbackIpAddr, "ipWithMask", "vrfId");
    d.operation("buildNexthopGroupIdToName", &T::buildNexthopGroupIdToName);
    // The strings after the member pointer name the operation's parameters, in order.
    d.operation("createAttachedRoute", &T::createAttachedRoute, "ip", "intfId");
    d.operation("createRouteCacheRoute", &T::createRouteCacheRoute, "prefix", "viaId");
    d.operation("getPfxFromIpGen", &T::getPfxFromIpGen, "prefix", "len");
    d.operation("handleInitialized", &T::handleInitialized);
    d.operation("printRoutes", &T::printRoutes, "fd", "fmt", "printVrf");
    d.operation("longestPrefixMatch", &T::longestPrefixMatch);
    d.operation("protocolString", &T::protocolString, "p");
    if constexpr (ipv4) d.operation("viasForPrefix", &T::viasForPrefix, "p");
    // The factory name differs by family, so the choice of factory is the choice of family.
    return d.factory(ipv4 ? "Rix::routeSorterFactory" : "Rix::route6SorterFactory", create);
  }();
  return type;
}

// The template's body is in this source, so both families are instantiated here for others to link
// against.
template const Fenwa::TypeData& RouteSorter::describe();
template const Fenwa::TypeData& Route6Sorter::describe();

}  // namespace Rix
