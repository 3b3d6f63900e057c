#include "CliSupport/core/ProtocolCodeWordHelper.h"
#include "CliSupport/core/RouteSorter.h"
#include "CliSupport/nexthopgroup/DisplayHelpers.h"
#include "CliSupport/nexthopgroup/MappingHelper.h"
#include "CliSupport/nexthopgroup/SummaryHelper.h"
#include "CliSupport/staticroute/AddressAssignmentChecker.h"
#include "CliSupport/staticroute/ClearIntfRoutesAndViasHelper.h"
#include "CliSupport/staticroute/StaticRoutesCliSaver.h"
#include "CliSupport/staticroute/StaticRoutesRibCommon.h"
#include "CliSupport/summary/RouteSummary.h"
#include "CliSupport/tunnel/CbfInfo.h"
#include "platform/registry/Registry.h"

namespace Rix {
namespace {

// clang-format off
const Fenwa::ModuleRegistration registration("CliSupport", {
    &PolicyInfo::describe(),
    &PolicyInfoSet::describe(),
    &ColoredTepInfo::describe(),
    &ColoredTepInfoSet::describe(),
    &CbfInfo::describe(),
    &CbfInfoSet::describe(),
    &CbfOverrideInfo::describe(),
    &CachedNhgVia::describe(),
    &CachedFallbackVia::describe(),
    &CachedVia::describe(),
    &CachedFec::describe(),
    &RouteFilterBase::describe(),
    &RouteFilterIp::describe(),
    &RouteFilterVtep::describe(),
    &RouteFilterIntf::describe(),
    &RouteFilterNextHopGroup::describe(),
    &RibBypassConfigSource::describe(),
    &RibBypassConfig::describe(),
    &RouteFilterColl::describe(),
    &RouteSummary::describe(),
    &Route6Summary::describe(),
    &RouteSorterBase::describe(),
    &RouteSorter::describe(),
    &Route6Sorter::describe(),
    &AddressQueryResult::describe(),
    &describeAddrMatchType(),
    &AddressQueryParams::describe(),
    &AddressAssignmentChecker::describe(),
    &Address6QueryParams::describe(),
    &Address6AssignmentChecker::describe(),
    &ClearIntfRoutesAndViasHelper::describe(),
    &RoutingConsts::describe(),
    &RouteSortKey::describe(),
    &NexthopInfo::describe(),
    &StaticRoutesCliSaver::describe(),
    &SourceCollection::describe(),
    &StaticRoutesRibCommon::describe(),
    &CounterIndex::describe(),
    &CounterEntry::describe(),
    &NexthopGroupCliCounterInterface::describe(),
    &NexthopGroupCounterHelper::describe(),
    &ProtocolCodeWordHelper::RouteTypes::describe(),
    &ProtocolCodeWordHelper::Route6Types::describe(),
    &ProtocolCodeWordHelper::describe(),
    &NexthopGroupHelperBase::describe(),
    &NexthopGroupNameHelper::describe(),
    &NexthopGroupIdHelper::describe(),
    &NexthopGroupSummaryHelper::describe(),
    &NexthopGroupMappingHelper::describe(),
});
// clang-format on

}  // namespace
}  // namespace Rix
