/*
 * Reads and writes parameters in a list that is reached by calling a source function anew each
 * time, converting between the stored and the math form where asked. Calls for one parameter use a
 * bounds-checked pointer into the list, while reads of the whole list return copies. A write needs
 * the guard's consent, changes the owner's list in place and emits its signal last, so a listener
 * that reads back at once gets the new content.
 */
#include "data/fitting/fitting_parameters_accessor.h"

#include "foundation/logging/logger.h"
#include "log/log_categories.h"

namespace data::fitting {

namespace module = osr::foundation::data::module;
namespace math = osr::foundation::math;

FittingsParametersAccessor::FittingsParametersAccessor(Source source, std::string measurement_unit,
                                                       std::string concentration_unit)
    : source_(std::move(source)), measurement_unit_(std::move(measurement_unit)),
      concentration_unit_(std::move(concentration_unit))
{
}

void FittingsParametersAccessor::set_write_guard(WriteGuard guard)
{
    write_guard_ = std::move(guard);
}

bool FittingsParametersAccessor::writable() const
{
    return !write_guard_ || write_guard_();
}

module::v2::FittingParameter* FittingsParametersAccessor::at(std::size_t index) const
{
    auto const list = source_();
    if (!list || index >= list->get().size())
        return nullptr;
    // Points into the owner's vector, so it holds only until that list is resized or replaced; use
    // it at once and do not keep it.
    return &list->get()[index];
}

std::optional<std::reference_wrapper<FittingsParametersAccessor::Parameters>>
FittingsParametersAccessor::list_for_read() const
{
    auto list = source_();
    if (!list)
        osr::foundation::logging::detail::logger(log_c_app())
            ->error("Could not get fitting parameters because the source is null.");
    return list;
}

std::size_t FittingsParametersAccessor::count() const
{
    auto const list = source_();
    return list ? list->get().size() : 0;
}

std::optional<math::FittingParameter> FittingsParametersAccessor::parameter(std::size_t index) const
{
    auto const* stored = at(index);
    if (stored == nullptr)
        return std::nullopt;
    return stored->to_math();
}

bool FittingsParametersAccessor::set_parameter_value(std::size_t index, std::optional<double> value)
{
    auto* stored = at(index);
    // The guard is asked only when there is a parameter to write. It runs while the pointer is
    // held, so it must not resize or replace the list.
    if (stored == nullptr || !writable())
        return false;
    if (value)
        stored->value = module::v2::FittingParameter::DoubleValue{*value};
    else
        stored->value.reset();
    Q_EMIT parameter_changed(index);
    return true;
}

void FittingsParametersAccessor::set_parameter_bounds(std::size_t index, std::optional<double> lower,
                                                      std::optional<double> upper)
{
    auto* stored = at(index);
    if (stored == nullptr || !writable())
        return;
    // Both bounds are replaced together: to change only the lower one, pass the present upper one
    // along, since an empty value clears it.
    stored->lower_bound = lower;
    stored->upper_bound = upper;
    Q_EMIT parameter_changed(index);
}

std::vector<math::FittingParameter> FittingsParametersAccessor::parameters() const
{
    auto const list = list_for_read();
    // A missing list and an empty one look the same to the caller; only the log tells them apart.
    return list ? module::v2::to_math_parameters(list->get()) : std::vector<math::FittingParameter>{};
}

FittingsParametersAccessor::Parameters FittingsParametersAccessor::module_parameters() const
{
    auto const list = list_for_read();
    return list ? list->get() : Parameters{};
}

void FittingsParametersAccessor::set_parameters(std::vector<math::FittingParameter> const& parameters)
{
    set_module_parameters(module::v2::from_math_parameters(parameters));
}

void FittingsParametersAccessor::set_module_parameters(Parameters const& parameters)
{
    if (!writable())
        return;
    if (auto list = source_()) {
        // A caller may pass the source's own list after changing it in place. There is nothing to
        // copy then, and the signal below still makes the listeners read it again.
        if (&list->get() != &parameters)
            list->get() = parameters;
    } else {
        osr::foundation::logging::detail::logger(log_c_app())
            ->error("Could not set math fitting parameters because the source is null.");
    }
    Q_EMIT parameters_reset();
}

} // namespace data::fitting
