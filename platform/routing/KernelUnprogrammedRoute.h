#pragma once

// The routes that the kernel has refused, and the state machine that counts them.

#include "platform/base/Collections.h"
#include "platform/base/Node.h"
#include "platform/routing/Rib.h"
#include "platform/tables/Table.h"

namespace Kyto::KernelUnprogrammedRoute {

// The default value is no error.
struct Error {
  int errorNumber = 0;

  bool operator==(const Error&) const = default;
};

using ErrorTable = Table<Routing::DestVrfPrefix, Error>;

struct UnprogrammedRoute : Fenwa::Node {
  ErrorTable error;
};

struct ErrorCount {
  Kel::SmallMap<Lanx::AddressFamily, U32> routeCount;
};

// Neither map holds an entry for a count of zero.
struct UnprogrammedRouteCountByVrf : Fenwa::Node {
  Kel::HashMap<Vrf::VrfIdMap::VrfId, ErrorCount> errorCount;
};

// Keeps `countByVrf` equal to the errors of `unprogrammedRoute` while its notifications are on.
// Without either of the two it does nothing.
class KernelUnprogrammedRouteCounterSm : public Fenwa::Node, private ErrorTable::Observer {
public:
  KernelUnprogrammedRouteCounterSm(Fenwa::Ptr<const UnprogrammedRoute> routes,
                                   Fenwa::Ptr<UnprogrammedRouteCountByVrf> counts)
      : unprogrammedRoute(std::move(routes)), countByVrf(std::move(counts)) {}
  ~KernelUnprogrammedRouteCounterSm() override { hasNotificationActiveIs(false); }

  void hasNotificationActiveIs(bool active);

  const Fenwa::Ptr<const UnprogrammedRoute> unprogrammedRoute;
  const Fenwa::Ptr<UnprogrammedRouteCountByVrf> countByVrf;

private:
  void entryChanged(const Routing::DestVrfPrefix& key, const Error* before,
                    const Error* after) override;
  void uncount(const Routing::DestVrfPrefix& key);

  bool active_ = false;
};

}  // namespace Kyto::KernelUnprogrammedRoute
