// Curve-fitting settings of a protocol over the values its concrete class stores.

#include "data/protocol/fitting_conversions.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "foundation/math/parameter_template.h"

#include <QPointer>

namespace data::protocol {

namespace {

using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;

// Both bounds present and 0.
bool pinned_to_zero(std::optional<osr::foundation::math::FittingParameter> const& parameter)
{
    return parameter && parameter->lower_bound == 0.0 && parameter->upper_bound == 0.0;
}

} // namespace

fitting::FittingsParametersAccessor* BaseProtocol::fitting_parameters() const
{
    return fitting_parameters_ptr().get();
}

std::shared_ptr<fitting::FittingsParametersAccessor> BaseProtocol::fitting_parameters_ptr() const
{
    if (d->fitting_parameters)
        return d->fitting_parameters;
    // The accessor may outlive the protocol in someone's hands; it then sees no list.
    auto* self = const_cast<BaseProtocol*>(this);
    auto source = [guard = QPointer<BaseProtocol>(self)]() -> std::optional<std::reference_wrapper<FittingParameters>> {
        if (guard.isNull())
            return std::nullopt;
        return guard->fitting_parameters_ref();
    };
    d->fitting_parameters = std::make_shared<fitting::FittingsParametersAccessor>(std::move(source), std::string{}, std::string{});
    d->fitting_parameters->set_write_guard([guard = QPointer<BaseProtocol>(self)] {
        return guard.isNull() || !guard->refuses_edit(RestrictionKey::EvaluationMethod);
    });
    auto const touch_and_store = [self] { self->d->touch_and_store(); };
    QObject::connect(d->fitting_parameters.get(), &fitting::FittingsParametersAccessor::parameter_changed, self, touch_and_store);
    QObject::connect(d->fitting_parameters.get(), &fitting::FittingsParametersAccessor::parameters_reset, self, touch_and_store);
    return d->fitting_parameters;
}

void BaseProtocol::set_fitting_algorithm(FittingAlgorithm algorithm)
{
    if (algorithm == fitting_algorithm() || refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    if (!set_fitting_algorithm_impl(algorithm))
        return;
    fitting_parameters()->set_parameters(osr::foundation::math::parameter_template(algorithm));
    Q_EMIT fitting_mode_changed(data::protocol::to_fitting_mode(fitting_algorithm()));
    Q_EMIT fitting_formula_source_changed(data::protocol::fitting_formula_source(fitting_algorithm()));
    Q_EMIT force_zero_intercept_changed(false);
    d->touch_and_store();
}

FittingMode BaseProtocol::q_fitting_mode() const
{
    return data::protocol::to_fitting_mode(fitting_algorithm());
}

void BaseProtocol::q_set_fitting_mode(FittingMode mode)
{
    set_fitting_algorithm(data::protocol::to_fitting_algorithm(mode));
}

QString BaseProtocol::q_fitting_formula_source() const
{
    return data::protocol::fitting_formula_source(fitting_algorithm());
}

void BaseProtocol::set_fitting_weight_mode(FittingWeightMode mode)
{
    if (mode == fitting_weight_mode() || refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    if (!set_fitting_weight_mode_impl(mode))
        return;
    Q_EMIT fitting_weight_mode_changed(q_fitting_weight_mode());
    d->touch_and_store();
}

WeightMode BaseProtocol::q_fitting_weight_mode() const
{
    return meta_standard_predefined() ? WeightMode::Unit : data::protocol::to_weight_mode(fitting_weight_mode());
}

void BaseProtocol::q_set_fitting_weight_mode(WeightMode mode)
{
    if (meta_standard_predefined())
        return;
    set_fitting_weight_mode(data::protocol::to_math_weight_mode(mode));
}

bool BaseProtocol::q_force_zero_intercept() const
{
    if (meta_standard_predefined())
        return false;
    auto const order = data::protocol::polynomial_order(fitting_algorithm());
    return order && pinned_to_zero(fitting_parameters()->parameter(*order));
}

void BaseProtocol::q_set_force_zero_intercept(bool enabled)
{
    if (meta_standard_predefined())
        return;
    auto const order = data::protocol::polynomial_order(fitting_algorithm());
    if (!order)
        return;
    auto const intercept = fitting_parameters()->parameter(*order);
    auto const bound = enabled ? std::optional(0.0) : std::nullopt;
    // The accessor stores and announces every write, also one that changes nothing.
    if (!intercept || (intercept->lower_bound == bound && intercept->upper_bound == bound)
        || refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    fitting_parameters()->set_parameter_bounds(*order, bound, bound);
    Q_EMIT force_zero_intercept_changed(enabled);
}

bool BaseProtocol::q_standard_predefined() const
{
    return meta_standard_predefined();
}

void BaseProtocol::clear_fitting_curve_options()
{
    auto const order = data::protocol::polynomial_order(fitting_algorithm());
    if (order && pinned_to_zero(fitting_parameters()->parameter(*order))) {
        fitting_parameters()->set_parameter_bounds(*order, std::nullopt, std::nullopt);
        Q_EMIT force_zero_intercept_changed(false);
    }
    if (set_fitting_weight_mode_impl(FittingWeightMode::Unit))
        Q_EMIT fitting_weight_mode_changed(q_fitting_weight_mode());
}

} // namespace data::protocol
