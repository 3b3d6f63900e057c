/*
 * Counts kernel errors per VRF and address family, first by a full pass over the table and then
 * change by change. Both paths go through `entryChanged`, so they count alike. Switching off stops
 * the updates but leaves the last counts standing.
 */
#include "platform/routing/KernelUnprogrammedRoute.h"

namespace Kyto::KernelUnprogrammedRoute {
namespace {

bool isError(const Error* record) {
  return record && *record != Error();
}

}  // namespace

void KernelUnprogrammedRouteCounterSm::hasNotificationActiveIs(bool active) {
  if (std::exchange(active_, active) == active || !unprogrammedRoute || !countByVrf) return;
  const ErrorTable& table = unprogrammedRoute->error;
  if (!active) return table.removeObserver(*this);

  // Counts left from an earlier active period would otherwise be added to again.
  countByVrf->errorCount.clear();
  table.forEach(
      [this](const auto& key, const Error& error) { entryChanged(key, nullptr, &error); });
  table.addObserver(*this);
}

void KernelUnprogrammedRouteCounterSm::entryChanged(const Routing::DestVrfPrefix& key,
                                                    const Error* before, const Error* after) {
  // An error replaced by another is taken off and added back, so a count of 4 stays 4.
  if (isError(before)) uncount(key);
  if (isError(after)) ++countByVrf->errorCount[key.vrfId].routeCount[key.prefix.af()];
}

void KernelUnprogrammedRouteCounterSm::uncount(const Routing::DestVrfPrefix& key) {
  auto& routeCount = countByVrf->errorCount[key.vrfId].routeCount;
  // A route that a corrupt read hid from the first count leaves the count at zero.
  if (U32& count = routeCount[key.prefix.af()]; count > 1) {
    --count;
  } else {
    routeCount.erase(key.prefix.af());
  }
  if (routeCount.empty()) countByVrf->errorCount.erase(key.vrfId);
}

}  // namespace Kyto::KernelUnprogrammedRoute
