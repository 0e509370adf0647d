#pragma once

// How many workflow steps a protocol may hold. The longest workflow a protocol makes from its own
// settings is that of a direct Pelquin protocol at its most readouts: 1,000 readout steps with the
// 999 timer steps between them. Beside those, a protocol holds at most 2,000 custom steps, the
// user's own: a guide of that many manual steps is far beyond any assay, and 4,000 steps in all
// keep the stored protocol near a megabyte of text without pictures, so that storing it after
// each edit stays quick. A protocol made here therefore never holds more than 4,000 steps, and a
// file that holds more in one workflow is refused, as it could not have been made here.

#include "foundation/data/module/v1/workflow_steps.h"

#include <algorithm>
#include <cstddef>
#include <variant>
#include <vector>

namespace data::protocol {

inline constexpr std::size_t max_custom_workflow_steps = 2000;
inline constexpr std::size_t max_workflow_steps = 4000;

[[nodiscard]] inline bool is_custom_step(osr::foundation::data::module::v1::WorkflowSteps::Step const& step)
{
    return std::holds_alternative<osr::foundation::data::module::v1::WorkflowSteps::Custom>(step.as_variant());
}

[[nodiscard]] inline std::size_t custom_step_count(std::vector<osr::foundation::data::module::v1::WorkflowSteps::Step> const& steps)
{
    return static_cast<std::size_t>(std::ranges::count_if(steps, is_custom_step));
}

// Whether one of the workflows holds more steps, or more custom steps, than a protocol may.
[[nodiscard]] inline bool exceeds_workflow_step_limits(std::vector<osr::foundation::data::module::v1::WorkflowSteps> const& workflows)
{
    return std::ranges::any_of(workflows, [](auto const& workflow) {
        return workflow.steps.size() > max_workflow_steps || custom_step_count(workflow.steps) > max_custom_workflow_steps;
    });
}

} // namespace data::protocol
