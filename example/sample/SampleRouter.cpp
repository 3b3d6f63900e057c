/*
 * Builds one router by passing it through a fixed sequence of helpers, interfaces and the blue VRF
 * first because later steps refer to them by name.
 */
#include "example/sample/SampleRouter.h"

#include "example/sample/SampleNexthopGroups.h"
#include "example/sample/SampleRoutes.h"
#include "example/sample/SampleStaticRoutes.h"
#include "example/sample/SampleTunnels.h"

namespace demo {
namespace {

void addInterfaces(Router& router) {
  router.addVrf("blue");
  router.interface("Ethernet1", {"10.0.1.1/24", "2001:db8:1::1/64"});
  router.interface("Ethernet2", {"10.0.2.1/24", "2001:db8:2::1/64"});
  router.interface("Ethernet3", {"10.0.3.1/24", "2001:db8:3::1/64"});
  router.interface("Ethernet4", {"10.0.4.1/24", "2001:db8:4::1/64"}, "blue");
  router.interface("Loopback0", {"192.0.2.1/32", "2001:db8::1/128"});
  router.describeInterface("Ethernet1", "to spine1");
  router.describeInterface("Ethernet2", "to spine2");
}

}  // namespace

Router sampleRouter() {
  Router router;
  addInterfaces(router);
  addSampleRoutes(router);
  addSampleTunnels(router);
  // The sample routes already refer to group 1 by number before this call adds it.
  addSampleNexthopGroups(router);
  addStaticConfiguration(router);
  return router;
}

}  // namespace demo
