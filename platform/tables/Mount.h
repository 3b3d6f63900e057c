#pragma once

// How a reader finds a shared-memory table that it has not been handed: by its path.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/base/Types.h"

namespace KelKyto {

enum class KelKytoType : U8 { writer = 1, reader = 2 };

struct MountInfo {
  KelKytoType type = KelKytoType::reader;
};

struct MountPoint {
  Fenwa::String path;
  Fenwa::String typeName;
  MountInfo info;
};

}  // namespace KelKyto

namespace Mirdb {

// A process's access to the state database.
struct EntityManager : Fenwa::Node {
  // What the agents publish, by path.
  Kel::OrderedMap<Fenwa::String, Fenwa::Ptr<Fenwa::Node>> published;
  // What this process has mounted, each path once, oldest first.
  std::vector<KelKyto::MountPoint> mounted;
};

}  // namespace Mirdb

namespace KelKyto {

class Mount {
public:
  explicit Mount(Mirdb::EntityManager& manager) : manager_(manager) {}

  // A path can be mounted before anything is published there.
  void doMount(const Fenwa::String& path, const Fenwa::String& typeName, MountInfo info) {
    if (!isMounted(path)) manager_.mounted.push_back({path, typeName, info});
  }

  // Null unless the path is both mounted and published.
  Fenwa::Ptr<Fenwa::Node> getEntity(const Fenwa::String& path) const {
    return isMounted(path) ? Kel::lookup(manager_.published, path) : nullptr;
  }

private:
  bool isMounted(const Fenwa::String& path) const {
    return std::ranges::count(manager_.mounted, path, &MountPoint::path) != 0;
  }

  Mirdb::EntityManager& manager_;
};

}  // namespace KelKyto
