#include "platform/registry/Registry.h"

namespace Rix {
namespace {

const Fenwa::ModuleRegistration registration("CliRdAssignmentChecker", {});

}  // namespace
}  // namespace Rix
