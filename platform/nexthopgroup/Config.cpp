#include "platform/nexthopgroup/Config.h"

#include <algorithm>

namespace Routing::NexthopGroup {
namespace {

template <class T>
const T& cell(const std::vector<T>& column, NexthopGroupEntryIndex index) {
  return index < column.size() ? column[index] : Kel::defaultValue<T>();
}

}  // namespace

EntryConfig NexthopGroupConfigEntry::entry(NexthopGroupEntryIndex index) const {
  const DestIpIntf& target = cell(destination, index);
  return {.destIp = target.destIp,
          .intfId = target.intfId,
          .nextLevelName = target.nextLevelName,
          .labelOperation = cell(labelOperation, index),
          .sourceIp = cell(entrySourceIp, index),
          .connectivityCheck = cell(connectivityCheck, index),
          .sbfdEchoSession = cell(sbfdEchoSession, index)};
}

NexthopGroupEntryIndex NexthopGroupConfigEntry::endIndex() const {
  constexpr std::size_t longest = std::numeric_limits<NexthopGroupEntryIndex>::max();
  return static_cast<NexthopGroupEntryIndex>(std::min(destination.size(), longest));
}

Lanx::AddressFamily NexthopGroupConfigEntry::srcAndDestIpFamily() const {
  if (family != Lanx::AddressFamily::ipunknown) return family;
  for (const EntryConfig& configured : *this) {
    if (!configured.destIp.isAddrZero()) return configured.destIp.af();
  }
  return sourceIp.isAddrZero() ? Lanx::AddressFamily::ipunknown : sourceIp.af();
}

}  // namespace Routing::NexthopGroup

namespace Rix {
namespace {

using Routing::NexthopGroup::NexthopGroupConfigEntry;

U32 primarySize(const NexthopGroupConfigEntry& group) {
  if (!group.autoSize()) return group.size;
  U32 size = 0;
  for (auto entry = group.begin(); entry != group.end(); ++entry) size = entry.index() + 1U;
  return size;
}

U32 backupSize(const NexthopGroupConfigEntry& group) {
  return group.backupEntry.empty() ? 0 : group.backupEntry.rbegin()->first + 1U;
}

}  // namespace

U32 getNhgSize(const NexthopGroupConfigEntry& group, U32 maxSize, bool backup) {
  return std::min(backup ? backupSize(group) : primarySize(group), maxSize);
}

}  // namespace Rix
