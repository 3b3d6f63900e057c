#pragma once

// The destinations of a distributed switch fabric, and the interfaces behind them.

#include <variant>

#include "platform/base/Node.h"
#include "platform/net/IntfId.h"
#include "platform/tables/Table.h"

namespace Dsf {

using SystemPortId = U32;

struct LagId {
  U16 number = 0;
  U8 partition = 0;

  // "p2" for partition 2.
  Fenwa::String shortPartitionStr() const;

  bool operator==(const LagId&) const = default;
  friend std::size_t hash_value(LagId id) {
    return boost::hash_value(std::pair(id.number, id.partition));
  }
};

// A virtual output queue of a system port.
struct Voq {
  static constexpr U32 invalidVoqId = 0x10000;

  U32 voqId = invalidVoqId;
  SystemPortId systemPortId = 0;
};

// The default value is no destination.
using DestinationId = std::variant<std::monostate, SystemPortId, LagId, Voq>;

namespace DestinationIdHelper {
// "7" for a system port, "3/p2" for a LAG, "7/5" for VOQ 5 of port 7.
Fenwa::String stringValue(const DestinationId& destination);
}  // namespace DestinationIdHelper

namespace DsfIntfNameHelper {
inline Fenwa::String longLongNameFromIntfId(Lanx::IntfId id) {
  return "fabric interface " + id.stringValue();
}
}  // namespace DsfIntfNameHelper

struct SystemPortIdIntfId {
  SystemPortId spid = 0;
  Lanx::IntfId intfId;

  SystemPortId key() const { return spid; }
};

struct LagIdIntfId {
  LagId lagId;
  Lanx::IntfId intfId;

  LagId key() const { return lagId; }
};

struct VirtualOutputIntfIdTable : Fenwa::Node {
  Kyto::Table<SystemPortId, SystemPortIdIntfId> entry;
};

struct VirtualOutputPoIntfIdTable : Fenwa::Node {
  Kyto::Table<LagId, LagIdIntfId> entry;
};

}  // namespace Dsf
