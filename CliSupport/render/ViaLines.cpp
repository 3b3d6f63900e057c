#include "CliSupport/render/ViaLines.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "CliSupport/render/LinePrinters.h"
#include "CliSupport/render/RixCliPrint.h"
#include "CliSupport/render/ViaResolution.h"
#include "CliSupport/tunnel/PolicyGathering.h"
#include "CliSupport/tunnel/PolicyPrinter.h"
#include "CliSupport/tunnel/TunnelResolution.h"
#include "CliSupport/tunnel/TunnelViaPrinter.h"
#include "platform/tunnel/ViaPrinters.h"

namespace Rix {
namespace {

using cliprint::DecapTypeAttrInfo;
using Routing::Rib::DecapActionType;
using Tunnel::CliSupport::CachedTunVia;
using Tunnel::CliSupport::maybePrintDescription;
using Positions = boost::container::small_vector<U16, 16>;

bool printViaEntries(const CachedFec& fec, const ViaContext& context);

// The positions of the vias whose tunnels the tunnel FIB holds, each resolved.
Positions resolveKnownTunnels(RouteSorterCommon& sorter, CachedFec& fec) {
  Positions tunnels;
  U16 position = 0;
  for (const CachedVia& via : fec.via()) {
    if (via.tunnelId() && sorter.tunnelFib() && sorter.tunnelFib()->entryHas(via.tunnelId())) {
      if (!fec.tunViaHas(position)) updateTunSortedViaHierarchyEntry(fec, sorter, via, position);
      tunnels.push_back(position);
    }
    ++position;
  }
  return tunnels;
}

// The display of the FEC that `via` refers to; null if that is not cached.
CachedFec* nextLevelOf(const RouteSorterCommon& sorter, const CachedVia& via) {
  CachedFec* fec = sorter.nextLevelFec(via);
  return fec ? &fec->displayFor(FecRole::nextLevel) : nullptr;
}

// One via. A FEC below one of its tunnels is resolved while it prints, which can describe this via
// again, so it reads the display maps as it goes.
class ViaLine {
public:
  ViaLine(const CachedFec& fec, U16 position, bool isGroup, const ViaContext& context)
      : fec_(fec),
        position_(position),
        context_(context),
        printing_(context.printer.printing()),
        sorter_(printing_.sorter),
        out_(printing_.out),
        column_(context.indent + indentPerLevel * context.depth),
        isGroup_(isGroup),
        isReference_(Lanx::FecIdIntfId::isFecIdIntfId(source().intfId())),
        nextLevel_(isReference_ ? nextLevelOf(sorter_, source()) : nullptr),
        entry_(out_.startJsonListEntry()) {}

  // Returns whether the via is directly connected.
  bool print() {
    const bool connected = isConnected();
    if (connected) {
      printConnected();
    } else if (isIpv4Layout() ? printIpVia() : printIp6RouteVia()) {
      printForwardingDetails();
    } else {
      return false;
    }
    printBackupMark();
    printTunnelVias(fec_, position_);
    if (nextLevel_ && !isReplacedByTunnels_ && !isFallback()) printResolvedVias();
    return connected;
  }

private:
  // These two say where the via leads, and return false if that is a FEC which is not cached.

  bool printIpVia() {
    if (isReference_ && !isGroup_ && !isFallback() && !isTunnel()) return printReference4();
    startViaLine(out_, column_);
    if (!isGroup_ && isGribiDecapOnlyFec(&fec_)) {
      out_.addAttributes(" {} decapsulation", DecapTypeAttrInfo(DecapActionType::decapIpInIp));
    } else {
      printTarget();
    }
    return true;
  }

  bool printIp6RouteVia() {
    startViaLine(out_, column_);
    if (isReference_ && !isGroup_ && !isFallback() && !isTunnel()) return printReference6();
    printTarget();
    if (isTunnel()) {
      maybePrintSrv6Sid();
    } else if (isVxlan() && nexthop().empty()) {
      out_.addJson(attr("nexthopAddr", ""));
    }
    return true;
  }

  void printTarget() {
    if (isGroup_) {
      printGroup();
    } else if (isFallback()) {
      printFallbackVrf();
    } else if (isTunnel()) {
      printTunnel();
    } else if (!nexthop().empty()) {
      printNexthop();
    }
  }

  void printNexthop() { out_.addAttributes(" {}", attr("nexthopAddr", nexthop())); }

  void printGroup() {
    if (const CachedNhgVia* group = Kel::find(fec_.nhgVia(), position_))
      return printNexthopGroup(out_, group->nhgName(), group->nhgId());
    const NexthopGroupId id = nexthopGroupIdFromIntfId(source().intfId());
    printNexthopGroup(out_, sorter_.nexthopGroupName(id), id);
  }

  void printFallbackVrf() {
    const CachedFallbackVia& fallback = fec_.fallbackVia(position_);
    if (fallback.decapType() != DecapActionType::decapNone)
      out_.addAttributes(" {} decapsulation,", DecapTypeAttrInfo(fallback.decapType()));
    out_.addAttributes(" fallback VRF {}", attr("fallbackVrf", fallback.vrfName()));
  }

  void printTunnel() {
    const CachedTunVia& tunnel = fec_.tunVia(position_);
    out_.addFrills(" ");
    if (!tunnel.ipTunnelInfo) return tunnel.printTunnelInfo(out_);
    const bool isIpInIp = tunnel.typeCliStr() == Tunnel::TunnelTable::ipInIpTypeCliStr;
    if (fec_.viaForwardingAction(position_) == ForwardingAction::decap) {
      out_.addAttributes("{} decap ", DecapTypeAttrInfo(DecapActionType::decapIpInIp));
      if (isIpInIp) out_.addFrills("and encap");
    } else if (isIpInIp) {
      out_.addFrills("IP-in-IP encap");
    }
    tunnel.ipTunnelInfo.maybePrintTunnelEncapInfo(out_, /*afterInterface=*/false);
  }

  void maybePrintSrv6Sid() {
    const CachedVia& via = source();
    if (via.tunnelId().tunnelType() == TunnelType::srv6TransportTunnel && !via.hop().isAddrZero())
      out_.addAttributes(", SRv6 SID {}", attr("srv6Sid", via.hop()));
  }

  // Only this layout shows the policy that a via leads to, at the same indent for every depth.
  bool printReference4() {
    if (!nextLevel_) return false;
    bool showsPolicy = false;
    if (leadsToPolicy(source())) {
      const PolicyInfoSet& policies = context_.printer.policiesOf(*nextLevel_);
      printSrTePolicySetModel(printing_, policies, context_.indent + indentPerLevel,
                              context_.nesting);
      showsPolicy = !policies.policyInfo().empty();
      if (showsPolicy && nextLevel_->via().empty()) return true;
    }
    startViaLine(out_, column_);
    printTunnelsOfNextLevel();
    if (!isReplacedByTunnels_ && !showsPolicy) printNexthop();
    return true;
  }

  bool printReference6() {
    if (!nextLevel_) return false;
    printTunnelsOfNextLevel();
    if (!isReplacedByTunnels_) printNexthop();
    return true;
  }

  // A via without an address of its own gives way to the tunnels of the FEC that it refers to. The
  // first continues its line and its JSON object, and the last gets the rest of what it has to say.
  void printTunnelsOfNextLevel() {
    const Positions tunnels = resolveKnownTunnels(sorter_, *nextLevel_);
    if (!source().hop().isAddrZero()) return;
    for (const U16 position : tunnels) {
      if (std::exchange(isReplacedByTunnels_, true)) {
        entry_.close();
        entry_ = out_.startJsonListEntry();
        startViaLine(out_, column_);
      }
      out_.addFrills(" ");
      nextLevel_->tunVia(position).printTunnelInfo(out_);
      {
        // An object has one "labelStack", which the via's own labels take if it has any.
        const bool yields = position == tunnels.back() && hasOwnLabels();
        const RendererV2::Scope textOnly = yields ? out_.textOnly() : RendererV2::Scope();
        printLabels(*nextLevel_, position);
      }
      printTunnelVias(*nextLevel_, position);
    }
  }

  // A directly connected via names no egress VRF, and shows a weight only under UCMP.
  void printConnected() {
    if (isIpv4Layout()) {
      out_.newLine(column_);
      out_.addFrills("directly connected");
      maybePrintInterface();
    } else {
      startViaLine(out_, column_);
      if (!interface().empty()) out_.addAttributes(" {}", attr("interface", interface()));
      out_.addFrills(", directly connected");
    }
    maybePrintDescription(out_, fec_.interfaceDescription(position_));
    printEncapsulation();
    if (fec_.ucmpEligible()) {
      printUcmpMode();
      maybePrintWeight();
    }
  }

  void printForwardingDetails() {
    const bool hasInterface = !isGroup_ && !isReference_;
    const VrfId vrfId = fec_.vrfId(position_);
    if (hasInterface) maybePrintInterface();
    if (!isGroup_ && vrfId && vrfId != context_.vrfId)
      maybePrintEgressVrf(out_, fec_.vrfName(position_));
    if (hasInterface) maybePrintDescription(out_, fec_.interfaceDescription(position_));
    printEncapsulation();
    if (isVxlan()) printVxlanEntry(out_, fec_.viaEvpnEntry(position_), context_.showVxlanLocalIntf);
    maybePrintWeight();
    if (fec_.ucmpEligible()) printUcmpMode();
  }

  void maybePrintInterface() {
    if (const Fenwa::String& name = interface(); !name.empty())
      out_.addAttributes(", {}", attr("interface", name));
  }

  void printEncapsulation() {
    printLabels(fec_, position_);
    const Tunnel::CliSupport::CachedIpTunnelInfo& encap = fec_.ipEncapTunInfo(position_);
    if (encap.tunnelType.empty()) return;
    // The description of a tunnel interface's tunnel says all that its encapsulation's would.
    if (describesTunnel()) return encap.maybePrintTunnelEncapDetails(out_);
    encap.maybePrintTunnelEncapInfo(out_, !interface().empty());
  }

  void printLabels(const CachedFec& fec, U16 position) {
    Tunnel::CliSupport::maybeAddLabelStackToOutput(out_, fec.label(position),
                                                   fec.viaLabelStack(position));
  }

  void maybePrintWeight() {
    const Fenwa::String& weight = fec_.viaWeight(position_);
    if (weight.empty()) return;
    fmt::memory_buffer share;
    fmt::format_to(fmt::appender(share), "{}/{}", weight, fec_.weight());
    out_.addAttributes(", weight {}",
                       attr("viaWeight", std::string_view(share.data(), share.size())));
  }

  void printUcmpMode() {
    Tunnel::CliSupport::printLinkBandwidthMode(out_, !fec_.viaWeight(position_).empty());
  }

  void printBackupMark() {
    if (!fec_.hasBackup()) return;
    const Fenwa::String& type = fec_.viaTypeString(position_);
    out_.addAttributes("{}", attr("viaType", type).shownAs(type == "backup" ? ", backup" : ""));
  }

  // The next hops of the tunnel at `position`, if there is one, and then its backups.
  void printTunnelVias(const CachedFec& fec, U16 position) {
    if (!fec.tunViaHas(position)) return;
    const std::size_t viaCount =
        fec.tunVia(position).via.size() + fec.tunViaBackupVia(position).via.size();
    printTunnelRecord(fec.tunVia(position), fec.tunViaPolicyInfoSet(position), false, viaCount);
    if (fec.tunViaBackupViaHas(position))
      printTunnelRecord(fec.tunViaBackupVia(position), PolicyInfoSet(), true, viaCount);
  }

  // In the IPv6 layout a tunnel's next hops stand at the same indent for every depth.
  void printTunnelRecord(const CachedTunVia& record, const PolicyInfoSet& policies, bool isBackup,
                         std::size_t viaCount) {
    const unsigned indent = isIpv4Layout() ? column_ : context_.indent;
    const auto print = isIpv4Layout() ? printFormatTunVia4 : printFormatTunVia6;
    print(printing_, {record, policies, isBackup, context_.prefix, indent, viaCount},
          context_.nesting);
  }

  void printResolvedVias() {
    const auto list = out_.startList("resolvedVias");
    if (!context_.nesting.mayExpand(nextLevel_->fecId(), nextLevel_->numEntries())) return;
    const Nesting inner = context_.nesting.within(nextLevel_->fecId()).deeper();
    printViaEntries(*nextLevel_, {.printer = context_.printer,
                                  .layout = context_.layout,
                                  .prefix = context_.prefix,
                                  .vrfId = context_.vrfId,
                                  .routeIntf = context_.routeIntf,
                                  .showVxlanLocalIntf = context_.showVxlanLocalIntf,
                                  .indent = context_.indent,
                                  .depth = context_.depth + 1,
                                  .nesting = inner});
  }

  const CachedVia& source() const { return fec_.sourceVia(position_); }
  const Fenwa::String& nexthop() const { return fec_.nexthopAddr(position_); }
  // Further down, the display of a via without an interface leaves the route's to the route.
  const Fenwa::String& interface() const {
    const Fenwa::String& shown = fec_.interface(position_);
    if (context_.depth == 0 || !shown.empty() || !context_.routeIntf ||
        context_.routeIntf->empty() || source().intfId())
      return shown;
    return *context_.routeIntf;
  }

  bool isIpv4Layout() const { return context_.layout == Layout::ipv4; }
  bool isFallback() const { return fec_.fallbackViaHas(position_); }
  bool isTunnel() const { return fec_.tunViaHas(position_); }
  bool isVxlan() const { return bool(fec_.viaEvpnEntry(position_).tunnelId); }
  // Whether `printTunnel` has written the tunnel record's own description.
  bool describesTunnel() const { return isTunnel() && !fec_.tunVia(position_).ipTunnelInfo; }

  bool hasOwnLabels() const {
    return Tunnel::CliSupport::hasLabels(fec_.label(position_), fec_.viaLabelStack(position_));
  }

  bool isConnected() const {
    return !isGroup_ && !isReference_ && isDirectlyConnected(context_.prefix, nexthop()) &&
           !isVxlan() && !isTunnel() && !(isIpv4Layout() && isGribiDecapOnlyFec(&fec_));
  }

  const CachedFec& fec_;
  const U16 position_;
  const ViaContext& context_;
  const TunnelPrinting& printing_;
  RouteSorterCommon& sorter_;
  RendererV2& out_;
  const unsigned column_;
  const bool isGroup_;
  const bool isReference_;
  CachedFec* const nextLevel_;  // what a reference refers to, if that is cached
  bool isReplacedByTunnels_ = false;
  RendererV2::Scope entry_;
};

bool leadsToGroup(const CachedVia& via) {
  return Lanx::NexthopGroupIntfId::isNexthopGroupIntfId(via.intfId());
}

// Group 0 is no group. A route's own policies are not among its vias; further down, a via into a
// policy is left out when neither of the two has anything to show.
bool isLeftOut(const CachedVia& via, const ViaContext& context) {
  if (leadsToGroup(via)) return nexthopGroupIdFromIntfId(via.intfId()) == 0;
  const RouteSorterCommon& sorter = context.printer.printing().sorter;
  if (context.depth == 0) return leadsOnlyToPolicies(sorter, via);
  if (!leadsToPolicy(via) || !isBareReference(via)) return false;
  const CachedFec* policy = sorter.nextLevelFec(via);
  return policy && policy->via().empty() && !isPolicyPublished(sorter, via.fecId());
}

// The vias as entries of the open list. Returns whether any is directly connected.
bool printViaEntries(const CachedFec& fec, const ViaContext& context) {
  if (context.nesting.atLimit()) return false;
  if (context.nexthopGroup) {
    for (const auto& [position, group] : fec.nhgVia())
      ViaLine(fec, position, true, context).print();
    return false;
  }

  bool connected = false;
  // A flattened FEC can fill every position, which is one more than a U16 can count.
  for (S32 entry = 0; entry < fec.numEntries(); ++entry) {
    const auto position = static_cast<U16>(entry);
    const CachedVia& via = fec.sourceVia(position);
    if (fec.isHfec() && context.depth != 0 && via.isBackup()) continue;
    if (isLeftOut(via, context)) continue;
    // Among other vias, only the IPv4 layout recognises a nexthop group.
    const bool isGroup = context.layout == Layout::ipv4 && leadsToGroup(via);
    connected |= ViaLine(fec, position, isGroup, context).print();
  }
  return connected;
}

}  // namespace

bool printVias(const CachedFec& fec, const ViaContext& context) {
  const auto list = context.printer.printing().out.startList("vias");
  return printViaEntries(fec, context);
}

void printNonSrTeVias(const CachedFec& fec, ViaContext context) {
  context.layout = Layout::ipv4;
  const auto list = context.printer.printing().out.startList("vias");
  for (const auto& [position, via] : fec.sourceVia()) {
    if (!isBareReference(via) && !isLeftOut(via, context))
      ViaLine(fec, position, /*isGroup=*/false, context).print();
  }
}

const PolicyInfoSet& ViaPrinter::policiesOf(const CachedFec& policyFec) {
  if (const PolicyInfoSet* known = Kel::find(policies_, policyFec.fecId())) return *known;
  return policies_[policyFec.fecId()] = copySrTePolicyInfoSet(printing_.sorter, policyFec);
}

void ViaPrinter::printVias(const NestedFec& nested) {
  // The host may have erased the vias that an earlier print counted, and that bound a loop.
  if (nested.fec.via().empty()) return;
  const CachedFec& display = resolveVias(printing_.sorter, nested.fec, FecRole::belowTunnel);
  printViaEntries(display, {.printer = *this,
                            .prefix = nested.prefix,
                            .indent = nested.indent,
                            .depth = nested.depth,
                            .nesting = nested.nesting});
}

}  // namespace Rix
