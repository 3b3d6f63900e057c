#include "CliSupport/nexthopgroup/SummaryHelper.h"

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/core/Trace.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

std::string_view displayName(NexthopGroupType type) {
  switch (type) {
    case NexthopGroupType::ipInIp:
      return "IP in IP";
    case NexthopGroupType::gre:
      return "GRE";
    case NexthopGroupType::mpls:
      return "MPLS";
    case NexthopGroupType::ip:
      return "IP";
    case NexthopGroupType::mplsOverGre:
      return "MPLS over GRE";
    case NexthopGroupType::mplsOverUdp:
      return "MPLS over UDP";
    case NexthopGroupType::ipv4OverUdp:
      return "IPv4 over UDP";
    case NexthopGroupType::ipv6OverUdp:
      return "IPv6 over UDP";
    case NexthopGroupType::vxlan:
      return "VXLAN";
    case NexthopGroupType::dzgre:
      return "DZGRE";
    case NexthopGroupType::mplsOverUdpPseudowire:
      return "MPLS over UDP pseudowire";
    default:
      return "Invalid";
  }
}

U32 displayName(U32 size) {
  return size;
}

// After a blank line, a table with one row for each key; in JSON, the object `member`.
template <class Counts>
void printCounts(RendererV2& out, const NexthopGroupSummaryHelper& summary, std::string_view member,
                 std::string_view heading, const Counts& counts) {
  const auto table = out.startJsonDict(member);
  if (summary.nhgCount() == 0) return;
  out.addFrills("\n{:>20} {:>12}\n-------------------- ------------\n", heading, "Configured");
  for (const auto& [key, count] : counts) {
    const auto row = out.startSimpleDictEntry(key);
    out.addFrills("{:>20} ", displayName(key));
    out.addAttributes("{:>12}\n", attr("", count));
  }
}

void printNexthopGroupSummary(const NexthopGroupSummaryHelper& summary, RendererV2& out) {
  trace<8>("void printNexthopGroupSummary(Rix::NexthopGroupSummaryHelper*, cliprint::RendererV2&)");
  out.addAttributes("Number of Nexthop Groups configured: {}\n",
                    attr("numNexthopGroups", summary.nhgCount()));
  out.addAttributes("Number of unprogrammed Nexthop Groups: {}\n",
                    attr("numUnprogrammedNexthopGroups", summary.nhgUnprogrammedCount()));
  out.addAttributes("Number of Nexthop Groups programmed as drop: {}\n",
                    attr("numDropNexthopGroups", summary.nhgDropCount()));
  printCounts(out, summary, "numNexthopGroupsPerType", "Nexthop Group Type", summary.nhgPerType());
  printCounts(out, summary, "numNexthopGroupsPerSize", "Nexthop Group Size", summary.nhgPerSize());
}

}  // namespace

void NexthopGroupSummaryHelper::processNexthopGroups() {
  trace<8>("void Rix::NexthopGroupSummaryHelper::processNexthopGroups()");
  const auto& groups = Kel::required(nhgConfig(), "nhgConfig").nexthopGroup;
  const auto& entryStatus = Kel::required(nhgEntryStatus(), "nhgEntryStatus");
  const NexthopGroupVrfStatus* vrfStatus = findVrfStatus(nhgHwStatus(), vrfName());
  const U32 maxSize = Kel::required(routingHwStatus(), "routingHwStatus").maxNexthopGroupSize;

  nhgCountIs(static_cast<U32>(groups.size()));
  for (const auto& [name, group] : groups) {
    nhgPerTypeInc(group->type);
    nhgPerSizeInc(getNhgSize(*group, maxSize, /*backup=*/false));
    const NexthopGroupId id = entryStatus.nexthopGroupNameToId(name);
    if (!vrfStatus || !vrfStatus->nhgProgrammed(id)) {
      nhgUnprogrammedCountInc();
    } else if (const auto* adjacency = Kel::find(vrfStatus->adjacency, id)) {
      if (!adjacency->forwards) nhgDropCountInc();
    }
  }
}

void NexthopGroupSummaryHelper::render(U32 fd, U32 fmt) {
  trace<8>("void Rix::NexthopGroupSummaryHelper::render(U32, U32)");
  processNexthopGroups();
  renderCommand(fd, fmt, [this](RendererV2& out) { printNexthopGroupSummary(*this, out); });
}

const Fenwa::TypeData& NexthopGroupSummaryHelper::describe() {
  using Self = NexthopGroupSummaryHelper;
  static const auto type =
      Fenwa::Describe<Self>("Rix::NexthopGroupSummaryHelper")
          .input("nhgConfig", &Self::nhgConfig_)
          .input("nhgEntryStatus", &Self::nhgEntryStatus_)
          .input("nhgHwStatus", &Self::nhgHwStatus_)
          .input("routingHwStatus", &Self::routingHwStatus_)
          .input("udpDstPortConfig", &Self::udpDstPortConfig_)
          .input("payloadTypeHelper", &Self::payloadTypeHelper_)
          .state("vrfName", &Self::vrfName_)
          .state("nhgCount", &Self::nhgCount_)
          .state("nhgDropCount", &Self::nhgDropCount_)
          .state("nhgUnprogrammedCount", &Self::nhgUnprogrammedCount_)
          .collection("nhgPerType", &Self::nhgPerType_, &Self::nhgPerTypeIs)
          .collection("nhgPerSize", &Self::nhgPerSize_, &Self::nhgPerSizeIs)
          .operation("processNexthopGroups", &Self::processNexthopGroups)
          .operation("render", &Self::render, "fd", "fmt")
          .constructor<NhgConfigPtr, NhgEntryStatusPtr, NhgHwStatusPtr, RoutingHwStatusPtr,
                       UdpDstPortConfigPtr, TunnelPayloadTypeHelper>();
  return type;
}

}  // namespace Rix
