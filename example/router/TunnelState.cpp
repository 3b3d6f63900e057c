/*
 * Publishes tunnels, SR-TE policies and class-based overrides by writing straight into the
 * router's tables. `tunnel` does the central work: it stores each hop's encapsulation through
 * `EncapPublisher`, refers to it by id in the tunnel FIB entry, then optionally fills the protocol
 * table and the name table. `viaTunnelInterface` builds on it, while `vxlanTunnel` and
 * `srTePolicy` write to tables of their own. Encapsulation and VXLAN ids come from the current
 * table sizes, so the order of calls decides them.
 */
#include "example/router/TunnelState.h"

#include <string>

namespace demo {
namespace {

using Tunnel::TunnelTable::EncapId;
using Tunnel::TunnelTable::EncapType;

// Stores an encapsulation in the table of its type, under a new id.
struct EncapPublisher {
  // Borrowed from the router; a publisher lives only for the `std::visit` call that uses it.
  Tunnel::TunnelFib::UnifiedTunnelFibView& fib;

  template <class Record>
  static EncapId add(Kyto::Table<EncapId, Record>& table, EncapType type, const Record& record) {
    // The size before insertion is the new index: an empty table gives 0, the next record gets 1.
    // This relies on the tables only growing, since after a removal the size could name an index
    // still in use. Equal encapsulations are not merged.
    const EncapId id(type, static_cast<U32>(table.size()));
    table.set(id, record);
    return id;
  }

  // A hop without encapsulation touches no table and keeps a default id. `std::visit` needs an
  // overload for each alternative of `Encap`, so a new alternative needs one here too.
  EncapId operator()(std::monostate) const { return {}; }
  EncapId operator()(const Lanx::UnboundedMplsLabelOperation& encap) const {
    return add(fib.mpls, EncapType::mpls, encap);
  }
  EncapId operator()(const Tunnel::TunnelFib::Srv6TunnelEncapInfo& encap) const {
    return add(fib.srv6, EncapType::srv6, encap);
  }
  EncapId operator()(const Tunnel::GreTunnelInfo& encap) const {
    return add(fib.gre, EncapType::gre, encap);
  }
  EncapId operator()(const Tunnel::IpsecVtiTunnelInfo& encap) const {
    return add(fib.ipsecVti, EncapType::ipsecVti, encap);
  }
  EncapId operator()(const Tunnel::IpsecGreTunnelInfo& encap) const {
    return add(fib.ipsecGre, EncapType::ipsecGre, encap);
  }
  EncapId operator()(const Tunnel::L3TunnelInfo& encap) const {
    return add(fib.ipInIp, EncapType::ipInIp, encap);
  }
  EncapId operator()(const Tunnel::GueTunnelInfo& encap) const {
    return add(fib.gue, EncapType::gue, encap);
  }
  EncapId operator()(const Tunnel::TunnelFib::DsfTunnelEncapInfo& encap) const {
    return add(fib.dsf, EncapType::dsf, encap);
  }
};

// Finds the router's table for a tunnel type; the reference is to that table, not to the local
// map. Types without a row, such as `staticInterfaceTunnel`, must be published with an empty
// endpoint so that `tunnel` doesn't come here.
Tunnel::TunnelTable::ProtocolTunnelTable& protocolTable(Router& router, TunnelType type) {
  const Kel::OrderedMap<TunnelType, Tunnel::TunnelTable::ProtocolTunnelTable*> tables = {
      {TunnelType::bgpLuTunnel, router.bgpLuTunnels.get()},
      {TunnelType::ldpTunnel, router.ldpTunnels.get()},
      {TunnelType::staticTunnel, router.staticTunnels.get()},
      {TunnelType::isisSrTunnel, router.isisSrTunnels.get()},
      {TunnelType::nexthopGroupTunnel, router.nexthopGroupTunnels.get()},
      {TunnelType::ospfSrTunnel, router.ospfSrTunnels.get()},
      {TunnelType::rsvpLerTunnel, router.rsvpLerTunnels.get()},
      {TunnelType::isisFlexAlgoTunnel, router.isisFlexAlgoTunnels.get()},
      {TunnelType::srv6TransportTunnel, router.srv6TransportTunnels.get()},
      {TunnelType::isisSrv6IgpTunnel, router.isisSrv6IgpTunnels.get()},
  };
  return Kel::required(Kel::lookup(tables, type), "the tunnel's protocol table");
}

template <class Class>
Kel::OrderedSet<Class> classSet(const std::vector<U8>& values) {
  // Duplicates collapse: 10, 10 and 46 give a set of two.
  Kel::OrderedSet<Class> set;
  for (const U8 value : values) set.emplace(value);
  return set;
}

}  // namespace

TunnelHop labelled(const Hop& hop, const std::vector<U32>& labels) {
  // The labels go into the tunnel's encapsulation; the hop is copied unchanged.
  return {hop, pushing(labels)};
}

TunnelHop segmentRouted(const Hop& hop, const std::vector<std::string_view>& segments) {
  Tunnel::TunnelFib::Srv6TunnelEncapInfo encap;
  for (const std::string_view segment : segments) encap.segmentList.emplace_back(segment);
  return {hop, encap};
}

TunnelHop acrossFabric(const Dsf::DestinationId& destination, U32 rewriteIndex) {
  // The hop stays default, because the destination and rewrite index travel in the encapsulation.
  return {Hop(), Tunnel::TunnelFib::DsfTunnelEncapInfo{destination, rewriteIndex}};
}

Tunnel::L3TunnelInfo outerHeader(std::string_view source, std::string_view destination) {
  return {Lanx::IpGenAddr(source), Lanx::IpGenAddr(destination)};
}

TunnelId tunnel(Router& router, TunnelId id, std::string_view endpoint,
                const std::vector<TunnelHop>& hops, const TunnelOptions& options) {
  Tunnel::TunnelFib::TunnelFibEntry entry{.tunnelId = id, .ucmpEligible = options.ucmpEligible};
  for (const auto& [hop, encap] : hops) {
    // The encapsulation is stored first, because the via refers to it by id. Of the hop, only
    // address, interface and backup flag are carried over; anything else set in `hop.record` has
    // no effect here.
    const EncapId encapId = std::visit(EncapPublisher{*router.tunnelFib}, encap);
    entry.via.push_back({hop.record.hop, hop.record.intfId, encapId, hop.isBackup});
  }
  router.tunnelFib->entries.set(entry);

  if (!endpoint.empty()) {
    // The count includes backups, so one primary and one backup hop give 2.
    protocolTable(router, id.tunnelType())
        .entry.set(
            {id, {Lanx::IpGenPrefix(endpoint)}, options.metric, static_cast<U32>(hops.size())});
  }
  if (!options.name.empty())
    router.tunnelNames->localTunnelNameStatus[id.tunnelType()].tunnelIdToName[id] = options.name;
  return id;
}

Hop viaTunnelInterface(Router& router, std::string_view address, std::string_view intf,
                       const Encap& encap, const TunnelOptions& options) {
  Hop hop = via(address, intf);
  // The index is the interface's port number, so the same interface leads to the same tunnel id
  // each time.
  const TunnelId id = tunnelId(TunnelType::staticInterfaceTunnel, hop.record.intfId.port());
  // The address and interface stay on the returned hop; the tunnel's single inner hop carries just
  // the encapsulation. The empty endpoint keeps the tunnel out of the protocol tables.
  hop.record.tunnelId = tunnel(router, id, "", {{Hop(), encap}}, options);
  return hop;
}

TunnelId vxlanTunnel(Router& router, std::string_view vtep, U32 vni, std::string_view routerMac) {
  auto& table = router.evpnVxlanTunnels->entry;
  // Indexes start at 1 here, unlike those of encapsulations: the first tunnel gets 1, the second
  // 2.
  const TunnelId id = tunnelId(TunnelType::evpnVxlanTunnel, table.size() + 1);
  table.set({id, Lanx::EthAddr(routerMac), vni, Lanx::IpGenAddr(vtep), Lanx::IntfId("Vxlan1")});
  return id;
}

FecId srTePolicy(Router& router, std::string_view endpoint, U32 color,
                 const std::vector<Hop>& segmentLists) {
  Kyto::FibGen::Fec record{.fecId = router.newFecId(Kyto::Fib::AdjType::srTePolicyAdj)};
  // Only the record is taken, so a hop's `isBackup` mark is not passed on.
  for (const Hop& hop : segmentLists) record.vias.via.push_back(hop.record);
  // The FEC goes to the policies' own forwarding status, not to `forwardingStatus`; the policy
  // status then ties its id to endpoint and color.
  router.policyForwardingStatus->fec.set(record);
  router.srTePolicyStatus->fecIdToPolicyKey.set({record.fecId, {Lanx::IpGenAddr(endpoint), color}});
  return record.fecId;
}

void cbfOverride(Router& router, FecId fec, const CbfOverride& classes) {
  // A named VRF is looked up in the router, so add it before calling this; an empty name leaves
  // the id at its default.
  SrTePolicy::OverrideClassList list{
      .overrideFecId = classes.target,
      .dscpList = classSet<Lanx::DscpValue>(classes.dscp),
      .tcList = classSet<Qos::TrafficClass>(classes.trafficClasses),
      .vrfId = classes.vrf.empty() ? VrfId() : router.vrf(classes.vrf).id};
  for (const auto& [endpoint, color] : classes.endpoints)
    list.overrideCtepList.insert({Lanx::IpGenPrefix(endpoint), color});
  // Lists are keyed by target within a FEC: a second call with the same pair replaces the first
  // list, another target adds one.
  router.cbfFecOverrideMap->entry[fec].classList[classes.target] = std::move(list);
}

void vrfSelectionPolicy(Router& router, Lanx::AddressFamily af, std::string_view name,
                        std::string_view vrf, const std::vector<U8>& dscp) {
  Routing::Cbf::VrfSelectionPolicyMapPerAf& policies =
      router.vrfSelectionPolicyMap->policyMapPerAf[af];
  const L3::VrfName vrfName(vrf);
  // The link is kept in both directions, from VRF to policy name and from policy name to VRF, and
  // both must use the same names. The DSCP set is assigned, so a repeated call replaces the
  // earlier values.
  policies.vrfToPolicyNameMap[vrfName].policyName.emplace(name);
  policies.vrfSelectionPolicyMap[std::string(name)].vrfToDscpMap[vrfName].dscp =
      classSet<Lanx::DscpValue>(dscp);
}

}  // namespace demo
