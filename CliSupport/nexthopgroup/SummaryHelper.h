#pragma once

#include <utility>

#include "CliSupport/nexthopgroup/Inputs.h"
#include "platform/registry/Attribute.h"

namespace Rix {

// Counts the configured groups by type and by size, and those that do not forward in one VRF.
class NexthopGroupSummaryHelper {
  KEL_VALUE(NexthopGroupSummaryHelper);
  NexthopGroupSummaryHelper() = default;
  NexthopGroupSummaryHelper(NhgConfigPtr nhgConfig, NhgEntryStatusPtr nhgEntryStatus,
                            NhgHwStatusPtr nhgHwStatus, RoutingHwStatusPtr routingHwStatus,
                            UdpDstPortConfigPtr udpDstPortConfig,
                            TunnelPayloadTypeHelper payloadTypeHelper)
      : nhgConfig_(std::move(nhgConfig)),
        nhgEntryStatus_(std::move(nhgEntryStatus)),
        nhgHwStatus_(std::move(nhgHwStatus)),
        routingHwStatus_(std::move(routingHwStatus)),
        udpDstPortConfig_(std::move(udpDstPortConfig)),
        payloadTypeHelper_(payloadTypeHelper) {}

  KEL_INPUT(nhgConfig, NhgConfigPtr);
  KEL_INPUT(nhgEntryStatus, NhgEntryStatusPtr);
  KEL_INPUT(nhgHwStatus, NhgHwStatusPtr);
  KEL_INPUT(routingHwStatus, RoutingHwStatusPtr);
  KEL_INPUT(udpDstPortConfig, UdpDstPortConfigPtr);
  KEL_INPUT(payloadTypeHelper, TunnelPayloadTypeHelper);
  KEL_STATE(vrfName, L3::VrfName, L3::VrfName::defaultVrf());
  KEL_STATE(nhgCount, U32);
  KEL_COUNTER(nhgDropCount, U32);
  KEL_COUNTER(nhgUnprogrammedCount, U32);
  KEL_COUNTER_MAP(nhgPerType, Kel::OrderedMap<NexthopGroupType, U32>);
  KEL_COUNTER_MAP(nhgPerSize, Kel::OrderedMap<U32, U32>);

  // Sets `nhgCount`, and adds to every other count. It needs the first four inputs.
  void processNexthopGroups();
  // Counts, and then prints.
  void render(U32 fd, U32 fmt);
};

}  // namespace Rix
