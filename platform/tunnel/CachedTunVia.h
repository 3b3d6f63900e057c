#pragma once

// The display records of a tunnel next hop. Their printers continue a line that the caller has
// begun, and write members of the JSON object that the caller has open.

#include <optional>
#include <vector>

#include "platform/net/Mpls.h"
#include "platform/net/TunnelId.h"
#include "platform/tunnel/SortedTunVia.h"

namespace cliprint {
class RendererV2;
}

namespace Tunnel::CliSupport {

// A tunnel that carries IP within IP.
struct CachedIpTunnelInfo {
  Fenwa::String tunnelType;
  // The encapsulation's kind, like `af`, is there for the host to read and is not shown.
  bool hasIpInIpEncap = false;
  bool isGue = false;
  U64 tunnelIndex = 0;
  Fenwa::String encapName;  // for an operator
  Fenwa::String encapWord;  // for a program
  Fenwa::String destination;
  Fenwa::String source;
  Lanx::AddressFamily af = Lanx::AddressFamily::ipunknown;
  U32 greKey = 0;
  U8 ttl = 0;
  U8 tos = 0;

  bool isIpInIpTunnel() const { return tunnelType == TunnelTable::ipInIpTypeCliStr; }

  // Nothing for the default record. Otherwise "tunnelDescriptor" and "tunnelEncap", and in text
  //   , Static Interface tunnel index 5, GRE, destination 10.0.0.9, source 10.0.0.1, key 7
  // Without `afterInterface` it comes right after "via " and has no leading comma, but for a tunnel
  // of type "IP-in-IP", which the caller has announced in words of its own.
  void maybePrintTunnelEncapInfo(cliprint::RendererV2& out, bool afterInterface) const;
  // Only what the encapsulation adds to a description of its tunnel that stands before it, such as
  // that of `CachedTunVia`: nothing for the default record, otherwise "tunnelEncap", and in text
  //   , GRE, destination 10.0.0.9, source 10.0.0.1, key 7
  void maybePrintTunnelEncapDetails(cliprint::RendererV2& out) const;

  bool operator==(const CachedIpTunnelInfo&) const = default;
  explicit operator bool() const { return *this != CachedIpTunnelInfo(); }
};

// What the line of one of a tunnel's next hops shows.
struct CachedTunViaEntry {
  Fenwa::String nexthopAddr;
  Lanx::IntfId interface;
  Fenwa::String interfaceDescription;
  Fenwa::String nhgName;
  Lanx::UnboundedMplsLabelOperation viaLabelStack;
  Srv6::SegmentList srv6SegmentList;
  // The vias of the further tunnel that this one enters.
  Fenwa::Ptr<const SortedTunViaSet> sortedTunViaSet;

  bool entersTunnel() const { return Lanx::DynamicTunnelIntfId::isDynamicTunnelIntfId(interface); }

  bool operator==(const CachedTunViaEntry&) const = default;
};

// A tunnel, with either its primary or its backup next hops.
struct CachedTunVia {
  TunnelTable::TunnelId tunnelId;
  Fenwa::String endpoint;
  Fenwa::String algorithm;
  Fenwa::String name;
  std::optional<U32> metric;
  CachedIpTunnelInfo ipTunnelInfo;
  std::vector<CachedTunViaEntry> via;

  std::string_view typeCliStr() const { return tunnelId.typeCliStr(); }

  // The tunnel's description, without the parts that are not known:
  //   10.0.0.9/32, algorithm low-delay, IS-IS FlexAlgo tunnel index 3, name west, metric 20
  // As the JSON member "tunnelDescriptor":
  void printTunnelInfo(cliprint::RendererV2& out) const;
  // In text only:
  void printTunnelInfoCli(cliprint::RendererV2& out) const;
  // As the JSON member "resolvingTunnel", for a tunnel that carries another:
  void printResolvingTunnel(cliprint::RendererV2& out) const;
  // The same in JSON only:
  void printResolvingTunnelCapi(cliprint::RendererV2& out) const;

  bool operator==(const CachedTunVia&) const = default;
  explicit operator bool() const { return *this != CachedTunVia(); }
};

inline CachedTunVia makeCachedTunVia(TunnelTable::TunnelId tunnelId, Fenwa::String endpoint = {},
                                     Fenwa::String algorithm = {}, Fenwa::String name = {}) {
  return {tunnelId, std::move(endpoint), std::move(algorithm), std::move(name)};
}

}  // namespace Tunnel::CliSupport
