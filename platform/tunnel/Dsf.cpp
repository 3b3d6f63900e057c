#include "platform/tunnel/Dsf.h"

#include <fmt/format.h>

namespace Dsf {

Fenwa::String LagId::shortPartitionStr() const {
  return fmt::format("p{}", partition);
}

Fenwa::String DestinationIdHelper::stringValue(const DestinationId& destination) {
  if (const auto* port = std::get_if<SystemPortId>(&destination)) return fmt::to_string(*port);
  if (const auto* lag = std::get_if<LagId>(&destination))
    return fmt::format("{}/{}", lag->number, lag->shortPartitionStr());
  if (const auto* voq = std::get_if<Voq>(&destination))
    return fmt::format("{}/{}", voq->systemPortId, voq->voqId);
  return "unknown destination";
}

}  // namespace Dsf
