// Workflow steps of a protocol: the readout, timer and custom steps a readout runs.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

#include <algorithm>
#include <optional>

namespace data::protocol {

namespace {

using Steps = std::vector<BaseProtocol::Step>;
using Custom = osr::foundation::data::module::v1::WorkflowSteps::Custom;
using WaitUnit = osr::foundation::data::module::v1::WorkflowSteps::TimeUnit;

bool is_custom(BaseProtocol::Step const& step)
{
    return std::holds_alternative<Custom>(step.as_variant());
}

// The step that fills a gap: a default custom step whose picture has an id of its own.
BaseProtocol::Step gap_step()
{
    Custom step;
    step.picture.id = osr::foundation::data::common::detail::new_document_id();
    return step;
}

// The wait-time unit of a timer or custom step.
std::optional<WaitUnit> wait_unit(BaseProtocol::Step const& step)
{
    return std::visit(
        [](auto const& alternative) -> std::optional<WaitUnit> {
            if constexpr (requires { alternative.wait_time_unit; })
                return alternative.wait_time_unit;
            else
                return std::nullopt;
        },
        step.as_variant());
}

// A timer or custom step must wait in a unit the readout knows.
bool has_valid_unit(BaseProtocol::Step const& step)
{
    auto const unit = wait_unit(step);
    return !unit || *unit == WaitUnit::Seconds || *unit == WaitUnit::Minutes || *unit == WaitUnit::Hours;
}

// `stored` is the step the new one replaces: a damaged unit it already holds may stay while the
// step is repaired otherwise (renamed, described), so that it need not be deleted.
bool refuse_invalid(BaseProtocol const& protocol, BaseProtocol::Step const& step,
                    BaseProtocol::Step const* stored = nullptr)
{
    if (has_valid_unit(step))
        return false;
    if (stored != nullptr && stored->index() == step.index() && wait_unit(*stored) == wait_unit(step))
        return false;
    detail::app_log()->error("Invalid wait-time unit in a workflow step of protocol {}.", protocol);
    return true;
}

} // namespace

std::vector<BaseProtocol::Step> const& BaseProtocol::workflow_steps() const
{
    static Steps const none;
    auto const* module = d->workflow_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing workflow module.");
        return none;
    }
    return module->steps;
}

std::string const& BaseProtocol::workflow_steps_urn() const
{
    return d->workflow_steps_urn;
}

bool BaseProtocol::add_workflow_step(std::size_t index, Step const& step)
{
    if (refuses_edit(RestrictionKey::CustomWorkflow) || refuse_invalid(*this, step))
        return false;
    auto& steps = d->ensure_workflow_module().steps;
    detail::place_at(steps, index, step, gap_step());
    detail::app_log()->debug("Adding workflow step to protocol {}.", *this);
    Q_EMIT workflow_step_added(index);
    d->touch_and_store();
    return true;
}

void BaseProtocol::remove_workflow_step(std::size_t index)
{
    if (refuses_edit(RestrictionKey::CustomWorkflow))
        return;
    auto* module = d->workflow_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing workflow module.");
        return;
    }
    if (index >= module->steps.size()) {
        detail::app_log()->error("Index for removal is out of range. Nothing removed!");
        return;
    }
    module->steps.erase(module->steps.begin() + static_cast<std::ptrdiff_t>(index));
    Q_EMIT workflow_step_removed(index);
    d->touch_and_store();
}

bool BaseProtocol::update_workflow_step(std::size_t index, Step const& step)
{
    if (refuses_edit(RestrictionKey::CustomWorkflow))
        return false;
    auto* module = d->workflow_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing workflow module.");
        return false;
    }
    if (index >= module->steps.size()) {
        detail::app_log()->error("Index for update is out of range. Nothing updated!");
        return false;
    }
    if (refuse_invalid(*this, step, &module->steps[index]))
        return false;
    module->steps[index] = step;
    Q_EMIT workflow_step_changed(index);
    d->touch_and_store();
    return true;
}

bool BaseProtocol::move_workflow_steps(std::size_t start, std::size_t count, std::size_t end)
{
    if (refuses_edit(RestrictionKey::CustomWorkflow))
        return false;
    auto* module = d->workflow_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing workflow module.");
        return false;
    }
    auto& steps = module->steps;
    auto const n = steps.size();
    // The block must end before the last step; a forward move may not end inside the block.
    if (start >= n || end >= n || count < 1 || count >= n - start)
        return false;
    if (start < end && end < start + count)
        return false;
    auto const at = [&steps](std::size_t index) { return steps.begin() + static_cast<std::ptrdiff_t>(index); };
    if (start < end)
        std::rotate(at(start), at(start + count), at(end));
    else if (end < start)
        std::rotate(at(end), at(start), at(start + count));
    Q_EMIT workflow_steps_moved(start, count, end);
    d->touch_and_store();
    return true;
}

void BaseProtocol::set_base_workflow_steps(std::vector<Step> steps)
{
    auto& existing = d->ensure_workflow_module().steps;

    std::size_t next = 0; // the first new step not matched by an existing one
    std::vector<std::size_t> removed;
    for (std::size_t index = 0; index < existing.size(); ++index) {
        if (is_custom(existing[index]))
            continue;
        if (next < steps.size() && existing[index].index() == steps[next].index())
            ++next;
        else
            removed.push_back(index);
    }
    std::ranges::reverse(removed);
    for (auto const index : removed)
        existing.erase(existing.begin() + static_cast<std::ptrdiff_t>(index));

    std::vector<std::size_t> added;
    for (; next < steps.size(); ++next) {
        added.push_back(existing.size());
        existing.push_back(std::move(steps[next]));
    }

    for (auto const index : removed)
        Q_EMIT workflow_step_removed(index);
    for (auto const index : added)
        Q_EMIT workflow_step_added(index);
    if (!removed.empty() || !added.empty())
        d->touch_and_store();
}

} // namespace data::protocol
