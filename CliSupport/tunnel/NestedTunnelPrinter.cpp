/*
 * Prints tunnels that run inside other tunnels, by recursion: a header names the tunnel, and its
 * body prints one line for each via, descending where a via enters a further tunnel or leads to a
 * FEC. The Nesting value handed down decides whether a tunnel or FEC may be expanded. Text is
 * written as the walk goes. In JSON the body contributes just FECs, sorted into two lists by
 * NestedFecLists, which may walk the same tunnels a second time, so a body must give the same
 * result on both walks.
 */
#include "CliSupport/tunnel/NestedTunnelPrinter.h"

#include "CliSupport/core/FecCopy.h"
#include "CliSupport/core/RouteSorterCommon.h"
#include "CliSupport/tunnel/TunnelRecord.h"
#include "platform/tunnel/ViaPrinters.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::SortedTunVia;
using Tunnel::CliSupport::SortedTunViaSet;

void printHeader(const TunnelPrinting& printing, const NestedTunnel& tunnel) {
  // The tunnel's ID is derived from its interface ID, so the interface must be a dynamic tunnel's.
  const TunnelId tunnelId = Lanx::DynamicTunnelIntfId::tunnelId(tunnel.intfId);
  printing.out.addFrills("via ");
  makeCachedTunViaWithAttrs(printing.sorter, tunnelId).printResolvingTunnel(printing.out);
  Tunnel::CliSupport::maybeAddSrv6SegmentListToOutput(printing.out, tunnel.segmentList);
  Tunnel::CliSupport::maybeAddLabelStackToOutput(printing.out, {}, tunnel.labelStack);
}

void printViaAsText(RendererV2& out, const SortedTunVia& via, Lanx::IntfId shownIntf,
                    const Srv6::SegmentList& segmentList, bool ucmpEligible) {
  // The walk may run twice in JSON, so a via line must leave no trace there.
  if (!out.isText()) return;
  Tunnel::CliSupport::printTunnelViaInfo(out, {.nexthop = via.nexthop.stringValue(),
                                               .interface = shownIntf,
                                               .labelStack = via.labelStack(),
                                               .segmentList = segmentList,
                                               .ucmpEligible = ucmpEligible});
}

void printSingleViaIpFec(RendererV2& out, const CachedVia& via, unsigned indent) {
  const auto entry = out.startJsonListEntry();
  out.newLine(indent + indentPerLevel);
  out.addAttributes("via {}, {}", attr("nexthopAddr", via.hop()), attr("interface", via.intfId()));
}

// The lines below one header.
class TunnelBody {
public:
  TunnelBody(const TunnelPrinting& printing, NestedFecLists& lists, const NestedTunnel& tunnel,
             const Nesting& nesting)
      : printing_(printing), lists_(lists), tunnel_(tunnel), nesting_(nesting) {}

  void print() const {
    // In JSON a walk can be long without writing anything, which is where interrupts are noticed.
    cliprint::throwIfInterrupted();
    // A null set means that just the header is shown. Otherwise the nesting is asked with the
    // number of primary and backup vias before any line is begun.
    if (!tunnel_.vias || !nesting_.mayExpand(tunnelId_, tunnel_.vias->size())) return;
    for (const SortedTunVia& via : tunnel_.vias->via) printPrimaryVia(via);
    for (const SortedTunVia& via : tunnel_.vias->backupVia) printBackupVia(via);
  }

private:
  void printPrimaryVia(const SortedTunVia& via) const {
    printing_.out.newLine(indent_);
    // The route's prefix goes further down through backup vias only.
    if (via.entersTunnel()) return printInnerTunnel(via, "", Lanx::IpGenPrefix());
    // Such an interface ID is a FEC ID in disguise. It is left out of the via's line, and the FEC
    // is expanded underneath instead.
    const bool leadsToFec = Lanx::FecIdIntfId::isFecIdIntfId(via.intfId);
    printViaAsText(printing_.out, via, leadsToFec ? Lanx::IntfId() : via.intfId, via.segmentList(),
                   false);
    if (leadsToFec) printFec(Lanx::FecIdIntfId::intfIdToFecId(via.intfId));
  }

  // The FEC of a backup via is named, not expanded.
  void printBackupVia(const SortedTunVia& via) const {
    printing_.out.newLine(indent_);
    if (via.entersTunnel()) return printInnerTunnel(via, "backup ", tunnel_.prefix);
    printing_.out.addFrills("backup ");
    printViaAsText(printing_.out, via, via.intfId, via.segmentList(), false);
  }

  // At the depth limit the line stays blank.
  void printInnerTunnel(const SortedTunVia& via, std::string_view role,
                        const Lanx::IpGenPrefix& prefix) const {
    // Tested before the role and the header are written, and it also cuts off whatever lies below
    // this via.
    if (inner_.atLimit()) return;
    // The inner header goes on the line already begun at indent_, and the inner body adds one more
    // level for its own vias.
    const NestedTunnel tunnel{.intfId = via.intfId,
                              .vias = via.nestedTunViaSet,
                              .labelStack = via.labelStack(),
                              .segmentList = via.segmentList(),
                              .prefix = prefix,
                              .indent = indent_,
                              .depth = tunnel_.depth + 1};
    printing_.out.addFrills("{}", role);
    // JSON skips the header because this code runs within a walk, which may write there through
    // the lists alone.
    if (printing_.out.isText()) printHeader(printing_, tunnel);
    TunnelBody(printing_, lists_, tunnel, inner_).print();
  }

  void printFec(FecId carriedId) const {
    // The converted ID is used for the copy, the lookup and the nesting alike, so that one FEC has
    // one identity in all three.
    const FecId fecId = FecId::fecIdToNewAdjType(Kyto::Fib::AdjType::fibGenAdj, carriedId);
    // Comes before the lookup, so that the sorter can have the FEC by the time fec() is asked for
    // it.
    copyAdjacency(printing_.sorter, fecId);
    const Fenwa::Ptr<CachedFec> fec = printing_.sorter.fec(fecId);
    if (!fec || !inner_.mayExpand(fecId, fec->via().size())) return;
    // A FEC with no via falls into the second branch along with those that have several. When
    // enter() returns false, the FEC is skipped in this walk and left to the other one.
    if (fec->via().size() == 1) {
      if (lists_.enter("vias")) printSingleViaIpFec(printing_.out, *fec->via().begin(), indent_);
    } else if (lists_.enter("resolvedVias")) {
      printing_.fecPrinter.printVias(
          {*fec, tunnel_.prefix, indent_, tunnel_.depth + 1, inner_.within(fecId)});
    }
  }

  const TunnelPrinting& printing_;
  NestedFecLists& lists_;
  const NestedTunnel& tunnel_;
  const Nesting& nesting_;
  // Members are initialised in the order of their declaration: tunnelId_ needs tunnel_, and inner_
  // needs both nesting_ and tunnelId_.
  const TunnelId tunnelId_ = Lanx::DynamicTunnelIntfId::tunnelId(tunnel_.intfId);
  const Nesting inner_ = nesting_.within(tunnelId_).deeper();
  const unsigned indent_ = tunnel_.indent + indentPerLevel;
};

}  // namespace

bool NestedFecLists::enter(std::string_view name) {
  if (out_.isText()) return true;
  // The first FEC met decides which list comes first. If it has one via, "vias" is opened; a later
  // FEC with two vias then sets deferred_ and is refused, and the second walk, with "resolvedVias"
  // open, prints it and refuses the first.
  if (!current_) open(name);
  if (current_ != name) deferred_ = name;
  return current_ == name;
}

void NestedFecLists::open(std::string_view name) {
  // Only a view of the name is kept, so callers must pass text that lives on, such as a literal.
  current_ = name;
  // startList() runs before the old scope is replaced. That is why fill() closes the first list
  // beforehand; otherwise the second would open inside it.
  list_ = out_.startList(name);
}

void printNestedTunnelVias(const TunnelPrinting& printing, const NestedTunnel& tunnel,
                           const Nesting& nesting) {
  const auto entry = printing.out.startJsonListEntry();
  // Printed ahead of the walks, so it may write JSON of its own and appears once.
  printHeader(printing, tunnel);
  NestedFecLists::fill(printing.out, [&](NestedFecLists& lists) {
    TunnelBody(printing, lists, tunnel, nesting).print();
  });
}

void printResolvedTunnelVia(const TunnelPrinting& printing, NestedFecLists& lists,
                            const SortedTunVia& via, unsigned indent, bool ucmpEligible,
                            const Nesting& nesting) {
  // The UCMP flag matters just for a via that enters no tunnel; the vias of an entered tunnel are
  // printed without it.
  if (!via.entersTunnel()) return printViaAsText(printing.out, via, via.intfId, {}, ucmpEligible);
  const TunnelId tunnelId = Lanx::DynamicTunnelIntfId::tunnelId(via.intfId);
  // The set of vias is made from the via's view, not taken from its nested set. Prefix and depth
  // keep their defaults, so nesting is counted from zero here and no prefix reaches the backup
  // vias.
  const NestedTunnel tunnel{.intfId = via.intfId,
                            .vias = SortedTunViaSet::SortedTunViaSetIs(tunnelId, via.view),
                            .labelStack = via.labelStack(),
                            .indent = indent};
  if (printing.out.isText()) printHeader(printing, tunnel);
  TunnelBody(printing, lists, tunnel, nesting).print();
}

}  // namespace Rix
