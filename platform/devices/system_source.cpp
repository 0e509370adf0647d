/*
 * Hands out the process's source of simulated readers, built from a reader list and a scenario
 * that environment variables can set. Callers share one source while any of them holds it. After
 * the last lets go, the next call reads the environment again and builds a new one.
 */
#include "devices/device_source.h"

#include "devices/devices.h"
#include "devices/simulation/bench.h"
#include "foundation/logging/logger.h"

namespace osr::devices {

namespace {

QString const default_readers = QStringLiteral("pelquin,miravex");

simulation::Scenario scenario_from_environment()
{
    auto const path = qEnvironmentVariable("KIVO_SIMULATED_SCENARIO");
    if (path.isEmpty())
        return {};
    auto scenario = simulation::Scenario::from_json_file(path);
    if (scenario)
        return *scenario;
    foundation::logging::detail::logger(log_c_devices())->error("Ignoring the simulated scenario: {}", scenario.error().toStdString());
    return {};
}

} // namespace

std::shared_ptr<DeviceSource> system_source()
{
    static std::weak_ptr<DeviceSource> shared;
    if (auto source = shared.lock())
        return source;
    // A variable that is set but empty counts as a choice: the empty list is passed on, not the
    // default readers.
    auto const list = qEnvironmentVariableIsSet("KIVO_SIMULATED_READERS") ? qEnvironmentVariable("KIVO_SIMULATED_READERS")
                                                                          : default_readers;
    foundation::logging::detail::logger(log_c_devices())->info("Simulated readers: {}", list.toStdString());
    std::shared_ptr<DeviceSource> source = simulation::bench_from_list(list, scenario_from_environment());
    shared = source;
    return source;
}

} // namespace osr::devices
