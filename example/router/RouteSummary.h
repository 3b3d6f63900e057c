#pragma once

#include <string_view>

#include "example/router/Router.h"

namespace demo {

// Constructs the family's route summary by name, with nothing loaded yet.
template <class Family>
Fenwa::Value makeRouteSummary(const Router& router, std::string_view vrfName = "default");

// The same, with the VRF's FIB, attached and route-cache routes loaded.
template <class Family>
Fenwa::Value loadRouteSummary(const Router& router, std::string_view vrfName = "default");

}  // namespace demo
