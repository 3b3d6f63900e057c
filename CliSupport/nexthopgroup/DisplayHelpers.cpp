/*
 * Implements the helper objects of the show commands: it counts the vias that use each hardware
 * counter, renders the chosen groups, and registers the three classes with their factories.
 * Rendering checks the inputs, opens the frame, and passes control to the printer for ids or the
 * one for names, according to the class of the helper. The counter map is shared state:
 * processNexthopVias() fills it, render() does not call that itself, and the counts have to be in
 * place before an entry is printed.
 */
#include "CliSupport/nexthopgroup/DisplayHelpers.h"

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/core/Trace.h"
#include "CliSupport/nexthopgroup/GroupSelection.h"
#include "platform/registry/Describe.h"

namespace Rix {

// Does nothing if the VRF has no status. A second run over the same status doubles the counts: a
// counter with one via would go from 1 to 2 and then pass for shared.
void NexthopGroupHelperBase::processNexthopVias() {
  trace<8>("void Rix::NexthopGroupHelperBase::processNexthopVias()");
  const NexthopGroupVrfStatus* status = vrfStatus();
  if (!status) return;
  for (const auto& [id, adjacency] : status->adjacency) {
    for (const auto& [index, via] : adjacency.via) {
      // Without this test, all vias that have no counter would add up under the one key
      // `noCounter` and look like users of a shared counter.
      if (via.counterIndex != FlexCounters::noCounter) counterIndexMapInc(via.counterIndex);
    }
  }
}

void NexthopGroupHelperBase::render(U32 fd, U32 fmt) {
  trace<8>("void Rix::NexthopGroupHelperBase::render(U32, U32)");
  // Comes before renderCommand(), so that the inputs are checked before the frame is begun.
  requireInputs();
  renderCommand(fd, fmt, [this](RendererV2& out) {
    const auto groups = out.startJsonDict("nexthopGroups");
    // The reference cast relies on isKeyId() being true only for a NexthopGroupIdHelper; another
    // class that returned true would make it throw std::bad_cast. The pointer cast for names gives
    // null instead, which is how the plain base class ends up with an empty frame.
    if (isKeyId()) {
      printNexthopGroupKeyId(dynamic_cast<NexthopGroupIdHelper&>(*this), out);
    } else if (auto* byName = dynamic_cast<NexthopGroupNameHelper*>(this)) {
      printNexthopGroupKeyName(*byName, out);
    }
  });
}

// The two optional inputs are left out because their users test for null: showsCounters() tests
// `counterHelper`, and the printing of an unresolved entry tests `cmClientStatus`. The printers
// use `nhgConfig` and `udpDstPortConfig` without such a test.
void NexthopGroupHelperBase::requireInputs() const {
  Kel::required(nhgConfig(), "nhgConfig");
  Kel::required(nhgEntryStatus(), "nhgEntryStatus");
  Kel::required(nhgHwStatus(), "nhgHwStatus");
  Kel::required(routingHwStatus(), "routingHwStatus");
  Kel::required(udpDstPortConfig(), "udpDstPortConfig");
}

Fenwa::Ptr<NexthopGroupHelperBase> nexthopGroupHelperBaseFactory(
    const NhgConfigPtr& config, const NhgEntryStatusPtr& entryStatus,
    const NhgHwStatusPtr& hwStatus, const RoutingHwStatusPtr& hardware,
    const Fenwa::Ptr<NexthopGroupCounterHelper>& counters, const CmClientStatusPtr& monitor,
    const UdpDstPortConfigPtr& ports, TunnelPayloadTypeHelper payloads) {
  // The braces fill NexthopGroupInputs by position, so the arguments must stay in the order of its
  // fields; the same holds in the other two factories.
  return Fenwa::make<NexthopGroupHelperBase>(NexthopGroupInputs{
      config, entryStatus, hwStatus, hardware, counters, monitor, ports, payloads});
}

Fenwa::Ptr<NexthopGroupIdHelper> nexthopGroupIdHelperFactory(
    const NhgConfigPtr& config, const NhgEntryStatusPtr& entryStatus,
    const NhgHwStatusPtr& hwStatus, const RoutingHwStatusPtr& hardware,
    const Fenwa::Ptr<NexthopGroupCounterHelper>& counters, const CmClientStatusPtr& monitor,
    const UdpDstPortConfigPtr& ports, TunnelPayloadTypeHelper payloads, NexthopGroupId nhgId) {
  // An `nhgId` equal to `allGroups`, which is 0, asks for all groups and not for one with that id.
  return Fenwa::make<NexthopGroupIdHelper>(
      NexthopGroupInputs{config, entryStatus, hwStatus, hardware, counters, monitor, ports,
                         payloads},
      nhgId);
}

Fenwa::Ptr<NexthopGroupNameHelper> nexthopGroupNameHelperFactory(
    const NhgConfigPtr& config, const NhgEntryStatusPtr& entryStatus,
    const NhgHwStatusPtr& hwStatus, const RoutingHwStatusPtr& hardware,
    const Fenwa::Ptr<NexthopGroupCounterHelper>& counters, const CmClientStatusPtr& monitor,
    const UdpDstPortConfigPtr& ports, TunnelPayloadTypeHelper payloads,
    const Fenwa::String& nhgName, bool onlyPrintUnprogrammed) {
  return Fenwa::make<NexthopGroupNameHelper>(
      NexthopGroupInputs{config, entryStatus, hwStatus, hardware, counters, monitor, ports,
                         payloads},
      nhgName, onlyPrintUnprogrammed);
}

const Fenwa::TypeData& NexthopGroupHelperBase::describe() {
  using Self = NexthopGroupHelperBase;
  // As a local static, the record is built once, even if several threads make the first call
  // together. `isKeyId` is virtual, so a call through the pointer registered here still reaches
  // the override of the id helper.
  static const auto type =
      Fenwa::Describe<Self>("Rix::NexthopGroupHelperBase")
          .input("nhgConfig", &Self::nhgConfig_)
          .input("nhgEntryStatus", &Self::nhgEntryStatus_)
          .input("nhgHwStatus", &Self::nhgHwStatus_)
          .input("routingHwStatus", &Self::routingHwStatus_)
          .input("counterHelper", &Self::counterHelper_)
          .input("cmClientStatus", &Self::cmClientStatus_)
          .input("udpDstPortConfig", &Self::udpDstPortConfig_)
          .input("payloadTypeHelper", &Self::payloadTypeHelper_)
          .state("vrfName", &Self::vrfName_)
          .collection("counterIndexMap", &Self::counterIndexMap_, &Self::counterIndexMapIs)
          .operation("processNexthopVias", &Self::processNexthopVias)
          .operation("render", &Self::render, "fd", "fmt")
          .operation("isKeyId", &Self::isKeyId)
          .factory("Rix::nexthopGroupHelperBaseFactory", nexthopGroupHelperBaseFactory);
  return type;
}

const Fenwa::TypeData& NexthopGroupIdHelper::describe() {
  using Self = NexthopGroupIdHelper;
  // Lists only what this class adds; the inputs and operations that are common to the helpers are
  // described by the base.
  static const auto type =
      Fenwa::Describe<Self>("Rix::NexthopGroupIdHelper")
          .base<NexthopGroupHelperBase>()
          .input("nhgId", &Self::nhgId_)
          .collection("sortedNhg", &Self::sortedNhg_, &Self::sortedNhgIs)
          .factory("Rix::nexthopGroupIdHelperFactory", nexthopGroupIdHelperFactory);
  return type;
}

const Fenwa::TypeData& NexthopGroupNameHelper::describe() {
  using Self = NexthopGroupNameHelper;
  // `sortedNhg` has the same registered name as in the id helper, but here its keys are group
  // names and not ids.
  static const auto type =
      Fenwa::Describe<Self>("Rix::NexthopGroupNameHelper")
          .base<NexthopGroupHelperBase>()
          .input("nhgName", &Self::nhgName_)
          .input("onlyPrintUnprogrammed", &Self::onlyPrintUnprogrammed_)
          .collection("sortedNhg", &Self::sortedNhg_, &Self::sortedNhgIs)
          .factory("Rix::nexthopGroupNameHelperFactory", nexthopGroupNameHelperFactory);
  return type;
}

}  // namespace Rix
