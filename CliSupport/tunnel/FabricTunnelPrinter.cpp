/*
 * Completes the line of a VOQ fabric tunnel with the place it leads to and its rewrite index, and
 * adds the same facts to JSON. The tunnel's first via gives an encapsulation, whose destination is
 * normalised and then looked up as a system port or a LAG to find an interface. If no interface is
 * found, the text describes the raw destination as invalid.
 */
#include "CliSupport/tunnel/FabricTunnelPrinter.h"

#include "CliSupport/core/RouteSorterCommon.h"
#include "platform/base/Assert.h"

namespace Rix {
namespace {

// A valid VOQ stands for its system port.
Dsf::DestinationId normalised(const Dsf::DestinationId& destination) {
  // An invalid VOQ is returned as it is, so that egressIntf() finds no interface for it and the
  // text can name the VOQ.
  const auto* voq = std::get_if<Dsf::Voq>(&destination);
  if (voq && voq->voqId != Dsf::Voq::invalidVoqId) return voq->systemPortId;
  return destination;
}

Lanx::IntfId egressIntf(const RouteSorterCommon& sorter, const Dsf::DestinationId& destination) {
  if (const auto* port = std::get_if<Dsf::SystemPortId>(&destination))
    return Kel::orEmpty(sorter.virtualOutputIntfIdTable()).entry.lookup(*port).intfId;
  if (const auto* lag = std::get_if<Dsf::LagId>(&destination))
    return Kel::orEmpty(sorter.virtualOutputPoIntfIdTable()).entry.lookup(*lag).intfId;
  // Reached by a VOQ that normalised() left in place. The empty ID makes the caller fall back to
  // the text for an invalid destination.
  return {};
}

// For a destination without an interface.
Fenwa::String invalidDestinationText(const Dsf::DestinationId& destination) {
  // Both numbers are shown, because the system port is still known when the VOQ is not valid.
  if (const auto* voq = std::get_if<Dsf::Voq>(&destination))
    return fmt::format("port ID {} (invalid VOQ {})", voq->systemPortId, voq->voqId);
  std::string_view kind;
  if (std::holds_alternative<Dsf::SystemPortId>(destination)) kind = "system port ";
  if (std::holds_alternative<Dsf::LagId>(destination)) kind = "LAG ";
  return fmt::format("{}{} (invalid)", kind, Dsf::DestinationIdHelper::stringValue(destination));
}

void addDestinationId(RendererV2& out, const Dsf::DestinationId& destination) {
  const auto object = out.startJsonDict("destinationId");
  if (const auto* port = std::get_if<Dsf::SystemPortId>(&destination)) {
    out.addJson(attr("systemPortId", *port));
  } else if (const auto* voq = std::get_if<Dsf::Voq>(&destination)) {
    // After normalisation a VOQ gets here just when its ID is invalid; a valid one has already
    // become a system port.
    out.addJson(attr("systemPortId", voq->systemPortId), attr("voqId", voq->voqId));
  } else if (const auto* lag = std::get_if<Dsf::LagId>(&destination)) {
    out.addJson(attr("lagId", lag->number), attr("lagPartition", lag->shortPartitionStr()));
  }
}

}  // namespace

void printDsfTunnelInfo(const RouteSorterCommon& sorter, RendererV2& out,
                        const Tunnel::CliSupport::CachedTunVia& tunVia) {
  // The first via's encapsulation is read below as that of a fabric tunnel, so another tunnel type
  // must not get this far.
  Fenwa::assertThat(tunVia.tunnelId.tunnelType() == TunnelType::voqFabricTunnel,
                    "tunVia.tunnelId().tunnelType() == Tunnel::TunnelTable::voqFabricTunnel_");
  // Opened before the check for vias, so a tunnel without any still takes up an entry in the JSON
  // list.
  const auto listEntry = out.startJsonListEntry();
  const auto& tunnelFib = Kel::orEmpty(sorter.tunnelFib());
  const Tunnel::TunnelFib::TunnelFibEntry entry = tunnelFib.entry(tunVia.tunnelId);
  // Has to come before firstVia(), which is used below on the assumption that there is one.
  if (entry.via.empty()) {
    out.addFrills("via n/a, rewrite index n/a");
    return;
  }

  const auto encap = tunnelFib.dsfTunnelEncap(entry.firstVia().encapId);
  const Dsf::DestinationId destination = normalised(encap.destination);
  const Lanx::IntfId intfId = egressIntf(sorter, destination);
  const Fenwa::String name = intfId ? Dsf::DsfIntfNameHelper::longLongNameFromIntfId(intfId)
                                    : invalidDestinationText(destination);
  out.addFrills("via {}", name);
  addDestinationId(out, destination);
  // Eight hexadecimal digits with leading zeros: an index of 26 is shown as 0x0000001a.
  out.addAttributes(", rewrite index 0x{:08x}", attr("rewriteIndex", encap.rewriteIndex));
  if (intfId) out.addJson(attr("interface", intfId), attr("interfaceDescription", name));
}

}  // namespace Rix
