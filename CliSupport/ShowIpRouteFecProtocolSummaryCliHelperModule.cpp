#include "platform/registry/Registry.h"

namespace Rix {
namespace {

const Fenwa::ModuleRegistration registration("ShowIpRouteFecProtocolSummaryCliHelper", {});

}  // namespace
}  // namespace Rix
