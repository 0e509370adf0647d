#include "data/protocol/detail/protocol_steps.h"
#include "data/protocol/step_wait_unit.h"
#include "data/protocol/workflow_step_limits.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

#include <algorithm>
#include <optional>

namespace data::protocol {

std::optional<osr::foundation::data::module::v1::WorkflowSteps::TimeUnit> wait_unit(BaseProtocol::Step const& step)
{
    return std::visit(
        [](auto const& alternative) -> std::optional<osr::foundation::data::module::v1::WorkflowSteps::TimeUnit> {
            if constexpr (requires { alternative.wait_time_unit; })
                return alternative.wait_time_unit;
            else
                return std::nullopt;
        },
        step.as_variant());
}

} // namespace data::protocol

namespace data::protocol::detail {

namespace {

using Step = ProtocolSteps::Step;
using Custom = ProtocolSteps::Module::Custom;
using WaitUnit = ProtocolSteps::Module::TimeUnit;

// The step that fills a gap: a default custom step whose picture has an id of its own.
Step gap_step()
{
    Custom step;
    step.picture.id = osr::foundation::data::common::detail::new_document_id();
    return step;
}

// A timer or custom step must wait in a unit the readout knows.
bool has_valid_unit(Step const& step)
{
    auto const unit = wait_unit(step);
    return !unit || *unit == WaitUnit::Seconds || *unit == WaitUnit::Minutes || *unit == WaitUnit::Hours;
}

// `stored` is the step the new one replaces: a damaged unit it already holds may stay while the
// step is repaired otherwise (renamed, described), so that it need not be deleted.
bool refuse_invalid(BaseProtocol const& protocol, Step const& step, Step const* stored = nullptr)
{
    if (has_valid_unit(step))
        return false;
    if (stored != nullptr && stored->index() == step.index() && wait_unit(*stored) == wait_unit(step))
        return false;
    app_log()->error("Invalid wait-time unit in a workflow step of protocol {}.", protocol);
    return true;
}

// Adding `step` at `index` (after the gap before it, filled with custom steps) would leave more
// steps, or more custom steps, than a protocol may hold. Also an index far beyond any list.
bool refuse_oversized(BaseProtocol const& protocol, std::vector<Step> const& steps, std::size_t index, Step const& step)
{
    auto const end = std::max(steps.size(), index);
    if (end < max_workflow_steps) {
        auto const gap = index > steps.size() ? index - steps.size() : 0;
        if (custom_step_count(steps) + gap + (is_custom_step(step) ? 1 : 0) <= max_custom_workflow_steps)
            return false;
    }
    app_log()->error("Refusing a workflow step at {} of protocol {}: a protocol holds at most {} steps, {} of them custom.",
                     index, protocol, max_workflow_steps, max_custom_workflow_steps);
    return true;
}

} // namespace

ProtocolSteps::ProtocolSteps(BaseProtocol& owner, std::string urn) : owner_(owner), urn_(std::move(urn)) {}

ProtocolSteps::Module* ProtocolSteps::module() const
{
    return find_module(owner_.common_data().workflow_steps, urn_);
}

ProtocolSteps::Module& ProtocolSteps::ensure_module()
{
    if (auto* found = module())
        return *found;
    auto& added = append_module(owner_.common_data().workflow_steps, owner_.default_workflow_steps_module(), urn_);
    app_log()->debug("Adding initial workflowsteps to protocol {}", owner_);
    return added;
}

std::vector<Step> const& ProtocolSteps::steps() const
{
    static std::vector<Step> const none;
    auto const* found = module();
    if (found == nullptr) {
        app_log()->error("Missing workflow module.");
        return none;
    }
    return found->steps;
}

bool ProtocolSteps::add(std::size_t index, Step const& step)
{
    if (owner_.refuses_edit(RestrictionKey::CustomWorkflow) || refuse_invalid(owner_, step))
        return false;
    auto& steps = ensure_module().steps;
    if (refuse_oversized(owner_, steps, index, step))
        return false;
    // Each step of the gap is added as well, in order, so that a list following the signals stays in step.
    auto const first = std::min(index, steps.size());
    place_at(steps, index, step, gap_step());
    app_log()->debug("Adding workflow step to protocol {}.", owner_);
    for (auto added = first; added <= index; ++added)
        Q_EMIT owner_.workflow_step_added(added);
    touch_and_store(owner_);
    return true;
}

// The module an edit may change, or null (logged when missing) when the protocol refuses the edit.
ProtocolSteps::Module* ProtocolSteps::editable_module() const
{
    if (owner_.refuses_edit(RestrictionKey::CustomWorkflow))
        return nullptr;
    auto* found = module();
    if (found == nullptr)
        app_log()->error("Missing workflow module.");
    return found;
}

void ProtocolSteps::remove(std::size_t index)
{
    auto* found = editable_module();
    if (found == nullptr)
        return;
    if (index >= found->steps.size()) {
        app_log()->error("Index for removal is out of range. Nothing removed!");
        return;
    }
    found->steps.erase(found->steps.begin() + static_cast<std::ptrdiff_t>(index));
    Q_EMIT owner_.workflow_step_removed(index);
    touch_and_store(owner_);
}

bool ProtocolSteps::update(std::size_t index, Step const& step)
{
    auto* found = editable_module();
    if (found == nullptr)
        return false;
    if (index >= found->steps.size()) {
        app_log()->error("Index for update is out of range. Nothing updated!");
        return false;
    }
    if (refuse_invalid(owner_, step, &found->steps[index]))
        return false;
    found->steps[index] = step;
    Q_EMIT owner_.workflow_step_changed(index);
    touch_and_store(owner_);
    return true;
}

bool ProtocolSteps::move(std::size_t start, std::size_t count, std::size_t end)
{
    auto* found = editable_module();
    if (found == nullptr)
        return false;
    auto& steps = found->steps;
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
    Q_EMIT owner_.workflow_steps_moved(start, count, end);
    touch_and_store(owner_);
    return true;
}

void ProtocolSteps::set_base(std::vector<Step> steps)
{
    auto& existing = ensure_module().steps;

    std::size_t next = 0; // the first new step not matched by an existing one
    std::vector<std::size_t> removed;
    for (std::size_t index = 0; index < existing.size(); ++index) {
        if (is_custom_step(existing[index]))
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
        Q_EMIT owner_.workflow_step_removed(index);
    for (auto const index : added)
        Q_EMIT owner_.workflow_step_added(index);
    if (!removed.empty() || !added.empty())
        touch_and_store(owner_);
}

bool ProtocolSteps::has_custom_step() const
{
    return std::ranges::any_of(owner_.workflow_steps(), is_custom_step);
}

void ProtocolSteps::remove_custom_steps()
{
    for (auto index = owner_.workflow_steps().size(); index-- > 0;)
        if (is_custom_step(owner_.workflow_steps()[index]))
            owner_.remove_workflow_step(index);
}

} // namespace data::protocol::detail
