#pragma once

// The numbers of FECs by routing protocol, which the CLI renders itself.

#include "platform/registry/Attribute.h"
#include "platform/routing/Fec.h"
#include "platform/routing/Rib.h"

namespace Rix {

// One protocol's row. A stale FEC counts as stale and as whatever else it is.
class FecProtocolSummaryEntry {
  KEL_VALUE(FecProtocolSummaryEntry);
  FecProtocolSummaryEntry() = default;
  explicit FecProtocolSummaryEntry(Routing::Rib::RoutingProtocol protocol) : protocol_(protocol) {}

  KEL_INPUT(protocol, Routing::Rib::RoutingProtocol);
  KEL_COUNTER(dropCount, U32);
  KEL_COUNTER(nonEcmpCount, U32);
  KEL_COUNTER(ecmpCount, U32);
  KEL_COUNTER(staleCount, U32);
};

class FecProtocolSummaryTable : public Fenwa::Node {
  KEL_ENTITY(FecProtocolSummaryTable);

  KEL_KEYED_MAP(entry, &FecProtocolSummaryEntry::protocol,
                Kel::OrderedMap<Routing::Rib::RoutingProtocol, FecProtocolSummaryEntry>);
  // The FECs of all protocols that neither drop nor have a via.
  KEL_COUNTER(receiveCount, U32);
};

class ShowFecProtocolSummaryCliHelper : public Fenwa::Node {
  KEL_ENTITY(ShowFecProtocolSummaryCliHelper);
  using ForwardingStatus = Fenwa::Ptr<const Kyto::FibGen::ForwardingStatus>;

  explicit ShowFecProtocolSummaryCliHelper(ForwardingStatus forwardingGenStatus)
      : forwardingGenStatus_(std::move(forwardingGenStatus)) {}

  KEL_INPUT(forwardingGenStatus, ForwardingStatus);

  // Counts the FEC table afresh, as far as it can be read.
  Fenwa::Ptr<FecProtocolSummaryTable> summary() const;
};

Fenwa::Ptr<ShowFecProtocolSummaryCliHelper> showFecProtocolSummaryCliHelperFactory(
    const ShowFecProtocolSummaryCliHelper::ForwardingStatus& forwardingGenStatus);

}  // namespace Rix
