#pragma once

// The objects behind "show nexthop-group": one for each command.

#include <utility>

#include "CliSupport/nexthopgroup/CounterHelper.h"
#include "CliSupport/nexthopgroup/Inputs.h"
#include "platform/registry/Attribute.h"

namespace Rix {

class NexthopGroupHelperBase;
class NexthopGroupIdHelper;
class NexthopGroupNameHelper;

Fenwa::Ptr<NexthopGroupHelperBase> nexthopGroupHelperBaseFactory(
    const NhgConfigPtr&, const NhgEntryStatusPtr&, const NhgHwStatusPtr&, const RoutingHwStatusPtr&,
    const Fenwa::Ptr<NexthopGroupCounterHelper>&, const CmClientStatusPtr&,
    const UdpDstPortConfigPtr&, TunnelPayloadTypeHelper);

Fenwa::Ptr<NexthopGroupIdHelper> nexthopGroupIdHelperFactory(
    const NhgConfigPtr&, const NhgEntryStatusPtr&, const NhgHwStatusPtr&, const RoutingHwStatusPtr&,
    const Fenwa::Ptr<NexthopGroupCounterHelper>&, const CmClientStatusPtr&,
    const UdpDstPortConfigPtr&, TunnelPayloadTypeHelper, NexthopGroupId nhgId);

Fenwa::Ptr<NexthopGroupNameHelper> nexthopGroupNameHelperFactory(
    const NhgConfigPtr&, const NhgEntryStatusPtr&, const NhgHwStatusPtr&, const RoutingHwStatusPtr&,
    const Fenwa::Ptr<NexthopGroupCounterHelper>&, const CmClientStatusPtr&,
    const UdpDstPortConfigPtr&, TunnelPayloadTypeHelper, const Fenwa::String& nhgName,
    bool onlyPrintUnprogrammed);

// Rendering needs all of these but `counterHelper` and `cmClientStatus`.
struct NexthopGroupInputs {
  KEL_ARGUMENT(nhgConfig, NhgConfigPtr);
  KEL_ARGUMENT(nhgEntryStatus, NhgEntryStatusPtr);
  KEL_ARGUMENT(nhgHwStatus, NhgHwStatusPtr);
  KEL_ARGUMENT(routingHwStatus, RoutingHwStatusPtr);
  KEL_ARGUMENT(counterHelper, Fenwa::Ptr<NexthopGroupCounterHelper>);
  KEL_ARGUMENT(cmClientStatus, CmClientStatusPtr);
  KEL_ARGUMENT(udpDstPortConfig, UdpDstPortConfigPtr);
  KEL_ARGUMENT(payloadTypeHelper, TunnelPayloadTypeHelper);
};

// By itself it chooses no groups, and so renders an empty frame.
class NexthopGroupHelperBase : public Fenwa::Node, public NexthopGroupInputs {
  KEL_DESCRIBED_ENTITY();
  static constexpr auto NexthopGroupHelperBaseIs = nexthopGroupHelperBaseFactory;
  explicit NexthopGroupHelperBase(const NexthopGroupInputs& inputs) : NexthopGroupInputs(inputs) {}

  KEL_STATE(vrfName, L3::VrfName, L3::VrfName::defaultVrf());
  // For each hardware counter, how many primary vias of the VRF use it.
  KEL_COUNTER_MAP(counterIndexMap, Kel::HashMap<FlexCounters::CounterIndex, U32>);

  // Adds to `counterIndexMap`, which is not emptied first.
  void processNexthopVias();
  void render(U32 fd, U32 fmt);
  virtual bool isKeyId() const { return false; }

  bool showsCounters() const { return counterHelper() && counterHelper()->counterEnabled(); }
  const NexthopGroupVrfStatus* vrfStatus() const { return findVrfStatus(nhgHwStatus(), vrfName()); }

private:
  void requireInputs() const;
};

// Shows the group `nhgId`, or all groups by ascending id.
class NexthopGroupIdHelper : public NexthopGroupHelperBase {
  KEL_DESCRIBED_ENTITY();
  static constexpr auto NexthopGroupIdHelperIs = nexthopGroupIdHelperFactory;
  static constexpr NexthopGroupId allGroups = 0;
  NexthopGroupIdHelper(const NexthopGroupInputs& inputs, NexthopGroupId nhgId)
      : NexthopGroupHelperBase(inputs), nhgId_(nhgId) {}

  KEL_INPUT(nhgId, NexthopGroupId);
  KEL_MAP(sortedNhg, Kel::OrderedMap<NexthopGroupId, NhgConfigEntryPtr>);

  bool isKeyId() const override { return true; }
};

// Shows the unprogrammed groups, else the group `nhgName`, else all groups, by ascending name.
class NexthopGroupNameHelper : public NexthopGroupHelperBase {
  KEL_DESCRIBED_ENTITY();
  static constexpr auto NexthopGroupNameHelperIs = nexthopGroupNameHelperFactory;
  NexthopGroupNameHelper(const NexthopGroupInputs& inputs, Fenwa::String nhgName,
                         bool onlyPrintUnprogrammed)
      : NexthopGroupHelperBase(inputs),
        nhgName_(std::move(nhgName)),
        onlyPrintUnprogrammed_(onlyPrintUnprogrammed) {}

  KEL_INPUT(nhgName, Fenwa::String);
  KEL_INPUT(onlyPrintUnprogrammed, bool);
  KEL_KEYED_MAP(sortedNhg, &NexthopGroupConfigEntry::name,
                Kel::OrderedMap<Fenwa::String, NhgConfigEntryPtr>);
};

}  // namespace Rix
