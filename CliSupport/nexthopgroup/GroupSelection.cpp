#include "CliSupport/nexthopgroup/GroupSelection.h"

#include "CliSupport/core/Trace.h"
#include "CliSupport/nexthopgroup/GroupPrinter.h"

namespace Rix {
namespace {

void chooseAll(NexthopGroupIdHelper& helper) {
  for (const auto& [name, group] : helper.nhgConfig()->nexthopGroup)
    helper.sortedNhgIs(helper.nhgEntryStatus()->nexthopGroupNameToId(name), group);
}

void chooseById(NexthopGroupIdHelper& helper) {
  for (const auto& [name, group] : helper.nhgConfig()->nexthopGroup) {
    if (helper.nhgEntryStatus()->nexthopGroupNameToId(name) != helper.nhgId()) continue;
    helper.sortedNhgIs(helper.nhgId(), group);
    return;
  }
}

void chooseAll(NexthopGroupNameHelper& helper) {
  for (const auto& [name, group] : helper.nhgConfig()->nexthopGroup) helper.sortedNhgIs(group);
}

void chooseUnprogrammed(NexthopGroupNameHelper& helper) {
  const NexthopGroupVrfStatus* vrfStatus = helper.vrfStatus();
  if (!vrfStatus) {
    trace<8>("All nexthop groups are unprogrammed");
    return chooseAll(helper);
  }
  for (const auto& [name, group] : helper.nhgConfig()->nexthopGroup) {
    if (vrfStatus->nhgProgrammed(helper.nhgEntryStatus()->nexthopGroupNameToId(name))) continue;
    trace<8>("Unprogrammed nexthop group: {}", name);
    helper.sortedNhgIs(group);
  }
}

template <class Helper>
void printChosen(Helper& helper, RendererV2& out) {
  if (helper.showsCounters()) helper.processNexthopVias();
  const NexthopGroupVrfStatus* vrfStatus = helper.vrfStatus();
  std::size_t remaining = helper.sortedNhg().size();
  for (const auto& [key, config] : helper.sortedNhg()) {
    --remaining;
    out.flushIfFilling();
    // A group is hidden until it has been given an id.
    const auto record = helper.nhgEntryStatus()->record(config->name);
    if (!record) continue;
    printGroup(out, ShownGroup(helper, *config, record->nhgId, vrfStatus));
    // The blank line is written even if all the remaining groups turn out to be hidden.
    if (remaining != 0) out.addFrills("\n");
  }
}

}  // namespace

void printNexthopGroupKeyId(NexthopGroupIdHelper& helper, RendererV2& out) {
  trace<8>("void printNexthopGroupKeyId(Rix::NexthopGroupIdHelper*, cliprint::RendererV2&)");
  if (helper.nhgId() == NexthopGroupIdHelper::allGroups) {
    trace<3>("Printing all nexthop groups keyed by ID");
    chooseAll(helper);
  } else {
    trace<3>("Printing Nexthop Group keyed by ID: {}", helper.nhgId());
    chooseById(helper);
  }
  printChosen(helper, out);
}

void printNexthopGroupKeyName(NexthopGroupNameHelper& helper, RendererV2& out) {
  trace<8>("void printNexthopGroupKeyName(Rix::NexthopGroupNameHelper*, cliprint::RendererV2&)");
  if (helper.onlyPrintUnprogrammed()) {
    trace<3>("Printing unprogrammed nexthop groups under vrf: {}", helper.vrfName());
    chooseUnprogrammed(helper);
  } else if (helper.nhgName().empty()) {
    trace<3>("Printing all nexthop groups");
    chooseAll(helper);
  } else {
    trace<3>("Printing Nexthop Group: {}", helper.nhgName());
    const NhgConfigEntryPtr& group =
        Kel::lookup(helper.nhgConfig()->nexthopGroup, helper.nhgName());
    if (!group) return;
    helper.sortedNhgIs(group);
  }
  printChosen(helper, out);
}

}  // namespace Rix
