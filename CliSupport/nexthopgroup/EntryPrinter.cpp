/*
 * Prints the entries of a nexthop group by setting the configured entry beside the via that the
 * hardware holds for it. printEntries() walks the indexes of one role and makes a short-lived
 * EntryPrinter for each. Its print() writes the configuration first, then either the reason why
 * the entry is unresolved or its resolution, L2 nexthop, counters and SBFD session. Text and JSON
 * come from the same pass, and some values go to only one of them. The printer keeps references to
 * the renderer, the group and the via, so it must not outlive them.
 */
#include "CliSupport/nexthopgroup/EntryPrinter.h"

#include "CliSupport/core/Trace.h"

namespace Rix {
namespace {

using Kyto::Fib::FecId;
using Routing::NexthopGroup::EntryConfig;
using Routing::NexthopGroup::EntryCounterType;
using Routing::NexthopGroup::NexthopGroupEntryIndex;

// What becomes of the traffic of an entry that does not forward.
using Action = cliprint::WordedAttrInfo<std::string_view>;
// The three actions share one attribute name, so a reader of the JSON finds them under a single
// key, of which an entry should get no more than one.
constexpr Action drop{"unresolvedNexthopAction", "drop", "drop"};
constexpr Action notProgrammed{drop.name, "notProgrammed", "not programmed"};
constexpr Action notActive{drop.name, "notActive", "not active"};

// Takes both the flag for hierarchical groups and support for hierarchical FECs; one without the
// other is not enough.
bool hierarchicalNhgSupported(const Routing::Hardware::Status& hardware) {
  if (hardware.hierarchicalNexthopGroupSupported && hardware.hierarchicalFecSupported())
    return true;
  trace<8>("Hierarchical nexthop-group is not supported by the hardware");
  return false;
}

// Why `group` cannot lead into the group `nextLevelName`; empty if nothing is known against it.
std::string_view nextLevelObstacle(const ShownGroup& group, const Fenwa::String& nextLevelName) {
  // The checks go from the platform to the group's own setting to the next group, and the first
  // that fails is the one reported. On hardware without support, a name that is also not
  // configured therefore gives the platform reason.
  if (nextLevelName.empty()) return "";
  if (!hierarchicalNhgSupported(group.hardware))
    return "hierarchical nexthop groups not supported on this platform";
  if (!group.config.hierarchicalFecsEnabled) return "hierarchical fec not enabled";
  const auto& nextLevel = Kel::lookup(group.helper.nhgConfig()->nexthopGroup, nextLevelName);
  // Must come before the type is compared, since a name that is not configured gives null.
  if (!nextLevel) return "not configured";
  // Both levels must have the same type: a GRE group that names an IP group gets "unsupported
  // type".
  return nextLevel->type == group.config.type ? "" : "unsupported type";
}

EntryConfig entryConfig(const NexthopGroupConfigEntry& group, EntryRole role, U32 index) {
  const auto entryIndex = static_cast<NexthopGroupEntryIndex>(index);
  // A backup index that has no configuration gives a default entry, which print() then treats as
  // unconfigured.
  return role == EntryRole::backup ? Kel::lookup(group.backupEntry, entryIndex)
                                   : group.entry(entryIndex);
}

// The default via if the hardware has none.
const NexthopGroupVia& hardwareVia(const NexthopGroupAdj& adjacency, EntryRole role, U32 index) {
  // Stale vias count as missing, so that an outdated resolution is not shown. The flag belongs to
  // the adjacency and so covers primary and backup vias alike.
  if (adjacency.statusFlags & NexthopGroupAdj::viasStale)
    return Kel::defaultValue<NexthopGroupVia>();
  return Kel::lookup(role == EntryRole::backup ? adjacency.backupVia : adjacency.via, index);
}

Lanx::IpGenPrefix orDefaultRouteOf(Lanx::AddressFamily family, const Lanx::IpGenPrefix& route) {
  // A route from the hardware is kept as it is. Otherwise the family picks the type of the empty
  // prefix, and a family that is neither IPv4 nor IPv6 gives an empty generic prefix.
  if (route) return route;
  if (family == Lanx::AddressFamily::ipv4) return Lanx::Prefix();
  if (family == Lanx::AddressFamily::ipv6) return Lanx::Ip6Prefix();
  return {};
}

// Prints one entry.
class EntryPrinter {
public:
  EntryPrinter(RendererV2& out, const ShownGroup& group, EntryRole role, U32 index)
      : out_(out),
        group_(group),
        role_(role),
        index_(index),
        entry_(entryConfig(group.config, role, index)),
        via_(hardwareVia(group.adjacency, role, index)) {}

  void print() const {
    // With neither a destination nor a next-level group there is nothing to resolve. Index 2 of an
    // auto-sized group, for example, prints as "2  (not programmed)".
    if (!entry_.destIp && entry_.nextLevelName.empty()) {
      // An unconfigured entry has no JSON object.
      out_.addFrills("    {}  ({})\n", index_, action().text());
      return;
    }
    const auto object = out_.startDictEntry(index_);
    out_.addAttributes("    {}", attr("entryIndex", index_));
    out_.addJson(attr("nexthopGroupType", type()));
    printConfiguration();
    // Written before the branch, so that unresolved entries have these keys too.
    out_.addJson(attr("l3Intf", via_.l3Intf), attr("route", route()),
                 attr("nexthopAddr", nexthop()), attr("isTunnelVia", isTunnel()));
    // A default via means that the hardware has none or that its vias are stale. Such an entry
    // gets no counters and no SBFD session.
    if (via_ == NexthopGroupVia()) {
      printUnresolved();
    } else {
      printResolution();
      printL2Nexthop();
      printCounters();
      printSbfdSession();
    }
  }

private:
  NexthopGroupType type() const { return group_.config.type; }
  // In an auto-sized group an entry that does not forward is reported as not programmed, in other
  // groups as dropped.
  const Action& action() const { return group_.config.autoSize() ? notProgrammed : drop; }
  bool hasLabels() const { return entry_.labelOperation.stackSize() != 0; }
  bool isTunnel() const {
    // For a type that carries labels, the entry decides: with an empty label stack it is no
    // tunnel. For the other types the type alone decides, and all but `ip` are tunnels.
    return carriesLabels(type()) ? hasLabels() : type() != NexthopGroupType::ip;
  }
  std::string_view linePrefix() const { return isTunnel() ? "Tunnel " : ""; }
  bool isHierarchical() const {
    return group_.config.hierarchicalFecsEnabled && via_.nextLevelFecId;
  }
  Lanx::IpGenAddr nexthop() const { return orZeroOf(entry_.destIp.af(), via_.nexthop); }
  Lanx::IpGenPrefix route() const { return orDefaultRouteOf(entry_.destIp.af(), via_.route); }

  // In a group that carries labels, an entry never shows the name of a next-level group.
  void printConfiguration() const {
    // Each branch below writes the destination exactly once, directly or through printEndpoints(),
    // so the JSON key is not repeated. An entry with a next-level name has it in JSON only, as the
    // text shows the name instead.
    const auto destination = attr("destinationAddr", entry_.destIp);
    out_.addFrills("  ");
    if (carriesLabels(type())) {
      if (hasLabels()) {
        printLabelStack();
        printEndpoints();
      } else {
        out_.addAttributes("{}", destination);
      }
    } else if (!entry_.nextLevelName.empty()) {
      out_.addAttributes("{}", attr("nextLevelNexthopGroupName", entry_.nextLevelName));
      out_.addJson(destination);
    } else if (addsIpHeader(type())) {
      printEndpoints();
    } else {
      out_.addAttributes("{}", destination);
    }
    out_.addFrills("\n");
  }

  void printLabelStack() const {
    const Lanx::UnboundedMplsLabelOperation& operation = entry_.labelOperation;
    out_.addAttributes("{} label-stack ", attr("mplsLabelOperation", operation.action()));
    const auto labels = out_.startList("mplsLabelStack");
    // Runs from the highest position down to 0, because the heading promises the top of the stack
    // at the left: three labels print as positions 2, 1, 0. The unsigned position is compared
    // before it is decremented, so the body does not see a wrapped value.
    for (U32 position = operation.stackSize(); position-- != 0;) {
      const Lanx::MplsLabel label = operation.labelStack(Lanx::MplsStackEntryIndex(position));
      out_.addAttributes("{} ", attr("", label.value()));
    }
    out_.addFrills("  ");
  }

  void printEndpoints() const {
    out_.addFrills("{}", addsIpHeader(type()) ? "tunnel-destination" : "nexthop");
    out_.addAttributes(" {}", attr("destinationAddr", entry_.destIp));
    // Only GRE and UDP tunnels show a source: the entry's own if it has one, else the group's.
    if (!isGreOrUdpTunnel(type())) return;
    out_.addAttributes(" tunnel-source {}",
                       attr("sourceIp", entry_.sourceIp ? entry_.sourceIp : group_.sourceIp));
  }

  void printUnresolved() const {
    // Writes the `l2Via` object from the default via, so that JSON has it for unresolved entries
    // as well.
    addL2Via();
    const std::string_view reason = nextLevelObstacle(group_, entry_.nextLevelName);
    out_.addJson(action(), attr("unresolvedNexthopReason", reason));
    const CmClientStatusPtr& monitor = group_.helper.cmClientStatus();
    // A failed connectivity check takes the place of the obstacle in the text. JSON has been given
    // the obstacle above in either case.
    if (monitor && monitor->unreachableHost.contains(entry_.connectivityCheck)) {
      out_.addFrills("         Connectivity check failed ({})\n", action().text());
    } else if (reason.empty()) {
      out_.addFrills("         ({})\n", action().text());
    } else {
      out_.addFrills("         ({}, {})\n", action().text(), reason);
    }
  }

  void printResolution() const {
    // The order of the tests matters. A second-level FEC comes first, whatever nexthop the via
    // has, and a directly connected destination is recognized before a missing interface is
    // reported as unreachable.
    if (isHierarchical()) {
      printSecondLevelFec();
    } else if (entry_.destIp && via_.nexthop == entry_.destIp) {
      out_.addFrills("         {}destination directly connected, {}\n", linePrefix(), via_.l3Intf);
    } else if (!via_.l3Intf) {
      out_.addFrills("         {}", linePrefix());
      out_.addAttributes("unreachable ({})\n", action());
    } else {
      out_.addFrills("         Via {}, {}  ({})\n", nexthop(), via_.l3Intf, route());
    }
  }

  // A FEC that the hardware holds under no id gets no line.
  void printSecondLevelFec() const {
    const FecId fec = via_.nextLevelFecId;
    const FecId platformFec = FecId::convertFecIdForUseByTunnel(fec);
    if (!platformFec) return;
    // An inactive FEC gives its action in place of the FEC numbers, and the method ends there so
    // that no resolution is claimed.
    if (!via_.active) {
      out_.addAttributes("         ({})\n", action());
      return;
    }
    // Without `tunnelPlatformFec` the FEC's own id is shown in both places.
    const FecId shown = group_.hardware.tunnelPlatformFec ? platformFec : fec;
    out_.addFrills("         {}destination is using ", linePrefix());
    out_.addAttributes("second level FEC {} (platform FEC {}), ",
                       attr("nextLevelFecIndex", fec.value()),
                       attr("platformNextLevelFecIndex", shown.value()));
    out_.addFrills("resolved through {}\n", route());
  }

  void addL2Via() const {
    const auto l2Via = out_.startJsonDict("l2Via");
    out_.addJson(attr("vlanId", via_.vlanId), attr("l2Intf", via_.l2Intf),
                 attr("macAddr", via_.macAddr));
  }

  // The resolution line gives an action only where this has no line, so JSON never gets two.
  void printL2Nexthop() const {
    addL2Via();
    if (isHierarchical() || !via_.l3Intf) return;
    // The interface is known but its neighbor is not, so the entry cannot forward yet. A known MAC
    // address without an L2 interface is still printed, with "Not learned" after it.
    if (!via_.macAddr) {
      out_.addAttributes("         ARP Unresolved ({})\n", action());
      return;
    }
    out_.addFrills("         {}, {}", via_.macAddr,
                   via_.l2Intf ? via_.l2Intf.stringValue() : "Not learned");
    // A resolved backup that is not in use is marked, to tell it from one that carries traffic.
    if (role_ == EntryRole::backup && !via_.active) out_.addAttributes(", ({})", notActive);
    out_.addFrills("\n");
  }

  // An entry and its backup have one counter, which is shown with the one that forwards, and with
  // the primary if neither does.
  bool ownsCounter() const {
    // With an inactive primary and an active backup, the backup shows the counts and the primary
    // shows zeros. If both are inactive, the primary shows them.
    return via_.active || (role_ == EntryRole::primary &&
                           !hardwareVia(group_.adjacency, EntryRole::backup, index_).active);
  }

  void printCounters() const {
    // showsCounters() also rules out a null helper, which the next line dereferences. An entry
    // that leads into another group gets no counter line.
    if (!group_.helper.showsCounters() || !entry_.nextLevelName.empty()) return;
    const NexthopGroupCounterHelper& reader = *group_.helper.counterHelper();
    const CounterEntry counts =
        ownsCounter() ? reader.getCounters(group_.id, index_) : CounterEntry();
    const bool inUse = reader.counterInUse(group_.id, index_);
    // Needs the map that processNexthopVias() fills. Two primary vias on one counter give 2, which
    // is more than 1, so the line ends in "(shared)" unless the group's counters are unshared.
    const bool shared = group_.helper.counterIndexMap(via_.counterIndex) > 1 &&
                        group_.config.entryCounterType != EntryCounterType::unshared;
    out_.addAttributes("         {} packets, {} bytes{}{}\n", attr("packets", counts.packets()),
                       attr("bytes", counts.bytes()),
                       attr("counterInUse", inUse).shownAs(inUse ? "" : " (counter not in use)"),
                       attr("sharedTunnel", shared).shownAs(shared ? " (shared)" : ""));
  }

  void printSbfdSession() const {
    // A tunnel id of 0 stands for no session.
    if (via_.sbfdSessionTunnelId == 0) return;
    out_.addAttributes("         SBFD session tunnel ID: {}\n",
                       attr("sbfdSessionTunnelId", via_.sbfdSessionTunnelId));
  }

  RendererV2& out_;
  const ShownGroup& group_;
  const EntryRole role_;
  const U32 index_;
  // A copy, while `via_` refers into the adjacency or to the lasting default via.
  const EntryConfig entry_;
  const NexthopGroupVia& via_;
};

}  // namespace

void printEntries(RendererV2& out, const ShownGroup& group, EntryRole role) {
  const bool backup = role == EntryRole::backup;
  const U32 numEntries = backup ? group.backupSize : group.size;
  // Leaves out the heading too when there are no entries.
  if (numEntries == 0) return;
  out.addFrills("  {} (left most label is the top of the stack)\n",
                backup ? "Backup entries" : "Entries");
  for (U32 index = 0; index < numEntries; ++index) {
    // Done between entries, so that the output of a large group can leave in pieces.
    out.flushIfFilling();
    EntryPrinter(out, group, role, index).print();
  }
}

}  // namespace Rix
