#include "CliSupport/summary/RouteCounters.h"

#include "CliSupport/core/RouteTypeVocabulary.h"
#include "CliSupport/core/Trace.h"

namespace Rix {
namespace {

// Puts off making a type's name until a trace record is written.
template <FibRouteType RouteType>
struct NameOf {
  RouteType type;

  Fenwa::String stringValue() const { return Kel::stringValue(type); }
};

}  // namespace

template <class Family>
void BaseRouteCounters<Family>::incrementRoute(RouteType routeType, U32 length) {
  trace<1>("Incrementing {} of {} of length {}", NameOf<RouteType>{routeType}, countByType.size(),
           length);
  ++countByType[Kel::enumValue(routeType)];
  ++countByLength[length];
  ++total;
}

template <class Family>
void BaseRouteCounters<Family>::incrementProtocolTotal(RouteType routeType) {
  const auto within = [routeType](RouteType first, RouteType last) {
    return first <= routeType && routeType <= last;
  };
  // IPv6's plain `bgp` type is left out here: its own type word is "bgpTotal".
  if (within(RouteType::ibgp, RouteType::bgpLocal)) ++bgpTotal;
  if (within(RouteType::isisLevel1, RouteType::isisLevel2)) ++isisTotal;
  if (within(RouteType::ospfv3, RouteType::ospfv3NssaExternal2)) ++ospfv3Total;
  if constexpr (Family::isIpv4) {
    if (within(RouteType::ospfIntraArea, RouteType::ospfNssaExternal2)) ++ospfTotal;
  }
}

template <class Family>
void BaseRouteCounters<Family>::apply(BasicRouteSummary<Family>& summary) const {
  const auto addUnder = [&summary](std::string_view word, U32 count) {
    if (count != 0) summary.routeCountByTypeInc(Fenwa::String(word), count);
  };

  // Types may share a word, even the empty one. A type without a row shows under no word.
  trace<1>("Applying routeTypes");
  for (const RouteTypeRow<RouteType>& row : routeTypeTable<RouteType>()) {
    const U32 type = Kel::enumValue(row.type);
    trace<1>("Applying routeType{}", type);
    addUnder(row.strings.typeWord, countByType[type]);
  }

  for (U32 length = 0; length <= maxLength; ++length) {
    if (countByLength[length] != 0) summary.routeCountByMaskInc(length, countByLength[length]);
  }
  summary.totalNumRoutesInc(static_cast<S32>(total));

  addUnder("staticNonPersistent", staticNonPersistent);
  addUnder("staticPersistent", staticPersistent);
  addUnder("ospfTotal", ospfTotal);
  addUnder("ospfv3Total", ospfv3Total);
  addUnder("bgpTotal", bgpTotal);
  addUnder("isisTotal", isisTotal);
}

template struct BaseRouteCounters<Routing::Ipv4>;
template struct BaseRouteCounters<Routing::Ipv6>;

}  // namespace Rix
