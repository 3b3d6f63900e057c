/*
 * Registers the description of IpRouteCliPluginHelper as the module RixIpRouteCliHelper when
 * static objects are initialized.
 */
#include "CliSupport/staticroute/IpRouteCliPluginHelper.h"
#include "platform/registry/Registry.h"

namespace Rix {
namespace {

const Fenwa::ModuleRegistration registration("RixIpRouteCliHelper",
                                             {&IpRouteCliPluginHelper::describe()});

}  // namespace
}  // namespace Rix
