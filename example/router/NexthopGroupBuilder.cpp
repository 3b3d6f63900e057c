/*
 * Fills a router's state with nexthop groups. The free functions make entries and vias as plain
 * values, and the builder writes them to the group's configuration, its hardware adjacency and the
 * counter tables. A group's id ties the adjacency and counters together, while the configuration
 * is filed under its name. The constructor must run first, since it registers both; the later
 * calls chain and address an entry by its index.
 */
#include "example/router/NexthopGroupBuilder.h"

namespace demo {
namespace {

// Returns the table at `path`, making it on first use. `entity` is a reference to the map's slot,
// so the assignment also publishes the new table. A path that already holds another type ends in
// std::bad_cast.
template <class Table>
Table& publishedAt(const Router& router, const std::string& path) {
  Fenwa::Ptr<Fenwa::Node>& entity = router.entityManager->published[path];
  if (!entity) entity = Fenwa::make<Table>();
  return dynamic_cast<Table&>(*entity);
}

// Columns grow on demand. Writing index 2 into an empty column resizes it to 3 and leaves cells 0
// and 1 with default values, so entries may be given in any order.
template <class T>
void setCell(std::vector<T>& column, U16 index, const T& value) {
  if (column.size() <= index) column.resize(index + 1U);
  column[index] = value;
}

}  // namespace

EntryConfig destination(std::string_view address, const std::vector<U32>& labels) {
  EntryConfig entry{.destIp = Lanx::IpGenAddr(address)};
  if (!labels.empty()) entry.labelOperation = pushing(labels);
  return entry;
}

EntryConfig nextLevelGroup(std::string_view name) {
  return {.nextLevelName = std::string(name)};
}

// A routed port is its own layer 2 interface, hence `port` twice. The last byte of the MAC address
// is the port number in hex: 10 gives `02:00:00:00:00:0a`. Only the low eight bits count, so ports
// 1 and 257 share an address.
NexthopGroupVia resolved(std::string_view nexthop, std::string_view intf, std::string_view route) {
  const Lanx::IntfId port(intf);
  return {.route = Lanx::IpGenPrefix(route),
          .nexthop = Lanx::IpGenAddr(nexthop),
          .l3Intf = port,
          .l2Intf = port,
          .macAddr = Lanx::EthAddr(fmt::format("02:00:00:00:00:{:02x}", U8(port.port()))),
          .active = true};
}

NexthopGroupVia resolved(FecId nextLevel, std::string_view route) {
  return {.route = Lanx::IpGenPrefix(route), .nextLevelFecId = nextLevel, .active = true};
}

NexthopGroupVia inactive(NexthopGroupVia via) {
  via.active = false;
  return via;
}

CounterTables::CounterTables(const Router& router)
    : keys(publishedAt<Routing::NexthopGroup::NexthopGroupEntryToCounterKeyTable>(
          router, "tunnel/nexthop/counterkeyinfo")),
      running(publishedAt<FlexCounters::CounterTable>(
          router, "flexCounters/counterTable/nexthop/4294967295")),
      snapshot(publishedAt<FlexCounters::CounterTable>(
          router, "flexCounters/snapshotTable/nexthop/4294967295")),
      active(publishedAt<FlexCounters::CounterKeyStatusTable>(
          router, "hardware/counter/tunnel/activecounterkeys")) {}

NexthopGroupBuilder::NexthopGroupBuilder(Router& router, U32 id, std::string_view name,
                                         GroupType type)
    : router_(router), id_(id) {
  // The name has to be set before the group is filed, because it is read back as the key.
  config_->name = name;
  config_->type = type;
  router.nexthopGroupConfig->nexthopGroup[config_->name] = config_;
  router.nexthopGroupId(name, id);
}

// This getter changes state: each call marks the group as programmed, so do not use it merely to
// look.
Routing::Hardware::NexthopGroupAdj& NexthopGroupBuilder::adjacency() {
  auto& status = router_.nexthopGroupHwStatus->vrfStatus[L3::VrfName::defaultVrf()];
  status.programmed.insert(id_);
  return status.adjacency[id_];
}

NexthopGroupBuilder& NexthopGroupBuilder::entry(U16 index, const EntryConfig& entry,
                                                const NexthopGroupVia& via) {
  // All five columns are written on every call, even with default values, which keeps them long
  // enough to be read at the same index.
  setCell(config_->destination, index, {entry.destIp, entry.intfId, entry.nextLevelName});
  setCell(config_->labelOperation, index, entry.labelOperation);
  setCell(config_->entrySourceIp, index, entry.sourceIp);
  setCell(config_->connectivityCheck, index, entry.connectivityCheck);
  setCell(config_->sbfdEchoSession, index, entry.sbfdEchoSession);
  // A default via means configuration only. The count rises once per call with a via, so it
  // matches the number of vias when each index is given once.
  if (via != NexthopGroupVia()) {
    adjacency().via[index] = via;
    ++adjacency().numProgrammedTunnels;
  }
  return *this;
}

NexthopGroupBuilder& NexthopGroupBuilder::backup(U16 index, const EntryConfig& entry,
                                                 const NexthopGroupVia& via) {
  config_->backupEntry[index] = entry;
  if (via != NexthopGroupVia()) {
    adjacency().backupVia[index] = via;
    ++adjacency().numProgrammedBackupTunnels;
  }
  return *this;
}

// Links the tables through the counter index: group id and entry index lead to the index, and the
// index to the values and the in-use status. The snapshot table is left alone. Asking for the
// adjacency programs the group, but the tunnel count does not change.
NexthopGroupBuilder& NexthopGroupBuilder::counter(U16 index,
                                                  const FlexCounters::KytoFlexCounter& counter) {
  adjacency().via[index].counterIndex = counter.counterIndex;
  const CounterTables tables(router_);
  tables.keys.keyInfo.set({.entry = {id_, index}, .counterIndex = counter.counterIndex});
  tables.running.counter.set(counter);
  tables.active.status.set({.counterIndex = counter.counterIndex});
  return *this;
}

}  // namespace demo
