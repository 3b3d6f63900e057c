#pragma once

#include "example/router/Router.h"

namespace demo {

// Configures static routes of every form, through the library, and a route distinguisher.
void addStaticConfiguration(Router& router);

}  // namespace demo
