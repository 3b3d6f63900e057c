/*
 * Keeps the description, identity and speed of interfaces in separate nodes, tied together only by
 * `Lanx::IntfId`.
 */
#pragma once

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/net/IntfId.h"

namespace Interface {

struct IntfConfig {
  Fenwa::String description;
};

struct AllIntfConfigDir : Fenwa::Node {
  Kel::HashMap<Lanx::IntfId, IntfConfig> config;

  // Null for an interface without configuration.
  const IntfConfig* intfConfig(Lanx::IntfId id) const { return Kel::find(config, id); }
};

struct IntfStatus : Fenwa::Node {
  explicit IntfStatus(Lanx::IntfId id) : intfId(id) {}

  // Const, so a status stays with one interface for its whole life.
  const Lanx::IntfId intfId;
};

struct IntfSpeedInfoDir : Fenwa::Node {
  Kel::HashMap<Lanx::IntfId, U64> speedMbps;
};

}  // namespace Interface
