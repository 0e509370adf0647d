#pragma once

#include <chrono>

namespace osr::devices::simulation {

// How long one execution of a simulated reader takes: drawn per execution from [shortest,
// longest], and a measurement `per_well` longer for each well it reads. {0, 0} answers at the
// next turn of the event loop, which tests use.
struct Timing {
    std::chrono::milliseconds shortest{100};
    std::chrono::milliseconds longest{300};
    std::chrono::milliseconds per_well{0};
};

} // namespace osr::devices::simulation
