#include "CliSupport/summary/FecProtocolSummary.h"
#include "platform/registry/Registry.h"

namespace Rix {
namespace {

// clang-format off
const Fenwa::ModuleRegistration registration("ShowIpRouteFecProtocolSummaryCliHelper", {
    &FecProtocolSummaryEntry::describe(),
    &FecProtocolSummaryTable::describe(),
    &ShowFecProtocolSummaryCliHelper::describe(),
});
// clang-format on

}  // namespace
}  // namespace Rix
