/*
 * Writes short pieces of route and via lines, mostly with attributes that give the text and the
 * JSON member in one call; frills give text alone. Nothing is kept between calls, so the callers
 * set the order of the pieces.
 */
#include "CliSupport/render/LinePrinters.h"

namespace Rix {

void startViaLine(RendererV2& out, unsigned indent) {
  // The empty string is padded to `indent`, so an indent of 11 gives eleven blanks before the
  // word.
  out.addFrills("\n{:{}}via", "", indent);
}

void printNexthopGroup(RendererV2& out, std::string_view name, U32 id) {
  // Held to the end of the function, so that both members land inside the nested object.
  const auto group = out.startJsonDict("nexthopGroup");
  // The id is shown as a signed number, so that "no group" reads as -1.
  out.addAttributes(" {}, Nexthop Group ID {}", attr("groupName", name),
                    attr("groupId", static_cast<S32>(id)));
}

void printEgressVrf(RendererV2& out, const L3::VrfName& vrfName) {
  out.addAttributes(" (egress VRF {})", attr("egressVrf", vrfName));
}

void printSourceVrf(RendererV2& out, const L3::VrfName& vrfName) {
  // That name already says what it is, so it goes without the words that precede a real VRF name.
  out.addFrills(" ({}", vrfName.stringValue() == multipleSourceVrfsName ? "" : "source VRF ");
  out.addAttributes("{})", attr("srcVrf", vrfName));
}

void printVxlanEntry(RendererV2& out, const Lanx::IpGenAddr& vtepAddr, U32 vni,
                     Lanx::EthAddr routerMac, Lanx::IntfId localIntf) {
  out.addAttributes(" VTEP {} VNI {} router-mac {}", attr("vtepAddr", vtepAddr), attr("vni", vni),
                    attr("routerMac", routerMac));
  if (localIntf) out.addAttributes(" local-interface {}", attr("localInterface", localIntf));
}

void printVxlanEntry(RendererV2& out, const Tunnel::TunnelTable::EvpnVxlanTunnelEntry& entry,
                     bool showLocalIntf) {
  printVxlanEntry(out, entry.vtepAddr, entry.vni, entry.routerMac,
                  maybeGetVxlanLocalIntf(entry.localIntf, showLocalIntf));
}

void maybeAddRoutePriorityAndLoopStatus(RendererV2& out, Routing::RoutePriority priority,
                                        bool loops, bool detail) {
  if (!detail) return;
  const bool hasPriority = priority != Routing::RoutePriority::undefined;
  if (hasPriority) {
    out.addAttributes(
        " {}",
        attr("routePriority", Routing::toStrep(priority)).shownAs(Routing::toStrepShort(priority)));
  }
  // With a priority the mark continues its list after a comma; without one it needs only a blank.
  if (loops)
    out.addAttributes("{}", attr("loopingRoute", true).shownAs(hasPriority ? ", LR" : " LR"));
}

}  // namespace Rix
