// Curve-fitting settings of a protocol over the values its concrete class stores.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/fitting_conversions.h"

namespace data::protocol {

fitting::FittingsParametersAccessor* BaseProtocol::fitting_parameters() const
{
    // The raw pointer carries no ownership; a caller that must keep the accessor alive takes
    // fitting_parameters_ptr() instead.
    return d->fitting.parameters().get();
}

std::shared_ptr<fitting::FittingsParametersAccessor> BaseProtocol::fitting_parameters_ptr() const
{
    return d->fitting.parameters();
}

void BaseProtocol::set_fitting_algorithm(osr::foundation::math::FittingAlgorithm algorithm)
{
    d->fitting.set_algorithm(algorithm);
}

FittingMode BaseProtocol::q_fitting_mode() const
{
    return d->fitting.mode();
}

void BaseProtocol::q_set_fitting_mode(FittingMode mode)
{
    // Converts and then takes the same path as set_fitting_algorithm, so both setters keep the
    // same rules and signals.
    set_fitting_algorithm(to_fitting_algorithm(mode));
}

QString BaseProtocol::q_fitting_formula_source() const
{
    return d->fitting.formula_source();
}

void BaseProtocol::set_fitting_weight_mode(osr::foundation::math::FittingWeightMode mode)
{
    d->fitting.set_weight_mode(mode);
}

WeightMode BaseProtocol::q_fitting_weight_mode() const
{
    return d->fitting.shown_weight_mode();
}

void BaseProtocol::q_set_fitting_weight_mode(WeightMode mode)
{
    // The shown mode can differ from the stored one, as it reads Unit while the standard curve is
    // predefined. It therefore has its own pair of functions in the helper instead of a plain
    // conversion around set_fitting_weight_mode.
    d->fitting.set_shown_weight_mode(mode);
}

bool BaseProtocol::q_force_zero_intercept() const
{
    return d->fitting.force_zero_intercept();
}

void BaseProtocol::q_set_force_zero_intercept(bool enabled)
{
    d->fitting.set_force_zero_intercept(enabled);
}

bool BaseProtocol::q_standard_predefined() const
{
    // Nothing is kept here: the virtual call lets the concrete class decide.
    return meta_standard_predefined();
}

void BaseProtocol::clear_fitting_curve_options()
{
    d->fitting.clear_curve_options();
}

} // namespace data::protocol
