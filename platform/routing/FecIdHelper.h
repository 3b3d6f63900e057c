#pragma once

// The protocols share the FEC table by owning a range of ids each: the top byte of an id's index
// is its protocol.

#include "platform/net/FecId.h"
#include "platform/routing/Rib.h"

namespace Routing::Rib::FecIdHelper {

inline constexpr unsigned serialBits = Kyto::Fib::FecId::indexBits - 8;

// The result may have no enumerator.
constexpr RoutingProtocol routingProtocol(Kyto::Fib::FecId id) {
  return static_cast<RoutingProtocol>(id.index() >> serialBits);
}

// The id at the same place in the range of `protocol`.
constexpr Kyto::Fib::FecId withProtocol(Kyto::Fib::FecId id, RoutingProtocol protocol) {
  const U64 serial = id.index() & ((U64{1} << serialBits) - 1);
  return {id.adjType(), U64{Kel::enumValue(protocol)} << serialBits | serial};
}

}  // namespace Routing::Rib::FecIdHelper
