/*
 * Reads the traffic counters of next-hop-group entries from mounted tables. A group id and entry
 * id are first mapped to a counter index, and that index then leads to the counter's state, its
 * running value and its snapshot. The count reported is the running value less the snapshot.
 * mountCounterKytoes fills in the tables, so it has to come before the reads.
 */
#include "CliSupport/nexthopgroup/CounterHelper.h"

#include "platform/registry/Describe.h"

namespace Rix {
namespace {

using Routing::NexthopGroup::NexthopGroupEntryCounterKey;
using Routing::NexthopGroup::NexthopGroupEntryCounterKeyInfo;
using Routing::NexthopGroup::NexthopGroupId;

// Mounts the path for reading only, then fetches the entity by the same path. The cast gives null
// if the entity is of another type, and the readers treat that table as absent.
template <class Table>
void mountInto(Fenwa::Ptr<Table>& table, KelKyto::Mount& mount, const Fenwa::String& path,
               const Fenwa::String& typeName) {
  mount.doMount(path, typeName, {KelKyto::KelKytoType::reader});
  table = boost::dynamic_pointer_cast<Table>(mount.getEntity(path));
}

// The running and snapshot tables differ only in the second part of the path, so both cover the
// same feature and chips.
Fenwa::String counterPath(std::string_view table) {
  return fmt::format("flexCounters/{}/{}/{}", table,
                     FlexCounters::stringValue(FlexCounters::FeatureId::nexthop),
                     FlexCounters::allChips);
}

}  // namespace

void NexthopGroupCounterHelper::mountCounterKytoes(
    const Fenwa::Ptr<Mirdb::EntityManager>& entityManager) {
  KelKyto::Mount mount(Kel::required(entityManager, "entityManager"));
  mountInto(counterKeyTable_, mount, "tunnel/nexthop/counterkeyinfo",
            "Routing::NexthopGroup::NexthopGroupEntryToCounterKeyTable");
  mountInto(counterTable_, mount, counterPath("counterTable"), "FlexCounters::CounterTable");
  mountInto(snapshotTable_, mount, counterPath("snapshotTable"), "FlexCounters::CounterTable");
  mountInto(activeCounterKeyTable_, mount, "hardware/counter/tunnel/activecounterkeys",
            "FlexCounters::CounterKeyStatusTable");
}

std::optional<FlexCounters::CounterIndex> NexthopGroupCounterHelper::counterOf(
    const NexthopGroupEntryCounterKey& entry) const {
  if (!counterKeyTable()) return std::nullopt;
  const NexthopGroupEntryCounterKeyInfo info = counterKeyTable()->keyInfo.lookup(entry);
  // A record equal to a default one means that the entry has no counter. Without this test its
  // default index would be taken for a real one.
  if (info == NexthopGroupEntryCounterKeyInfo()) return std::nullopt;
  return info.counterIndex;
}

bool NexthopGroupCounterHelper::counterInUse(NexthopGroupId nhgId, U32 entryId) const {
  // Zeros that could not be read must not pass for an entry that has seen no traffic.
  if (!counterEnabled() || !activeCounterKeyTable() || !hasCounterValues()) return false;
  const auto index = counterOf({nhgId, entryId});
  if (!index) return false;
  // An index without a status reads as not in use.
  const auto status = activeCounterKeyTable()->status.safeLookup(*index);
  return status && status->state == FlexCounters::KeyState::inUse;
}

CounterEntry NexthopGroupCounterHelper::getCounters(NexthopGroupId nhgId, U32 entryId) const {
  const auto index = counterOf({nhgId, entryId});
  // An empty result does not tell a missing counter from one without traffic; counterInUse does.
  if (!index || !hasCounterValues()) return {};
  const FlexCounters::KytoFlexCounter running = counterTable()->counter.lookup(*index);
  // With 1500 packets running and 1200 in the snapshot, the entry reports 300.
  const FlexCounters::KytoFlexCounter snapshot = snapshotTable()->counter.lookup(*index);
  // The differences wrap, as the counters themselves do.
  return {running.packets - snapshot.packets, running.bytes - snapshot.bytes};
}

Fenwa::Ptr<NexthopGroupCounterHelper> nexthopGroupCounterHelperFactory() {
  return NexthopGroupCounterHelper::NexthopGroupCounterHelperIs();
}

const Fenwa::TypeData& NexthopGroupCounterHelper::describe() {
  using Self = NexthopGroupCounterHelper;
  // counterOf is left out of the registered operations, as it only serves the two reads.
  static const auto type =
      Fenwa::Describe<Self>("Rix::NexthopGroupCounterHelper")
          .state("counterKeyTable", &Self::counterKeyTable_)
          .state("counterTable", &Self::counterTable_)
          .state("snapshotTable", &Self::snapshotTable_)
          .state("activeCounterKeyTable", &Self::activeCounterKeyTable_)
          .state("counterEnabled", &Self::counterEnabled_)
          .operation("mountCounterKytoes", &Self::mountCounterKytoes, "entityManager")
          .operation("counterInUse", &Self::counterInUse, "nhgId", "entryId")
          .operation("getCounters", &Self::getCounters, "nhgId", "entryId")
          .factory("Rix::nexthopGroupCounterHelperFactory", nexthopGroupCounterHelperFactory);
  return type;
}

}  // namespace Rix
