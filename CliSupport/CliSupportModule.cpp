#include "platform/registry/Registry.h"

namespace Rix {
namespace {

const Fenwa::ModuleRegistration registration("CliSupport", {});

}  // namespace
}  // namespace Rix
