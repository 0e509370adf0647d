#pragma once

#include <string>

namespace osr::foundation {

// The version text of our foundation layer, as the diagnostics and start-up log report it.
std::string version();

} // namespace osr::foundation
