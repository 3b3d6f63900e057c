#pragma once

#include "platform/base/Node.h"
#include "platform/net/EthAddr.h"
#include "platform/net/IpAddr.h"
#include "platform/net/TunnelId.h"
#include "platform/tables/Table.h"

namespace Tunnel::TunnelTable {

struct EvpnVxlanTunnelEntry {
  TunnelId tunnelId;
  Lanx::EthAddr routerMac;
  U32 vni = 0;
  Lanx::IpGenAddr vtepAddr;
  Lanx::IntfId localIntf;

  TunnelId key() const { return tunnelId; }
  bool operator==(const EvpnVxlanTunnelEntry&) const = default;
  explicit operator bool() const { return *this != EvpnVxlanTunnelEntry(); }
};

struct EvpnVxlanTunnelTable : Fenwa::Node {
  Kyto::Table<TunnelId, EvpnVxlanTunnelEntry> entry;

  static bool isValidEvpnIntf(Lanx::IntfId id) {
    return Lanx::DynamicTunnelIntfId::tunnelId(id).tunnelType() == TunnelType::evpnVxlanTunnel;
  }
};

}  // namespace Tunnel::TunnelTable
