/*
 * Builds the alternating list of readouts and timers for a direct analysis, beginning and ending
 * with a readout.
 */
#include "data/protocol/pelquin/direct_workflow_steps.h"

#include <QString>

#include <fmt/format.h>

#include <string>

namespace data::protocol::pelquin {

namespace {

using Steps = osr::foundation::data::module::v1::WorkflowSteps;

// qtTrId answers the id itself when no translation is loaded.
std::string translated(char const* id)
{
    return qtTrId(id).toStdString();
}

} // namespace

std::vector<Steps::Step> direct_workflow_steps(std::size_t readout_count, std::chrono::seconds wait)
{
    auto const readout = translated("workflow-readout-step");
    auto const timer = translated("workflow-timer-step");
    std::vector<Steps::Step> steps;
    steps.emplace_back(Steps::Readout{.name = fmt::format("{}{}", readout, readout_count >= 2 ? " #1" : "")});
    // Each round adds a timer and the readout after it. Three readouts give readout #1, timer #1,
    // readout #2, timer #2, readout #3; with two, the single timer has no number.
    for (std::size_t i = 1; i < readout_count; ++i) {
        steps.emplace_back(Steps::Timer{
            .name = fmt::format("{}{}", timer, readout_count == 2 ? std::string() : fmt::format(" #{}", i)),
            .wait_time_seconds = wait.count(),
            .wait_time_unit = Steps::TimeUnit::Minutes,
        });
        steps.emplace_back(Steps::Readout{.name = fmt::format("{} #{}", readout, i + 1)});
    }
    return steps;
}

} // namespace data::protocol::pelquin
