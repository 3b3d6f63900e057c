/*
 * Writes one route as a text entry and a JSON object in a single pass. The kind of next hops,
 * refined by layout and content, selects a form for the part below the prefix; around it go the
 * head, preference and metric, codes, flags and CBF overrides. The two layouts differ in the order
 * of these steps and in how they choose the form. Output appears as the calls are made, so moving
 * a call changes it.
 */
#include "CliSupport/render/RouteLine.h"

#include "CliSupport/render/LinePrinters.h"
#include "CliSupport/render/RixCliPrint.h"
#include "CliSupport/tunnel/CbfPrinter.h"
#include "CliSupport/tunnel/PolicyPrinter.h"
#include "platform/base/Assert.h"
#include "platform/tunnel/ViaPrinters.h"

namespace Rix {
namespace {

using Kind = NextHops::Kind;
using Tunnel::CliSupport::maybePrintDescription;

// With one column for each programming mark and two for the leak mark, a code of 5 fills at most 1
// + 5 + 2 + 1 = 9 columns, which leaves a blank before the prefix at column 10.
constexpr std::size_t maxRouteCodeLength = 5;
constexpr std::size_t prefixColumn = 10;
constexpr unsigned viaIndent = 11;

// What stands below the prefix.
enum class Form : U8 { connected, drop, singleVia, viaList, olderNexthopGroup, srTePolicy };

auto routeAction(bool drops) {
  return attr("routeAction", std::string_view(drops ? "drop" : "forward"));
}

auto directlyConnected(bool connected) {
  return cliprint::BoolAttrInfo{"directlyConnected", connected};
}

// Serves one route and then goes: it refers to the caller's entry and next hops without copying
// them, so both must outlive it.
class RouteLine {
public:
  RouteLine(ViaPrinter& printer, Layout layout, const RouteEntry& route)
      : printer_(printer),
        printing_(printer.printing()),
        sorter_(printing_.sorter),
        out_(printing_.out),
        layout_(layout),
        route_(route),
        hops_(route.hops),
        via_(route.hops.via),
        nesting_(outermost_.within(hops_.fec ? hops_.fec->fecId() : FecId())) {}

  // Here the connected and drop forms have no preference, metric or CBF overrides.
  bool printFormatRoute4() {
    // Chosen before anything is written, so that a refused route leaves no trace in either output.
    const Form form = chooseForm4();
    const bool isUnresolved = form == Form::singleVia && via_.intfName.empty() && !via_.evpnEntry;
    if (isUnresolved && !sorter_.detail()) return false;

    const bool forwards = form != Form::connected && form != Form::drop;
    const auto entry = printHead(route_.type);
    if (forwards) printPreferenceAndMetric();
    printCodesAndSourceVrf();
    // A route-cache connected route can take the drop form, but its action is still "forward".
    out_.addJson(routeAction(form == Form::drop && !route_.isRouteCacheConnected));

    // Programs know the members in this order: the flag follows the vias in two of the forms.
    const bool flagFollowsVias = form == Form::connected || form == Form::viaList;
    // Here the answer is known beforehand, and is true just for a drop; for a list of vias only
    // printVias() can tell.
    if (!flagFollowsVias) out_.addJson(directlyConnected(form == Form::drop));
    const bool connected = printForm(form);
    if (flagFollowsVias) out_.addJson(directlyConnected(connected));

    if (forwards) printCbfOverrides();
    out_.addFrills("\n");
    return true;
  }

  bool printFormatRoute6() {
    const auto entry = printHead(typeInJsonModel());
    printPreferenceAndMetric();
    printCodesAndSourceVrf();

    const Form form = chooseForm6();
    const bool connected = printForm(form);
    out_.addJson(directlyConnected(connected), routeAction(form == Form::drop));

    printCbfOverrides();
    out_.addFrills("\n");
    return true;
  }

private:
  // Must not see a hidden route, whose `display` is null; printRoute() turns those away
  // beforehand.
  Form chooseForm4() const {
    if (hops_.kind == Kind::single)
      return via_.ipTunnelInfo.isIpInIpTunnel() ? Form::singleVia : singleViaForm();
    if (hops_.kind == Kind::nexthopGroup)
      return hops_.display->nhgVia().empty() ? Form::drop : nexthopGroupForm();
    // Ordinary vias win here: policies are shown only if `display` has no entries, whereas the
    // IPv6 layout shows both.
    if (hops_.display->numEntries() > 0) return Form::viaList;
    return hops_.kind == Kind::srTePolicy ? policyForm() : Form::drop;
  }

  // Unlike in IPv4, neither a group route without groups nor an empty list becomes a drop.
  Form chooseForm6() const {
    if (hops_.kind == Kind::single) return singleViaForm();
    if (hops_.kind == Kind::nexthopGroup) return nexthopGroupForm();
    return hops_.kind == Kind::srTePolicy ? policyForm() : Form::viaList;
  }

  Form singleViaForm() const {
    // Tested first, since a VXLAN via may lack an address and must not be taken for a drop.
    if (via_.evpnEntry) return Form::singleVia;
    if (isDirectlyConnected(route_.prefix, via_.nexthop)) return Form::connected;
    return via_.nexthop.empty() && via_.intfName.empty() ? Form::drop : Form::singleVia;
  }

  Form nexthopGroupForm() const {
    return sorter_.degradeNhgModel() ? Form::olderNexthopGroup : Form::viaList;
  }

  Form policyForm() const {
    return hops_.policyInfoSet.policyInfo().empty() ? Form::drop : Form::srTePolicy;
  }

  // The older model of the IPv6 layout has one word for all of BGP.
  RouteTypeStrings typeInJsonModel() const {
    // A copy, as the strings belong to the caller. Just the JSON word changes: iBGP and eBGP then
    // share one, while the printed code stays as it was.
    RouteTypeStrings type = route_.type;
    if (sorter_.degradeIp6RouteTypeModel() && (type.codeWord == "iBGP" || type.codeWord == "eBGP"))
      type.codeWord = pcodeAsWord(Routing6::Fib::RouteType::bgp);
    return type;
  }

  // Returns the route's JSON object.
  RendererV2::Scope printHead(const RouteTypeStrings& type) {
    using namespace cliprint;
    Fenwa::assertThat(type.code.size() <= maxRouteCodeLength, "routeTypeLen <= 5");
    // The scope keeps the route's object open, so callers must hold it until the vias and flags
    // are written.
    RendererV2::Scope entry = out_.startDictEntry(route_.prefix);
    // The count of characters written sets the padding: two programming marks and a one-letter
    // code make 3, so 7 blanks follow. A count above 10 would wrap round in the subtraction, which
    // the assertion on the code's length prevents.
    const std::size_t marks =
        out_.addAttributes("{}{}{}{}", HardwareProgrammedAttrInfo(route_.hardwareProgrammed),
                           RouteTypeAttrInfo(type), RouteLeakedAttrInfo(route_.srcVrf != nullptr),
                           KernelProgrammedAttrInfo(route_.kernelProgrammed));
    if (RouteSubtypeAttrInfo::appliesTo(type)) out_.addJson(RouteSubtypeAttrInfo(type));
    out_.addFrills("{}{}", blanks(prefixColumn - marks), route_.prefix);
    return entry;
  }

  static std::string_view blanks(std::size_t count) {
    return std::string_view("          ").substr(0, count);
  }

  void printPreferenceAndMetric() {
    out_.addAttributes(" [{}/{}]", attr("preference", U32{route_.preference}),
                       attr("metric", route_.metric));
  }

  // A mark that printing this route's vias finds shows from the next line on.
  void printCodesAndSourceVrf() {
    const bool loops = hops_.fec && hops_.fec->isLoopingBy(sorter_.routeLinesBegun());
    // Counted after the mark was read and before the vias are printed, so a mark that they set
    // carries the new count and comes too late for this line.
    printing_.sorter.routeLineBegins();
    maybeAddRoutePriorityAndLoopStatus(out_, route_.priority, loops, sorter_.detail());
    if (route_.srcVrf) printSourceVrf(out_, *route_.srcVrf);
  }

  // Returns whether the route counts as directly connected, as one that drops does.
  bool printForm(Form form) {
    switch (form) {
      case Form::connected:
        layout_ == Layout::ipv4 ? printConnected4() : printConnected6();
        return true;
      case Form::drop:
        printDrop();
        return true;
      case Form::singleVia:
        printSingleVia();
        return false;
      case Form::viaList:
        return printVias(*hops_.display, viaContext());
      case Form::olderNexthopGroup:
        printOlderNexthopGroup();
        return false;
      case Form::srTePolicy:
        // The ordinary vias come first, and the answer for them is dropped: a route in this form
        // is never reported as directly connected.
        printNonSrTeVias(*hops_.display, viaContext());
        printSrTePolicySetModel(printing_, hops_.policyInfoSet, viaIndent, nesting_);
        return false;
    }
    return false;
  }

  void printConnected4() {
    const auto vias = out_.startList("vias");
    out_.newLine(viaIndent);
    // Leaves before a list entry is opened, so the JSON list stays empty; the IPv6 layout gives
    // even an internal route an entry.
    if (via_.intfName.empty()) {
      out_.addFrills("directly connected, <Internal>");
      return;
    }
    const auto entry = out_.startJsonListEntry();
    out_.addAttributes("directly connected, {}", attr("interface", via_.intfName));
    maybePrintEgressVrf(out_, via_.egressVrf);
    maybePrintDescription(out_, via_.description);
    via_.ipTunnelInfo.maybePrintTunnelEncapInfo(out_, /*afterInterface=*/true);
  }

  void printConnected6() {
    const auto vias = out_.startList("vias");
    const auto entry = out_.startJsonListEntry();
    out_.newLine(viaIndent);
    if (via_.intfName.empty()) {
      out_.addFrills("directly connected, <Internal>");
    } else {
      if (via_.nexthop != "::") out_.addJson(attr("nexthopAddr", via_.nexthop));
      out_.addAttributes("via {}", attr("interface", via_.intfName));
      maybePrintEgressVrf(out_, via_.egressVrf);
      out_.addFrills(", directly connected");
    }
    maybePrintDescription(out_, via_.description);
  }

  // The IPv6 layout says "Null0" even for a route that goes to the CPU.
  void printDrop() {
    out_.newLine(viaIndent);
    if (layout_ == Layout::ipv4) {
      out_.addFrills("directly connected, {}", route_.isRouteCacheConnected ? "Cpu" : "Null0");
    } else {
      out_.addFrills("Null0");
    }
    // Opened and closed at once, so that the member is present as an empty list.
    out_.startList("vias").close();
  }

  void printSingleVia() {
    const auto vias = out_.startList("vias");
    const auto entry = out_.startJsonListEntry();
    const bool hasInterface = !via_.intfName.empty();
    startViaLine(out_, viaIndent);
    // Only a VXLAN via goes without the blank where it has no address.
    if (via_.evpnEntry && via_.nexthop.empty()) {
      out_.addJson(attr("nexthopAddr", via_.nexthop));
    } else {
      out_.addAttributes(" {}", attr("nexthopAddr", via_.nexthop));
    }
    if (hasInterface) out_.addAttributes(", {}", attr("interface", via_.intfName));

    // The layouts place the backup mark differently: here ahead of the egress VRF and description,
    // in IPv6 after them.
    if (layout_ == Layout::ipv4) maybePrintBackupMark();
    maybePrintEgressVrf(out_, via_.egressVrf);
    maybePrintDescription(out_, via_.description);
    if (layout_ == Layout::ipv6) maybePrintBackupMark();

    Tunnel::CliSupport::maybeAddLabelStackToOutput(out_, via_.label, {});
    via_.ipTunnelInfo.maybePrintTunnelEncapInfo(out_, hasInterface);
    if (via_.evpnEntry) printVxlanEntry(out_, via_.evpnEntry, hops_.showVxlanLocalIntf);
  }

  void maybePrintBackupMark() {
    if (via_.isBackup) out_.addAttributes(", {}", attr("viaType", "backup"));
  }

  // The older JSON model has room for one group, beside an empty list of vias.
  void printOlderNexthopGroup() {
    // Written even if there is no group, which leaves a bare "via"; that happens in the IPv6
    // layout alone, as IPv4 takes the drop form instead.
    startViaLine(out_, viaIndent);
    if (const auto& groups = hops_.display->nhgVia(); !groups.empty()) {
      const CachedNhgVia& first = groups.begin()->second;
      printNexthopGroup(out_, first.nhgName(), first.nhgId());
    }
    out_.startList("vias").close();
  }

  void printCbfOverrides() { checkAndPrintCbfInfo(printing_, hops_.cbfOverrideInfo, viaIndent); }

  // Needs a non-null `display`, so it serves just the list, nexthop-group and policy kinds.
  ViaContext viaContext() const {
    return {.printer = printer_,
            .layout = layout_,
            .prefix = route_.prefix,
            .vrfId = sorter_.vrfId(),
            .nexthopGroup = hops_.kind == Kind::nexthopGroup,
            .routeIntf = &hops_.display->routeIntf(),
            .showVxlanLocalIntf = hops_.showVxlanLocalIntf,
            .indent = viaIndent,
            .nesting = nesting_};
  }

  ViaPrinter& printer_;
  const TunnelPrinting& printing_;
  const RouteSorterCommon& sorter_;
  RendererV2& out_;
  const Layout layout_;
  const RouteEntry& route_;
  const NextHops& hops_;
  const SingleVia& via_;
  // Has to stand ahead of `nesting_`, whose initializer uses it: members are initialized in the
  // order of declaration.
  const Nesting outermost_;
  const Nesting nesting_;
};

}  // namespace

bool printFormatRoute(ViaPrinter& printer, Layout layout, const RouteEntry& route) {
  RouteLine line(printer, layout, route);
  return layout == Layout::ipv4 ? line.printFormatRoute4() : line.printFormatRoute6();
}

}  // namespace Rix
