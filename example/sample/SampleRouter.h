#pragma once

#include "example/router/Router.h"

namespace demo {

// The demo's built-in router, which has something of everything that the commands can show.
Router sampleRouter();

}  // namespace demo
