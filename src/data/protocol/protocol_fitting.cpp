/*
 * Carries the edits of a protocol's fitting settings and tells the views about them. A setter
 * first returns on an unchanged value or a refused edit, then changes the data through the owner's
 * impl methods or the parameters accessor, and last emits the owner's signals. The accessor is
 * made on first use and shared afterwards; its change signals lead to storage, so an edit of the
 * bounds needs no storing of its own. While the standard is predefined, weights and zero intercept
 * are shown as Unit and false whatever is stored.
 */
#include "data/protocol/detail/protocol_fitting.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/fitting_conversions.h"
#include "foundation/math/parameter_template.h"

#include <QPointer>

namespace data::protocol::detail {

namespace {

using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;

// Both bounds present and 0.
bool pinned_to_zero(std::optional<osr::foundation::math::FittingParameter> const& parameter)
{
    // A missing bound compares unequal to 0.0, so a parameter bounded on one side alone is not
    // pinned.
    return parameter && parameter->lower_bound == 0.0 && parameter->upper_bound == 0.0;
}

} // namespace

ProtocolFitting::ProtocolFitting(BaseProtocol& owner) : owner_(owner) {}

std::shared_ptr<fitting::FittingsParametersAccessor> const& ProtocolFitting::parameters() const
{
    if (parameters_)
        return parameters_;
    // The accessor may outlive the protocol in someone's hands; it then sees no list.
    auto* self = &owner_;
    // The list is looked up through the protocol at each call instead of being captured, because
    // the regression that holds it can be dropped or replaced while the accessor stays in use.
    auto source = [guard = QPointer<BaseProtocol>(self)]()
        -> std::optional<std::reference_wrapper<BaseProtocol::FittingParameters>> {
        if (guard.isNull())
            return std::nullopt;
        return guard->fitting_parameters_ref();
    };
    parameters_ = std::make_shared<fitting::FittingsParametersAccessor>(std::move(source), std::string{}, std::string{});
    parameters_->set_write_guard([guard = QPointer<BaseProtocol>(self)] {
        // With the protocol gone there is no restriction left to ask about, and the source above
        // yields no list to write to.
        return guard.isNull() || !guard->refuses_edit(RestrictionKey::EvaluationMethod);
    });
    auto const store = [self] { touch_and_store(*self); };
    // The protocol is the context object of both connections, so Qt cuts them when it is destroyed
    // and the plain pointer in the lambda is not used afterwards.
    QObject::connect(parameters_.get(), &fitting::FittingsParametersAccessor::parameter_changed, self, store);
    QObject::connect(parameters_.get(), &fitting::FittingsParametersAccessor::parameters_reset, self, store);
    return parameters_;
}

void ProtocolFitting::set_algorithm(FittingAlgorithm algorithm)
{
    if (algorithm == owner_.fitting_algorithm() || owner_.refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    if (!owner_.set_fitting_algorithm_impl(algorithm))
        return;
    // A plate protocol's impl has already put this template into its settings, but without a
    // signal; writing it through the accessor is what announces the new list.
    parameters()->set_parameters(osr::foundation::math::parameter_template(algorithm));
    Q_EMIT owner_.fitting_mode_changed(mode());
    Q_EMIT owner_.fitting_formula_source_changed(formula_source());
    Q_EMIT owner_.force_zero_intercept_changed(false);
    touch_and_store(owner_);
}

FittingMode ProtocolFitting::mode() const
{
    return to_fitting_mode(owner_.fitting_algorithm());
}

QString ProtocolFitting::formula_source() const
{
    return fitting_formula_source(owner_.fitting_algorithm());
}

void ProtocolFitting::set_weight_mode(FittingWeightMode mode)
{
    if (mode == owner_.fitting_weight_mode() || owner_.refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    if (!owner_.set_fitting_weight_mode_impl(mode))
        return;
    Q_EMIT owner_.fitting_weight_mode_changed(shown_weight_mode());
    touch_and_store(owner_);
}

WeightMode ProtocolFitting::shown_weight_mode() const
{
    return owner_.meta_standard_predefined() ? WeightMode::Unit : to_weight_mode(owner_.fitting_weight_mode());
}

void ProtocolFitting::set_shown_weight_mode(WeightMode mode)
{
    if (owner_.meta_standard_predefined())
        return;
    // Dropping writes while the standard is predefined keeps the Unit shown then from overwriting
    // the stored mode.
    set_weight_mode(to_math_weight_mode(mode));
}

bool ProtocolFitting::force_zero_intercept() const
{
    if (owner_.meta_standard_predefined())
        return false;
    auto const order = polynomial_order(owner_.fitting_algorithm());
    // The constant term sits at the index equal to the polynomial's order: a straight line of
    // order 1 has its slope at 0 and its intercept at 1. An algorithm without an order has no
    // intercept to pin and answers false.
    return order && pinned_to_zero(parameters()->parameter(*order));
}

void ProtocolFitting::set_force_zero_intercept(bool enabled)
{
    if (owner_.meta_standard_predefined())
        return;
    auto const order = polynomial_order(owner_.fitting_algorithm());
    if (!order)
        return;
    auto const intercept = parameters()->parameter(*order);
    // Switching off means no bounds at all: from 0 and 0 both are removed, and so are bounds such
    // as 0 and 5 that did not pin the intercept.
    auto const bound = enabled ? std::optional(0.0) : std::nullopt;
    // The accessor stores and announces every write, also one that changes nothing.
    if (!intercept || (intercept->lower_bound == bound && intercept->upper_bound == bound)
        || owner_.refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    parameters()->set_parameter_bounds(*order, bound, bound);
    Q_EMIT owner_.force_zero_intercept_changed(enabled);
}

void ProtocolFitting::clear_curve_options()
{
    auto const order = polynomial_order(owner_.fitting_algorithm());
    // The bounds are tested directly because force_zero_intercept() answers false once the
    // standard is predefined, which would leave a pinned intercept in place.
    if (order && pinned_to_zero(parameters()->parameter(*order))) {
        parameters()->set_parameter_bounds(*order, std::nullopt, std::nullopt);
        Q_EMIT owner_.force_zero_intercept_changed(false);
    }
    // The weight change is announced but not stored here; storing it is left to the caller.
    if (owner_.set_fitting_weight_mode_impl(FittingWeightMode::Unit))
        Q_EMIT owner_.fitting_weight_mode_changed(shown_weight_mode());
}

void ProtocolFitting::move_to_thread(QThread* thread)
{
    // The accessor is held by a shared pointer and not as the protocol's child, so it does not
    // follow the protocol to another thread by itself. Before its first use there is nothing to
    // move.
    if (parameters_)
        parameters_->moveToThread(thread);
}

} // namespace data::protocol::detail
