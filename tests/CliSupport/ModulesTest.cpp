// The library as a scripting CLI meets it: opened at run time, with only the platform linked.

#include <dlfcn.h>

#include <sstream>

#include <gmock/gmock.h>

#include "platform/registry/Registry.h"

namespace {

// A type's kind, name, base (every entity has one, at least `Fenwa::Node`) and factory, then its
// attributes: `constructor!`, `state`, `collection[]` and `operation(parameters)`.
constexpr const char* published = R"(
module CliSupport
value PolicyInfo: index! policyKey! tunnelId sortedVia[] vpnLabel policyWeight labelStack viaLabel[]
  weight[]
value PolicyInfoSet: policyInfo[]
value ColoredTepInfo: ctep! algorithm sortedVia[] vpnLabel[] viaLabel[] tunnelLabelStack[]
value ColoredTepInfoSet: ctepInfo[]
value CbfInfo: policyInfo! ctepInfoSet! dscpValues[] tcValues[] vrfName
value CbfInfoSet: cbfInfo[]
value CbfOverrideInfo: isVrfSelectionCbf cbfInfoSetCol[]
value CachedNhgVia: nhgId nhgName
value CachedFallbackVia: decapType vrfName
value CachedVia: hop vrfId vrfName intfId viaWeight viaLabel viaIndex isBackup forwardingAction
  tunnelId fecId forwardingVrf isForwardingVrfAction()
entity CachedFec < Fenwa::Node by cachedFecFactory: numEntries fecId! via[] viaTypeString[]
  nexthopAddr[]
  interface[] vrfId[] vrfName[] interfaceDescription[] label[] viaWeight[] viaForwardingAction[]
  viaEvpnEntry[] viaLabelStack[] hostToCpu[] tunVia[] tunViaPolicyInfoSet[] tunViaBackupVia[]
  ipEncapTunInfo[] nhgVia[] nhgName[] fallbackVia[] backupViaIndex weight hasBackup nPrimaryVias()
  isHfec loopingHfec ucmpEligible
abstractEntity RouteFilterBase < Fenwa::Node: filter(ffec, discardNonMatchingVia, rs)
entity RouteFilterIp < RouteFilterBase by routeFilterIpFactory: filteringIp!
entity RouteFilterVtep < RouteFilterBase by routeFilterVtepFactory: filteringVtepIp! wildcard!
entity RouteFilterIntf < RouteFilterBase by routeFilterIntfFactory: filteringIntfStatus!
entity RouteFilterNextHopGroup < RouteFilterBase by routeFilterNextHopGroupFactory:
  filteringNextHopGroupId! wildcard!
entity RibBypassConfigSource < Fenwa::Node by ribBypassConfigSourceFactory: routingProtocol!
  routeCacheConfig! routeCacheViaConfig!
entity RibBypassConfig < Fenwa::Node by ribBypassConfigFactory: routeCacheUnprogrammedRoute!
  configSource[]
entity RouteFilterColl < Fenwa::Node by routeFilterCollFactory: discardNonMatchingVia! filterAll
  filterColl[] filter(ffec, rs)
value RouteSummary: routingConfig! routeList! routeListDynamic! routingStatus! attachedRtStatus!
  vrfIdMap! ribBypassConfig! vrfName! routeCountByType[] routeCountByMask[] totalNumRoutes
  loadInternalStructures() loadAttachedRoutes() loadRouteCacheRoutes()
  loadStaticNonPersistentCounts()
value Route6Summary: routingConfig! routeList! routeListDynamic! routingStatus! attachedRtStatus!
  vrfIdMap! ribBypassConfig! vrfName! routeCountByType[] routeCountByMask[] totalNumRoutes
  loadInternalStructures() loadAttachedRoutes() loadRouteCacheRoutes()
  loadStaticNonPersistentCounts()
entity RouteSorterBase < Fenwa::Node by routeSorterBaseFactory: routingConfig! routeList!
  forwardingGenStatus!
  tunnelFib! attachedRtStatus! vrfIdMap! allIntfConfig! nhEntryStatus! kernelUnprogrammedRoute!
  evpnVxlanTunnelTable! isisSrTunnelTable! staticTunnelTable! ldpTunnelTable! bgpLuTunnelTable!
  nexthopGroupTunnelTable! rsvpLerTunnelTable! isisFlexAlgoTunnelTable! srv6TransportTunnelTable!
  ospfSrTunnelTable! isisSrv6IgpTunnelTable! intfStatus! protocol! detail! longerPrefixes! vrfName!
  vrfId! host! fd! quantify! originalMask! cbfFecOverrideMap! srTePolicyStatus!
  policyForwardingStatus! degradeNhgModel! flattenTunnelOverTunnel! routeFilterColl! l3Config!
  ribBypassConfig! protocolTunnelNameStatus! flexAlgoConfig! degradeCbfViasModel!
  vrfSelectionPolicyMap! intfSpeedInfoDir! kernelUnprogrammedRouteCount
  kernelUnprogrammedRouteCounterSm degradeIp6RouteTypeModel linkBwWeightCalculator
entity RouteSorter < RouteSorterBase by routeSorterFactory: routingStatus! ipStatus!
  routingHardwareStatus! prefix! unprogrammedRouteStatus! usingLdpRouteStatus!
  virtualOutputIntfIdTable! virtualOutputPoIntfIdTable! flattened! reverseMapper printCount intf
  addrToIntfId[] loopbackVrfPrefix[] sortedRoute[] fec[] hasV6Nexthop cachedNexthopGroupIdToName[]
  initialized legend() hostLegend() maybeAddLoopbackIpAddr(ipWithMask, vrfId)
  buildNexthopGroupIdToName() createAttachedRoute(ip, intfId) createRouteCacheRoute(prefix, viaId)
  getPfxFromIpGen(prefix, len) handleInitialized() printRoutes(fd, fmt, printVrf)
  longestPrefixMatch() protocolString(p) viasForPrefix(p)
entity Route6Sorter < RouteSorterBase by route6SorterFactory: routingStatus! ipStatus!
  routingHardwareStatus! prefix! unprogrammedRouteStatus! intf! virtualOutputIntfIdTable!
  virtualOutputPoIntfIdTable! flattened! printCount addrToIntfId[] loopbackVrfPrefix[] sortedRoute[]
  fec[] cachedNexthopGroupIdToName[] initialized legend() hostLegend() buildNexthopGroupIdToName()
  createAttachedRoute(ip, intfId) createRouteCacheRoute(prefix, viaId) getPfxFromIpGen(prefix, len)
  handleInitialized() printRoutes(fd, fmt, printVrf) longestPrefixMatch() protocolString(p)
value AddressQueryResult: acceptable msg
enumeration AddrMatchType: allowNoMatch allowExactMatch allowAddressMatch
entity AddressQueryParams < Fenwa::Node by addressQueryParamsFactory: ipConfig! intfName!
  mgmtPrefix! primaryMatch! secondaryMatch! addrWithMask!
value AddressAssignmentChecker: check(params)
entity Address6QueryParams < Fenwa::Node by address6QueryParamsFactory: ipConfig! intfName!
  mgmtPrefix! addrWithMask!
value Address6AssignmentChecker: check(params)
value ClearIntfRoutesAndViasHelper: clearIntfRoutesAndViasHelper(config, intfName)
value RoutingConsts: defaultStaticRoutePreference! defaultStaticRouteTag! defaultStaticRouteName!
  defaultStaticRouteMetric! defaultStaticRouteWeight!
value RouteSortKey: prefix! preference!
value NexthopInfo: nexthopCmd sortedVia[]
value StaticRoutesCliSaver: sortedRoute[]
  save(config, saveAll, routeCmd, routingConsts, vrfName, commandTagIdState)
value SourceCollection: orderedSourceRoute[]
value StaticRoutesRibCommon: sortedRoute[] sortedRouteBySource[] allIntfConfig! dynamic fd fmt tag
  routeInputConf[] legend() dump(routingConsts, configTagStr, configTagIdState, revision)
  routeTaggedInputConf[]
value CounterIndex: counterIndex chipMask
value CounterEntry: packets! bytes!
entity NexthopGroupCliCounterInterface < Fenwa::Node: getCounters(index)
entity NexthopGroupCounterHelper < Fenwa::Node by nexthopGroupCounterHelperFactory: counterKeyTable
  counterTable snapshotTable activeCounterKeyTable counterEnabled mountCounterKytoes(entityManager)
  counterInUse(nhgId, entryId) getCounters(nhgId, entryId)
entity ProtocolCodeWordHelper::RouteTypes < Fenwa::Node: routeType[]
entity ProtocolCodeWordHelper::Route6Types < Fenwa::Node: routeType[]
entity ProtocolCodeWordHelper < Fenwa::Node: protocolCodeWordToCode(word)
  routeTypeToProtocolTypeWord(routeType)
  routeTypeToRoutePriorityModelAtributeName(routeType) routeTypesForTesting()
  routeType6ToProtocolTypeWord(routeType) routeType6ToRoutePriorityModelAtributeName(routeType)
  routeTypes6ForTesting()
entity NexthopGroupHelperBase < Fenwa::Node by nexthopGroupHelperBaseFactory: nhgConfig!
  nhgEntryStatus!
  nhgHwStatus! routingHwStatus! counterHelper! cmClientStatus! udpDstPortConfig! payloadTypeHelper!
  vrfName counterIndexMap[] processNexthopVias() render(fd, fmt) isKeyId()
entity NexthopGroupNameHelper < NexthopGroupHelperBase by nexthopGroupNameHelperFactory: nhgName!
  onlyPrintUnprogrammed! sortedNhg[]
entity NexthopGroupIdHelper < NexthopGroupHelperBase by nexthopGroupIdHelperFactory: nhgId!
  sortedNhg[]
value NexthopGroupSummaryHelper: nhgConfig! nhgEntryStatus! nhgHwStatus! routingHwStatus!
  udpDstPortConfig! payloadTypeHelper! vrfName nhgCount nhgDropCount nhgUnprogrammedCount
  nhgPerType[] nhgPerSize[] processNexthopGroups() render(fd, fmt)
value NexthopGroupMappingHelper: nhgConfig! nhgEntryStatus! nhgIdName[] render(fd, fmt)

module RixIpRouteCliHelper
entity IpRouteCliPluginHelper < Fenwa::Node by ipRouteCliPluginHelperFactory: routingHardwareStatus!
  errorMsg
  manageRoute(rConfig, vrfName, prefix, preference, routeType, leakToVrf, ipIntfName, label,
    labelValue, vni, vniValue, routerMac, vtepSipValidation, vtepAddr, ribBypass, tag, routeAttrs,
    egressVrf, hopStr, nextHopName, bfdTracked, localAddrStr, nexthopGroupName, vxlanIntf, metric,
    weight, viaResRibProfile, autoDiscoverNeighbor)
  isValidPrefix(prefix, ucastOnly)
  removeOrDisassociateCmdTagRoutes(rConfig, tagCfg, configTagStr, removeOrDisassociate)

module CliRdAssignmentChecker
value RdAssignmentChecker: rdAutoInputDir! rdConfigInputDir! vrfName! routeDistinguisher! acceptable
  errorMessage handleInputDir(inputDir) handleInitialized()

module ShowIpRouteFecProtocolSummaryCliHelper
value FecProtocolSummaryEntry: protocol! dropCount nonEcmpCount ecmpCount staleCount
entity FecProtocolSummaryTable < Fenwa::Node: entry[] receiveCount
entity ShowFecProtocolSummaryCliHelper < Fenwa::Node by showFecProtocolSummaryCliHelperFactory:
  forwardingGenStatus! summary()
)";

std::string withoutNamespace(const std::string& name) {
  EXPECT_THAT(name, testing::StartsWith("Rix::"));
  return name.substr(name.find("::") + 2);
}

// Ours without the namespace, and the platform's in full.
std::string baseName(const std::string& name) {
  return name.starts_with("Rix::") ? withoutNamespace(name) : name;
}

std::string listing(const Fenwa::TypeData& type) {
  std::string text = Kel::stringValue(type.kind) + " " + withoutNamespace(type.name);
  if (type.base) text += " < " + baseName(type.base->name);
  if (!type.factoryName.empty()) text += " by " + withoutNamespace(type.factoryName);
  text += ":";
  for (const Fenwa::AttributeData& attribute : type.attributes) {
    text += " " + attribute.name;
    if (attribute.kind == Fenwa::AttributeKind::constructor) text += "!";
    if (attribute.kind == Fenwa::AttributeKind::collection) text += "[]";
    if (attribute.kind == Fenwa::AttributeKind::operation)
      text += fmt::format("({})", fmt::join(attribute.parameters, ", "));
  }
  return text;
}

// One word a line, which a failure shows as a short difference.
std::string wordByWord(const std::string& text) {
  std::istringstream words(text);
  std::string lines;
  for (std::string word; words >> word;) lines += word + "\n";
  return lines;
}

TEST(Modules, RegisterEveryPublishedTypeInOrderWhenLoadedAndForGood) {
  ASSERT_TRUE(Fenwa::loadedModules().empty());
  void* library = dlopen(RIX_LIBRARY, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  dlclose(library);

  std::string registered;
  int types = 0;
  int factories = 0;
  for (const Fenwa::ModuleInspectData& module : Fenwa::loadedModules()) {
    registered += "module " + module.name + "\n";
    for (const Fenwa::TypeData* type : module.types) {
      registered += listing(Fenwa::findType(type->name)) + "\n";
      ++types;
      factories += type->factoryName.empty() ? 0 : 1;
    }
  }
  EXPECT_EQ(wordByWord(registered), wordByWord(published));
  EXPECT_EQ(types, 54);
  EXPECT_EQ(factories, 19);
  EXPECT_EQ(&Fenwa::findType("Fenwa::Node"), Fenwa::findType("Rix::CachedFec").base);
  EXPECT_EQ(Fenwa::findType("Rix::Route6Sorter").constructorParameters.at(34),
            "degradeIp6RouteTypeModel");
}

}  // namespace
