/*
 * Counts the FECs of the forwarding table by routing protocol and returns the result as a table
 * for the CLI. `summary` walks the forwarding table once and gives each FEC to a local
 * `FecCounters`, whose array is indexed by protocol number. When the walk is over, `table` copies
 * the rows worth showing into a new entity.
 */
#include "CliSupport/summary/FecProtocolSummary.h"

#include <array>

#include "platform/registry/Describe.h"
#include "platform/routing/FecIdHelper.h"

namespace Rix {
namespace {

using Routing::Rib::RoutingProtocol;

class FecCounters {
public:
  // The result table files a row under the protocol that the row itself names, so each row is
  // given its own here.
  FecCounters() {
    for (U32 protocol = 0; protocol < protocolCount; ++protocol)
      rows_[protocol] = FecProtocolSummaryEntry(static_cast<RoutingProtocol>(protocol));
  }

  // Passes over a FEC whose protocol has no row.
  void count(const Kyto::FibGen::Fec& fec) {
    const U32 protocol = Kel::enumValue(Routing::Rib::FecIdHelper::routingProtocol(fec.fecId));
    // Keeps the index within `rows_`. Since it comes before all the counting, such a FEC is
    // missing from `receiveCount_` as well.
    if (protocol >= protocolCount) return;

    FecProtocolSummaryEntry& row = rows_[protocol];
    // The order of the tests matters: a drop FEC counts as a drop whatever vias it has. Of the
    // rest, no via means receive, one via non-ECMP, and two or more ECMP.
    if (fec.fecType == Kyto::FibGen::FecType::drop) {
      row.dropCountInc();
    } else if (fec.vias.via.empty()) {
      ++receiveCount_;
    } else if (fec.vias.via.size() == 1) {
      row.nonEcmpCountInc();
    } else {
      row.ecmpCountInc();
    }
    // Stands apart from the chain above, so it also applies to receive FECs. Three stale receive
    // FECs of an otherwise unused protocol give a receive count of 3 and a stale count of 3, but
    // no row to show the latter.
    if (fec.stale) row.staleCountInc();
  }

  Fenwa::Ptr<FecProtocolSummaryTable> table() const {
    auto table = FecProtocolSummaryTable::FecProtocolSummaryTableIs();
    for (const FecProtocolSummaryEntry& row : rows_) {
      // A stale count alone does not earn a protocol its row.
      if (row.dropCount() != 0 || row.nonEcmpCount() != 0 || row.ecmpCount() != 0)
        table->entryIs(row);
    }
    table->receiveCountIs(receiveCount_);
    return table;
  }

private:
  // Holds only while `vxlanControlService` has the highest number: `count` would pass over a
  // protocol numbered above it.
  static constexpr U32 protocolCount = Kel::enumValue(RoutingProtocol::vxlanControlService) + 1;

  std::array<FecProtocolSummaryEntry, protocolCount> rows_;
  U32 receiveCount_ = 0;
};

}  // namespace

Fenwa::Ptr<FecProtocolSummaryTable> ShowFecProtocolSummaryCliHelper::summary() const {
  const auto& fecs = Kel::required(forwardingGenStatus_, "forwardingGenStatus").fec;
  FecCounters counters;
  fecs.forEach([&](Kyto::Fib::FecId, const Kyto::FibGen::Fec& fec) {
    // Comes before `count`, which reads the FEC's vias.
    fec.checkBounds();
    counters.count(fec);
  });
  return counters.table();
}

Fenwa::Ptr<ShowFecProtocolSummaryCliHelper> showFecProtocolSummaryCliHelperFactory(
    const ShowFecProtocolSummaryCliHelper::ForwardingStatus& forwardingGenStatus) {
  return ShowFecProtocolSummaryCliHelper::ShowFecProtocolSummaryCliHelperIs(forwardingGenStatus);
}

const Fenwa::TypeData& FecProtocolSummaryEntry::describe() {
  using T = FecProtocolSummaryEntry;
  static const auto type = Fenwa::Describe<T>("Rix::FecProtocolSummaryEntry")
                               .input("protocol", &T::protocol_)
                               .state("dropCount", &T::dropCount_)
                               .state("nonEcmpCount", &T::nonEcmpCount_)
                               .state("ecmpCount", &T::ecmpCount_)
                               .state("staleCount", &T::staleCount_)
                               .constructor<RoutingProtocol>();
  return type;
}

const Fenwa::TypeData& FecProtocolSummaryTable::describe() {
  using T = FecProtocolSummaryTable;
  static const auto type = Fenwa::Describe<T>("Rix::FecProtocolSummaryTable")
                               .collection("entry", &T::entry_, &T::entryIs)
                               .state("receiveCount", &T::receiveCount_)
                               .constructor<>();
  return type;
}

const Fenwa::TypeData& ShowFecProtocolSummaryCliHelper::describe() {
  using T = ShowFecProtocolSummaryCliHelper;
  static const auto type = Fenwa::Describe<T>("Rix::ShowFecProtocolSummaryCliHelper")
                               .input("forwardingGenStatus", &T::forwardingGenStatus_)
                               .operation("summary", &T::summary)
                               .factory("Rix::showFecProtocolSummaryCliHelperFactory",
                                        showFecProtocolSummaryCliHelperFactory);
  return type;
}

}  // namespace Rix
