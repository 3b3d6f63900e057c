#include "platform/registry/Registry.h"

namespace Rix {
namespace {

const Fenwa::ModuleRegistration registration("RixIpRouteCliHelper", {});

}  // namespace
}  // namespace Rix
