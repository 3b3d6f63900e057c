#include "CliSupport/summary/FecProtocolSummary.h"
#include "example/router/Router.h"
#include "platform/registry/Registry.h"
#include "platform/routing/FecIdHelper.h"
#include "tests/support/Process.h"

namespace Rix {
namespace {

using Kyto::FibGen::FecType;
using Routing::Rib::RoutingProtocol;
using testing::ElementsAre;

class FecSummary : public testing::Test {
protected:
  demo::FecId fec(RoutingProtocol protocol, std::size_t vias, Kyto::FibGen::Fec record = {}) {
    record.fecId = Routing::Rib::FecIdHelper::withProtocol(router.newFecId(), protocol);
    return router.fec(record, std::vector(vias, demo::via("10.0.0.1", "Ethernet1")));
  }

  // Each row as "protocol drop non-ECMP ECMP stale", and then the receive count.
  std::vector<std::string> summary() const {
    const auto table = helper.call("summary").as<Fenwa::Ptr<FecProtocolSummaryTable>>();
    std::vector<std::string> lines;
    for (const auto& [protocol, row] : table->entry()) {
      lines.push_back(fmt::format("{} {} {} {} {}", stringValue(protocol), row.dropCount(),
                                  row.nonEcmpCount(), row.ecmpCount(), row.staleCount()));
    }
    lines.push_back(fmt::format("receive {}", table->receiveCount()));
    return lines;
  }

  demo::Router router;
  const Fenwa::Value helper =
      Fenwa::construct("Rix::ShowFecProtocolSummaryCliHelper", {router.forwardingStatus});
};

TEST_F(FecSummary, CountsEachFecAsOneKindAndStalenessBesideIt) {
  EXPECT_THAT(summary(), ElementsAre("receive 0"));

  for (const std::size_t vias : {1U, 2U, 2U, 600U}) fec(RoutingProtocol::bgp, vias);
  fec(RoutingProtocol::bgp, 1, {.stale = true});
  fec(RoutingProtocol::bgp, 0, {.stale = true});
  for (const std::size_t vias : {0U, 1U, 2U})
    fec(RoutingProtocol::staticConfig, vias, {.fecType = FecType::drop, .stale = vias == 0});
  fec(RoutingProtocol::connected, 0, {.stale = true});
  EXPECT_THAT(summary(), ElementsAre("staticConfig 3 0 0 1", "bgp 0 2 3 2", "receive 2"));
}

TEST_F(FecSummary, PassesOverProtocolsBeyondTheLast) {
  for (const int protocol : {0, 14, 15, 255}) {
    fec(static_cast<RoutingProtocol>(protocol), 0);
    fec(static_cast<RoutingProtocol>(protocol), 1);
  }
  EXPECT_THAT(summary(),
              ElementsAre("unknown 0 1 0 0", "vxlanControlService 0 1 0 0", "receive 2"));
}

TEST_F(FecSummary, KeepsWhatItCountedBeforeCorruption) {
  router.route("10.1.0.0/16", demo::isis, {demo::via("10.0.0.1", "Ethernet1")});
  router.forwardingStatus->fec.corrupt(fec(RoutingProtocol::bgp, 1));
  fec(RoutingProtocol::ospf, 1);
  EXPECT_THAT(summary(), ElementsAre("isis 0 1 0 0", "receive 0"));
  EXPECT_EQ(router.forwardingStatus->fec.corruptionCount(), 1U);
}

TEST_F(FecSummary, RaisesForAnOversizedRecordAndForNoTable) {
  fec(RoutingProtocol::bgp, 601);
  EXPECT_THAT([&] { summary(); }, test::raises<Fenwa::RangeException>("601"));
  EXPECT_THAT([] { showFecProtocolSummaryCliHelperFactory(nullptr)->summary(); },
              test::raises<Fenwa::NullArgumentException>("forwardingGenStatus"));
}

TEST(FecSummaryEntry, ReadsItsTextFormBackAndRefusesAnUnknownProtocol) {
  const auto parse = [](std::string_view protocol) {
    const std::string text = fmt::format(
        "Rix::FecProtocolSummaryEntry(protocol={}, dropCount=1, nonEcmpCount=2, ecmpCount=3, "
        "staleCount=4)",
        protocol);
    Kel::CharRange range(text);
    return FecProtocolSummaryEntry(range);
  };
  EXPECT_THAT(parse("bgp").textForm(),
              testing::EndsWith("=bgp, dropCount=1, nonEcmpCount=2, ecmpCount=3, staleCount=4)"));
  EXPECT_THAT([&] { parse("egp"); }, test::raises<Fenwa::RangeException>(".protocol"));
}

}  // namespace
}  // namespace Rix
