/*
 * Registers the description of RdAssignmentChecker as the module CliRdAssignmentChecker when
 * static objects are initialized.
 */
#include "CliSupport/staticroute/RdAssignmentChecker.h"
#include "platform/registry/Registry.h"

namespace Rix {
namespace {

const Fenwa::ModuleRegistration registration("CliRdAssignmentChecker",
                                             {&RdAssignmentChecker::describe()});

}  // namespace
}  // namespace Rix
