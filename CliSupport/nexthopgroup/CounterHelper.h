#pragma once

#include <optional>

#include "CliSupport/nexthopgroup/CounterTypes.h"
#include "platform/nexthopgroup/Counters.h"
#include "platform/tables/Mount.h"

namespace Rix {

// Reads the hardware counters of nexthop-group entries.
class NexthopGroupCounterHelper : public Fenwa::Node {
  KEL_ENTITY(NexthopGroupCounterHelper);

  KEL_STATE(counterKeyTable, Fenwa::Ptr<Routing::NexthopGroup::NexthopGroupEntryToCounterKeyTable>);
  KEL_STATE(counterTable, Fenwa::Ptr<FlexCounters::CounterTable>);
  KEL_STATE(snapshotTable, Fenwa::Ptr<FlexCounters::CounterTable>);
  KEL_STATE(activeCounterKeyTable, Fenwa::Ptr<FlexCounters::CounterKeyStatusTable>);
  KEL_STATE(counterEnabled, bool);

  // A table that cannot be had becomes null.
  void mountCounterKytoes(const Fenwa::Ptr<Mirdb::EntityManager>& entityManager);

  // False also when counters are off or a table that it needs is null.
  bool counterInUse(Routing::NexthopGroup::NexthopGroupId nhgId, U32 entryId) const;

  // What has been counted since the snapshot; zeros when a table that it needs is null.
  CounterEntry getCounters(Routing::NexthopGroup::NexthopGroupId nhgId, U32 entryId) const;

private:
  bool hasCounterValues() const { return counterTable() && snapshotTable(); }
  std::optional<FlexCounters::CounterIndex> counterOf(
      const Routing::NexthopGroup::NexthopGroupEntryCounterKey& entry) const;
};

Fenwa::Ptr<NexthopGroupCounterHelper> nexthopGroupCounterHelperFactory();

}  // namespace Rix
