#pragma once

#include "CliSupport/nexthopgroup/DisplayHelpers.h"

namespace Rix {

// What is known of one group while it is printed: its configuration and its state in the VRF.
struct ShownGroup {
  // `vrfStatus` is null for a VRF that the hardware does not know.
  ShownGroup(const NexthopGroupHelperBase& helper, const NexthopGroupConfigEntry& config,
             NexthopGroupId id, const NexthopGroupVrfStatus* vrfStatus);

  const NexthopGroupHelperBase& helper;
  const Routing::Hardware::Status& hardware;
  const NexthopGroupConfigEntry& config;
  const NexthopGroupId id;
  const bool programmed;
  // The default record, without vias or tunnels, if the hardware has none.
  const NexthopGroupAdj& adjacency;
  const U32 size;
  const U32 backupSize;
  // IPv4 if nothing tells.
  const Lanx::AddressFamily family;
  // The configured source address, else the hardware's, else the family's zero address.
  const Lanx::IpGenAddr sourceIp;
};

// `address`, unless it is unset or zero: then the zero address of `family`.
Lanx::IpGenAddr orZeroOf(Lanx::AddressFamily family, const Lanx::IpGenAddr& address);

}  // namespace Rix
