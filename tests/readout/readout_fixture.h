#pragma once

// What the readout tests share: a simulated single-cuvette reader answering at once, a protocol
// with the steps a test asks for, and a way to let the reader and the state machine settle.

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "devices/absorbance_measurement_config.h"
#include "devices/simulation/pelquin_reader.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace readout::test {

using Steps = osr::foundation::data::module::v1::WorkflowSteps;

inline Steps::Step readout_step() { return Steps::Readout{.name = "Readout"}; }
inline Steps::Step timer_step(std::int64_t seconds) { return Steps::Timer{.name = "Timer", .wait_time_seconds = seconds}; }
inline Steps::Step custom_step(std::int64_t wait_seconds = -1)
{
    Steps::Custom custom{.name = "Custom"};
    if (wait_seconds >= 0) {
        custom.wait_time_enabled = true;
        custom.wait_time_seconds = wait_seconds;
    }
    return custom;
}

inline void set_steps(data::protocol::BaseProtocol& protocol, std::vector<Steps::Step> const& steps)
{
    while (!protocol.workflow_steps().empty())
        protocol.remove_workflow_step(0);
    for (std::size_t index = 0; index < steps.size(); ++index)
        protocol.add_workflow_step(index, steps[index]);
}

// Makes the protocol's standards those of `concentrations`, named by concentration and unit.
inline void set_standards(data::protocol::pelquin::PelquinProtocol& protocol, std::vector<float> const& concentrations,
                          std::string const& unit)
{
    while (!protocol.standards().empty())
        protocol.remove_last_standard();
    for (auto const concentration : concentrations)
        protocol.add_new_standard({.name = fmt::format("{} {}", concentration, unit),
                                   .short_name = fmt::format("ST_{}", concentration),
                                   .concentration = concentration});
}

// The value of the assay's meta-data row `name`, if it has one.
inline std::optional<std::string> meta_value(data::assay::BaseAssay const& assay, std::string const& name)
{
    for (auto const& [key, value] : assay.meta_data())
        if (key == name)
            return value;
    return std::nullopt;
}

// Lets every queued execution of the reader answer and the machine take every posted event.
// The reader is idle once it has had nothing to do for a few turns: an answer the machine takes
// may start the next execution.
inline void settle(osr::devices::simulation::SimulatedReader const& reader)
{
    int idle_turns = 0;
    for (int round = 0; round < 1000 && idle_turns < 10; ++round) {
        QCoreApplication::processEvents();
        idle_turns = reader.pending_executions() > 0 ? 0 : idle_turns + 1;
    }
}

struct PelquinBench {
    PelquinBench() { reader.set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)}); }

    // A protocol measuring at 405 nm, automatically unless told otherwise.
    static data::protocol::pelquin::PelquinProtocol protocol(bool automatic = true)
    {
        data::protocol::pelquin::PelquinProtocol protocol;
        protocol.set_wavelength(405);
        protocol.set_automatic_measurement(automatic);
        return protocol;
    }

    static std::shared_ptr<data::assay::pelquin::PelquinAssay> assay_of(data::protocol::pelquin::PelquinProtocol const& protocol)
    {
        return std::make_shared<data::assay::pelquin::PelquinAssay>(protocol);
    }

    // A cuvette goes in, is measured and comes out.
    void cuvette()
    {
        reader.insert();
        settle(reader);
        reader.remove();
        settle(reader);
    }

    osr::devices::simulation::PelquinReader reader{1};
};

} // namespace readout::test
