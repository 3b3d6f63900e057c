#include "CliSupport/nexthopgroup/MappingHelper.h"

#include "CliSupport/core/RenderCommand.h"
#include "CliSupport/core/Trace.h"
#include "platform/registry/Describe.h"

namespace Rix {
namespace {

void printMapping(const NexthopGroupMappingHelper& mapping, RendererV2& out) {
  const auto groups = out.startJsonDict("nexthopGroups");
  out.addFrills("\nNexthop Group ID Nexthop Group Name\n---------------- --------------------\n");
  for (const auto& [id, name] : mapping.nhgIdName()) {
    const auto row = out.startSimpleDictEntry(id);
    out.addFrills("{:>16} ", id);
    out.addAttributes("{}\n", attr("", name));
  }
  out.addFrills("\n");
}

}  // namespace

void NexthopGroupMappingHelper::render(U32 fd, U32 fmt) {
  trace<8>("void Rix::NexthopGroupMappingHelper::render(U32, U32)");
  const auto& groups = Kel::required(nhgConfig(), "nhgConfig").nexthopGroup;
  const auto& entryStatus = Kel::required(nhgEntryStatus(), "nhgEntryStatus");
  for (const auto& [name, group] : groups)
    nhgIdNameIs(entryStatus.nexthopGroupNameToId(name), name);
  renderCommand(fd, fmt, [this](RendererV2& out) { printMapping(*this, out); });
}

const Fenwa::TypeData& NexthopGroupMappingHelper::describe() {
  using Self = NexthopGroupMappingHelper;
  static const auto type = Fenwa::Describe<Self>("Rix::NexthopGroupMappingHelper")
                               .input("nhgConfig", &Self::nhgConfig_)
                               .input("nhgEntryStatus", &Self::nhgEntryStatus_)
                               .collection("nhgIdName", &Self::nhgIdName_, &Self::nhgIdNameIs)
                               .operation("render", &Self::render, "fd", "fmt")
                               .constructor<NhgConfigPtr, NhgEntryStatusPtr>();
  return type;
}

}  // namespace Rix
