#pragma once

#include "example/router/Router.h"

namespace demo {

// Adds routes of both families over every kind of tunnel, over an SR-TE policy and with
// class-based-forwarding overrides to the default VRF.
void addSampleTunnels(Router& router);

}  // namespace demo
