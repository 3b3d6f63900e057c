/*
 * Prints the block of one nexthop group, from the identity lines at its head to the UDP port at
 * its end. printGroup() opens the group's dictionary entry and calls one function for each
 * section, in the order in which the text lines appear. Each section decides for itself, by type,
 * hardware support or configuration, what it has to show. The entries are left to printEntries(),
 * which runs for the primaries and again for backups if the group has some. Sizes, source address
 * and programmed state arrive ready in ShownGroup.
 */
#include "CliSupport/nexthopgroup/GroupPrinter.h"

#include "CliSupport/nexthopgroup/EntryPrinter.h"
#include "platform/base/Toggle.h"

namespace Rix {
namespace {

bool toggleNHGEntryBackupsEnabled() {
  // Read once, at the first call; a toggle changed later has no effect until the process restarts.
  static const bool enabled = getToggleState("NHGEntryBackups", "NexthopGroup.json", true);
  return enabled;
}

auto enabledAttr(std::string_view name, bool enabled) {
  // JSON keeps the boolean, while the text shows the word.
  return cliprint::BoolAttrInfo{name, enabled}.shownAs(enabled ? "enabled" : "disabled");
}

void printProgrammed(RendererV2& out, const ShownGroup& group) {
  out.addJson(attr("programmed", group.programmed));
  if (!group.programmed) out.addFrills("  Unprogrammed nexthop group\n");
}

void printIdentity(RendererV2& out, const ShownGroup& group) {
  const auto id = attr("nexthopGroupId", group.id);
  const auto name = attr("nexthopGroupName", group.config.name);
  // The key under which the block is filed heads the text as well, and the other identifier
  // follows below the programmed state.
  if (group.helper.isKeyId()) {
    out.addAttributes("ID {}\n", id);
    printProgrammed(out, group);
    out.addAttributes("  Name              {}\n", name);
  } else {
    out.addAttributes("{}\n", name);
    printProgrammed(out, group);
    out.addAttributes("  ID                {}\n", id);
  }
}

void printType(RendererV2& out, const NexthopGroupConfigEntry& config) {
  out.addAttributes("  Type              {}", attr("nexthopGroupType", config.type));
  if (config.type == NexthopGroupType::gre) {
    // JSON has the key type of any GRE group, but the text mentions it only for the ingress
    // interface.
    out.addJson(attr("greKeyType", config.greKeyType));
    if (config.greKeyType == Lanx::GreKeyType::ingressIntf)
      out.addFrills("  (key: ingress-interface)");
  }
  out.addFrills("\n");
}

void printSize(RendererV2& out, const ShownGroup& group, std::string_view label,
               cliprint::Attr32Info size, cliprint::Attr32Info tunnels) {
  // An unprogrammed group counts no tunnels, whatever the adjacency says. An auto-sized group of
  // size 4 with 3 tunnels prints "programmed size 3", or 0 if it is unprogrammed. `tunnels` is a
  // copy, so the caller's value stays.
  if (!group.programmed) tunnels.value = 0;
  out.addJson(tunnels);
  // Pads the label to 18 columns, the width that the other labels reach with spaces of their own,
  // so that the values line up.
  out.addFrills("  {:<18}", label);
  out.addAttributes("{}", size);
  if (group.config.autoSize())
    out.addFrills("  (auto size enabled, programmed size {})", tunnels.value);
  out.addFrills("\n");
}

void printSizes(RendererV2& out, const ShownGroup& group) {
  out.addJson(attr("autoSize", group.config.autoSize()));
  printSize(out, group, "Size", {"size", group.size},
            {"numProgrammedTunnels", group.adjacency.numProgrammedTunnels});
  // Without backups, JSON has neither of these two keys.
  if (group.backupSize != 0) {
    printSize(out, group, "Backup size", {"backupSize", group.backupSize},
              {"numProgrammedBackupTunnels", group.adjacency.numProgrammedBackupTunnels});
  }
  if (toggleNHGEntryBackupsEnabled()) {
    out.addAttributes("  Per entry backups {}\n",
                      enabledAttr("perEntryBackups", group.config.perEntryBackups));
  }
}

void printQos(RendererV2& out, const NexthopGroupConfigEntry& config) {
  // Whether a TOS is configured is told by valid() and not by its value.
  if (isGreOrUdpTunnel(config.type) && config.tos.valid())
    out.addAttributes("  TOS               {}\n", attr("tos", config.tos.value));
  if (isIpOverUdp(config.type) && !config.dscpToDscpMap.empty())
    out.addAttributes("  DSCP to DSCP map  {}\n", attr("dscpToDscpMap", config.dscpToDscpMap));
}

// JSON has the TTL and the source address whatever the type, and never the source interface.
void printTtlAndSource(RendererV2& out, const ShownGroup& group) {
  const NexthopGroupConfigEntry& config = group.config;
  out.addJson(attr("ttl", config.ttl), attr("sourceIp", group.sourceIp));
  if (!addsIpHeader(config.type)) return;
  out.addFrills("  TTL               {}\n", config.ttl);
  out.addFrills("  Source IP         {}", group.sourceIp);
  // Tests the configured address, not the one printed above: the interface is named only where the
  // group has no source address configured.
  if (config.sourceIp.isAddrZero() && config.sourceIntf) out.addFrills(" ({})", config.sourceIntf);
  out.addFrills("\n");
}

void printHardwareFeatures(RendererV2& out, const ShownGroup& group) {
  const NexthopGroupConfigEntry& config = group.config;
  // These two lines depend on what the hardware supports, so a setting that it cannot honor is not
  // shown.
  if (group.hardware.nexthopGroupCountersSupported) {
    out.addAttributes("  Counters          {}{}\n",
                      attr("entryCounterType", config.entryCounterType),
                      attr("persistentCounters", config.persistentCounters)
                          .shownAs(config.persistentCounters ? ", persistent" : ""));
  }
  if (group.hardware.hierarchicalFecSupported()) {
    out.addAttributes("  Hierarchical FECs {}\n",
                      enabledAttr("hierarchicalFecsEnabled", config.hierarchicalFecsEnabled));
  }
}

void printDestinations(RendererV2& out, const ShownGroup& group) {
  // The text has the destinations in the lines of the entries, so this summary is for JSON alone.
  if (!out.isJson()) return;
  const auto destinations = out.startJsonDict("destinationIps");
  for (U32 index = 0; index < group.size; ++index) {
    const auto entry = group.config.entry(static_cast<U16>(index));
    const auto member = out.startSimpleDictEntry(index);
    // The values are of two kinds: an address, or the name of the next-level group where the entry
    // has one. An entry with neither still gets a member, so the indexes run from 0 to size - 1
    // without gaps.
    if (entry.nextLevelName.empty()) {
      out.addJson(attr("", orZeroOf(group.family, entry.destIp)));
    } else {
      out.addJson(attr("", entry.nextLevelName));
    }
  }
}

void printVias(RendererV2& out, const ShownGroup& group, EntryRole role) {
  // Has to stay open while printEntries() runs, since the entries are written into it. A group of
  // size 0 gets an empty `via`.
  const auto vias = out.startJsonDict(role == EntryRole::backup ? "backupVia" : "via");
  printEntries(out, group, role);
}

void printUdpPort(RendererV2& out, const ShownGroup& group) {
  const NexthopGroupType type = group.config.type;
  const U16* port = Kel::find(group.helper.udpDstPortConfig()->port,
                              TunnelPayloadTypeHelper::payloadTypeFromNexthopGroupType(type));
  // A type whose payload has no configured port gets neither a line nor a JSON key.
  if (!port) return;
  // A type with a port that is neither of the two IP ones is labeled MPLS.
  out.addFrills("  {}", type == NexthopGroupType::ipv4OverUdp   ? "IPv4"
                        : type == NexthopGroupType::ipv6OverUdp ? "IPv6"
                                                                : "MPLS");
  out.addAttributes(" over UDP destination port: {}\n", attr("udpDestPort", *port));
}

}  // namespace

void printGroup(RendererV2& out, const ShownGroup& group) {
  // Held until the function returns, so that all sections land inside this group's entry.
  const auto block =
      group.helper.isKeyId() ? out.startDictEntry(group.id) : out.startDictEntry(group.config.name);
  printIdentity(out, group);
  printType(out, group.config);
  printSizes(out, group);
  printQos(out, group.config);
  printTtlAndSource(out, group);
  printHardwareFeatures(out, group);
  printDestinations(out, group);
  printVias(out, group, EntryRole::primary);
  if (group.backupSize != 0) printVias(out, group, EntryRole::backup);
  printUdpPort(out, group);
}

}  // namespace Rix
