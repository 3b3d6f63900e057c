#include "CliSupport/tunnel/TunnelViaPrinter.h"

#include "CliSupport/core/CachedFec.h"
#include "CliSupport/core/PolicyInfo.h"
#include "CliSupport/tunnel/FabricTunnelPrinter.h"
#include "CliSupport/tunnel/NestedTunnelPrinter.h"
#include "CliSupport/tunnel/PolicyPrinter.h"
#include "CliSupport/tunnel/UcmpEligibility.h"
#include "platform/tunnel/ViaPrinters.h"

namespace Rix {
namespace {

using Tunnel::CliSupport::CachedTunVia;
using Tunnel::CliSupport::CachedTunViaEntry;
using Tunnel::CliSupport::TunnelViaInfo;

// The two layouts differ only in how they show a next hop that leads no further.
using PlainViaPrinter = void (*)(RendererV2&, const TunnelVias&, const CachedTunViaEntry&,
                                 bool ucmpEligible);

bool isOfType(const TunnelVias& vias, TunnelType type) {
  return vias.record.tunnelId.tunnelType() == type;
}

TunnelViaInfo lineOf(const CachedTunViaEntry& via, const Srv6::SegmentList& segmentList,
                     bool ucmpEligible) {
  return {.nexthop = via.nexthopAddr,
          .interface = via.interface,
          .labelStack = via.viaLabelStack,
          .segmentList = segmentList,
          .description = via.interfaceDescription,
          .nhgName = via.nhgName,
          .ucmpEligible = ucmpEligible};
}

// This layout shows no segment list.
void printPlainVia4(RendererV2& out, const TunnelVias& vias, const CachedTunViaEntry& via,
                    bool ucmpEligible) {
  TunnelViaInfo line = lineOf(via, Kel::defaultValue<Srv6::SegmentList>(), ucmpEligible);
  if (isDirectlyConnected(vias.prefix, via.nexthopAddr)) {
    line.nexthop = {};
    line.introduced = !isOfType(vias, TunnelType::nexthopGroupTunnel);
    if (line.introduced) out.addFrills("directly connected");
  }
  printTunnelViaInfo(out, line);
}

void printPlainVia6(RendererV2& out, const TunnelVias& vias, const CachedTunViaEntry& via,
                    bool ucmpEligible) {
  TunnelViaInfo line = lineOf(via, via.srv6SegmentList, ucmpEligible);
  if (isOfType(vias, TunnelType::nexthopGroupTunnel)) line.nexthop = {};
  printTunnelViaInfo(out, line);
}

void printRecordVias(const TunnelPrinting& printing, const TunnelVias& vias, const Nesting& nesting,
                     PlainViaPrinter printPlainVia) {
  const bool ucmpEligible = getUcmpEligibleSr(printing.sorter, vias.record.tunnelId);
  const unsigned indent = vias.indent + indentPerLevel;
  for (const CachedTunViaEntry& via : vias.record.via) {
    printing.out.newLine(indent);
    if (vias.isBackup) printing.out.addFrills("backup ");
    if (via.entersTunnel()) {
      printNestedTunnelVias(printing,
                            {.intfId = via.interface,
                             .vias = via.sortedTunViaSet,
                             .labelStack = via.viaLabelStack,
                             .segmentList = via.srv6SegmentList,
                             .prefix = vias.prefix,
                             .indent = indent},
                            nesting);
    } else if (isOfType(vias, TunnelType::voqFabricTunnel)) {
      // The details are the tunnel's, not the via's, so they repeat.
      printDsfTunnelInfo(printing.sorter, printing.out, vias.record);
    } else {
      printPlainVia(printing.out, vias, via, ucmpEligible);
    }
  }
}

void printFormatTunVia(const TunnelPrinting& printing, const TunnelVias& vias,
                       const Nesting& nesting, PlainViaPrinter printPlainVia) {
  const auto list = printing.out.startList(vias.isBackup ? "tunViaBackupVias" : "vias");
  const CachedTunVia& record = vias.record;
  if (!nesting.mayExpand(record.tunnelId, vias.viaCount)) return;
  const Nesting inner = nesting.within(record.tunnelId);
  const unsigned indent = vias.indent + indentPerLevel;

  if (!vias.policies.policyInfo().empty()) {
    printSrTePolicySetViaModel(printing, vias.policies, indent, inner);
  } else if (!record.via.empty()) {
    printRecordVias(printing, vias, inner, printPlainVia);
  } else if (!vias.isBackup && isOfType(vias, TunnelType::voqFabricTunnel)) {
    printing.out.newLine(indent);
    printDsfTunnelInfo(printing.sorter, printing.out, record);
  }
}

}  // namespace

void printFormatTunVia4(const TunnelPrinting& printing, const TunnelVias& vias,
                        const Nesting& nesting) {
  printFormatTunVia(printing, vias, nesting, printPlainVia4);
}

void printFormatTunVia6(const TunnelPrinting& printing, const TunnelVias& vias,
                        const Nesting& nesting) {
  printFormatTunVia(printing, vias, nesting, printPlainVia6);
}

}  // namespace Rix
