#include "platform/tunnel/CachedTunVia.h"

#include "platform/cliprint/Renderer.h"

namespace Tunnel::CliSupport {
namespace {

using cliprint::attr;
using cliprint::RendererV2;

void describeTunnel(RendererV2& out, std::string_view member, const CachedTunVia& tunnel) {
  const auto descriptor = out.startJsonDict(member);
  if (!tunnel.endpoint.empty()) out.addAttributes("{}, ", attr("tunnelEndpoint", tunnel.endpoint));
  if (!tunnel.algorithm.empty())
    out.addAttributes("algorithm {}, ", attr("algorithm", tunnel.algorithm));
  out.addAttributes("{} tunnel index {}", attr("tunnelType", tunnel.typeCliStr()),
                    attr("tunnelIndex", tunnel.tunnelId.tunnelIndex()));
  if (!tunnel.name.empty()) out.addAttributes(", name {}", attr("tunnelName", tunnel.name));
  if (tunnel.metric) out.addAttributes(", metric {}", attr("metric", *tunnel.metric));
}

void printOuterHeader(RendererV2& out, const CachedIpTunnelInfo& tunnel) {
  const auto encap = out.startJsonDict("tunnelEncap");
  out.addJson(attr("encapType", tunnel.encapWord));
  // An IP-in-IP tunnel has named its encapsulation already.
  if (tunnel.encapName != tunnel.tunnelType) out.addFrills(", {}", tunnel.encapName);
  if (!tunnel.destination.empty())
    out.addAttributes(", destination {}", attr("destination", tunnel.destination));
  if (!tunnel.source.empty()) out.addAttributes(", source {}", attr("source", tunnel.source));
  if (tunnel.greKey != 0) out.addAttributes(", key {}", attr("key", tunnel.greKey));
  if (tunnel.ttl != 0) out.addAttributes(", TTL {}", attr("ttl", tunnel.ttl));
  if (tunnel.tos != 0) out.addAttributes(", ToS {}", attr("tos", tunnel.tos));
}

}  // namespace

void CachedIpTunnelInfo::maybePrintTunnelEncapInfo(RendererV2& out, bool afterInterface) const {
  if (tunnelType.empty()) return;
  const bool announced = !afterInterface && isIpInIpTunnel();
  if (afterInterface || announced) out.addFrills(", ");
  if (!announced) out.addFrills("{} ", tunnelType);

  auto descriptor = out.startJsonDict("tunnelDescriptor");
  out.addJson(attr("tunnelType", tunnelType));
  out.addAttributes("tunnel index {}", attr("tunnelIndex", tunnelIndex));
  descriptor.close();

  printOuterHeader(out, *this);
}

void CachedIpTunnelInfo::maybePrintTunnelEncapDetails(RendererV2& out) const {
  if (!tunnelType.empty()) printOuterHeader(out, *this);
}

void CachedTunVia::printTunnelInfo(RendererV2& out) const {
  describeTunnel(out, "tunnelDescriptor", *this);
}

void CachedTunVia::printTunnelInfoCli(RendererV2& out) const {
  if (out.isText()) printTunnelInfo(out);
}

void CachedTunVia::printResolvingTunnel(RendererV2& out) const {
  describeTunnel(out, "resolvingTunnel", *this);
}

void CachedTunVia::printResolvingTunnelCapi(RendererV2& out) const {
  if (out.isJson()) printResolvingTunnel(out);
}

}  // namespace Tunnel::CliSupport
