#pragma once

// A bench of simulated readers that answer at once, so that a test settles on events instead of
// waiting for measurement times.

#include "devices/devices.h"
#include "devices/simulation/bench.h"

#include <chrono>
#include <memory>

namespace kivo::test {

inline std::shared_ptr<osr::devices::simulation::Bench> instant_bench()
{
    osr::devices::init();
    auto bench = std::make_shared<osr::devices::simulation::Bench>();
    bench->set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    return bench;
}

} // namespace kivo::test
