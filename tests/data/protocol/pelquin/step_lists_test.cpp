// The generated step lists of a Pelquin protocol: the readouts of a direct analysis with their
// timers, and the single readout of a regression and of a kinetic measurement.

#include "data/protocol/pelquin/direct_workflow_steps.h"
#include "data/protocol/pelquin/single_readout_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
using Steps = osr::foundation::data::module::v1::WorkflowSteps;

// A step as the tests compare it: "R <name>" for a readout, "T <name> <seconds>s <unit>" for a timer.
std::string describe(Steps::Step const& step)
{
    if (auto const* readout = std::get_if<Steps::Readout>(&step.as_variant()))
        return "R " + readout->name + (readout->description.empty() ? "" : " +description");
    if (auto const* timer = std::get_if<Steps::Timer>(&step.as_variant()))
        return "T " + timer->name + " " + std::to_string(timer->wait_time_seconds) + "s unit "
               + std::to_string(static_cast<int>(timer->wait_time_unit));
    return "custom";
}

std::vector<std::string> describe(std::vector<Steps::Step> const& steps)
{
    std::vector<std::string> result;
    for (auto const& step : steps)
        result.push_back(describe(step));
    return result;
}

} // namespace

TEST(PelquinStepLists, DirectReadoutsAreNumberedAndSeparatedByTimersShownInMinutes)
{
    struct Case {
        std::size_t readouts;
        std::vector<std::string> steps;
    };
    for (auto const& [readouts, steps] : {
             Case{0, {"R workflow-readout-step"}},
             Case{1, {"R workflow-readout-step"}},
             Case{2,
                  {"R workflow-readout-step #1", "T workflow-timer-step 300s unit 1", "R workflow-readout-step #2"}},
             Case{3,
                  {"R workflow-readout-step #1", "T workflow-timer-step #1 300s unit 1", "R workflow-readout-step #2",
                   "T workflow-timer-step #2 300s unit 1", "R workflow-readout-step #3"}},
         }) {
        EXPECT_EQ(describe(pelquin::direct_workflow_steps(readouts, std::chrono::seconds(300))), steps) << readouts;
    }
    EXPECT_EQ(describe(pelquin::direct_workflow_steps(2, std::chrono::seconds(45)))[1],
              "T workflow-timer-step 45s unit 1");
}

TEST(PelquinStepLists, RegressionAndKineticTakeOneReadout)
{
    EXPECT_EQ(describe(pelquin::regression_workflow_steps()), std::vector<std::string>{"R workflow-readout-step"});
    EXPECT_EQ(describe(pelquin::kinetic_workflow_steps()),
              std::vector<std::string>{"R workflow-kinetic-readout-step"});
}
