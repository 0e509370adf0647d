// The result controller's fitting editor. While the popup is open the user's choices live in a
// working copy (the overlay); closing it writes them into the current assay's evaluation
// overrides and asks for a re-evaluation.

#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/fitting_conversions.h"
#include "controllers/result/detail/result_controller_p.h"
#include "controllers/result/result_controller.h"

#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/math/parameter_template.h"

#include <cmath>
#include <variant>

namespace controllers::result {

namespace detail {

namespace {

using data::assay::BaseAssay;
using StoredParameter = osr::foundation::data::module::v2::FittingParameter;

// At least one parameter holds a finite number: the list can make a curve.
bool has_finite_value(ResultControllerPrivate::Parameters const& parameters)
{
    auto const math = osr::foundation::data::module::v2::to_math_parameters(parameters);
    return std::ranges::any_of(math, [](auto const& parameter) {
        auto const* number = parameter.value ? std::get_if<double>(&*parameter.value) : nullptr;
        return number != nullptr && std::isfinite(*number);
    });
}

// The fitted list of an assay's own accessor.
ResultControllerPrivate::Parameters fitted_parameters(BaseAssay const& assay)
{
    auto const* accessor = assay.fitting_parameters();
    return accessor == nullptr ? ResultControllerPrivate::Parameters{} : accessor->module_parameters();
}

} // namespace

void ResultControllerPrivate::drop_overlay_model()
{
    overlay_fitting_parameter_proxy.setSourceModel(nullptr);
    overlay_fitting_parameter_model.reset();
    overlay_accessor.reset();
    overlay_parameters.clear();
}

void ResultControllerPrivate::clear_overlay_choices()
{
    overlay_algorithm.reset();
    overlay_weight_mode.reset();
    overlay_force_zero_intercept.reset();
}

void ResultControllerPrivate::reset_overlay()
{
    drop_overlay_model();
    clear_overlay_choices();
    overlay_changed = false;
    overlay_loaded_from_assay = false;
}

// Only a predefined curve has parameters the user types; the table lives while such a list is
// installed.
void ResultControllerPrivate::ensure_overlay_fitting_model(Parameters parameters)
{
    if (!current_assay || !current_assay->uses_predefined_curve()) {
        drop_overlay_model();
        return;
    }
    overlay_updating = true;
    if (overlay_accessor) {
        overlay_accessor->set_module_parameters(parameters);
    } else {
        overlay_parameters = std::move(parameters);
        auto const protocol = current_assay->protocol_base();
        overlay_accessor = std::make_shared<data::fitting::FittingsParametersAccessor>(
            [this] { return std::optional<std::reference_wrapper<Parameters>>(overlay_parameters); },
            protocol ? protocol->measurement_unit() : std::string(), protocol ? protocol->evaluation_unit() : std::string());
        auto const user_edit = [this] {
            if (overlay_updating)
                return;
            overlay_changed = true;
            overlay_loaded_from_assay = false;
        };
        QObject::connect(overlay_accessor.get(), &data::fitting::FittingsParametersAccessor::parameter_changed, q, user_edit);
        QObject::connect(overlay_accessor.get(), &data::fitting::FittingsParametersAccessor::parameters_reset, q, user_edit);
        overlay_fitting_parameter_proxy.setSourceModel(nullptr);
        overlay_fitting_parameter_model = std::make_unique<data::fitting::FittingParameterModel>(overlay_accessor);
        overlay_fitting_parameter_proxy.setSourceModel(overlay_fitting_parameter_model.get());
    }
    overlay_updating = false;
}

void ResultControllerPrivate::finish_overlay_change()
{
    similar_assay_candidates.invalidate();
    Q_EMIT q->overlay_fitting_changed();
}

// Results whose fit may be copied: another result of the same evaluation and analysis, fitted with
// the method the popup shows.
bool ResultControllerPrivate::is_similar_assay(QModelIndex const& index) const
{
    if (!choosing_fitting)
        return false;
    auto const* assay = qobject_cast<BaseAssay*>(qvariant_cast<QObject*>(index.data(258)));
    if (!current_assay || assay == nullptr || assay->id() == current_assay->id())
        return false;
    auto const protocol = assay->protocol_base();
    auto const current_protocol = current_assay->protocol_base();
    if (!protocol || !current_protocol || protocol->evaluation() != current_protocol->evaluation()
        || protocol->analysis() != current_protocol->analysis())
        return false;
    return assay->effective_fitting_algorithm()
           == overlay_algorithm.value_or(current_assay->effective_fitting_algorithm());
}

} // namespace detail

QAbstractItemModel* ResultController::overlay_fitting_parameter_model_ptr() const
{
    return &d_->overlay_fitting_parameter_proxy;
}

QString ResultController::overlay_fitting_formula_source() const
{
    auto algorithm = osr::foundation::math::FittingAlgorithm::None;
    if (d_->overlay_algorithm)
        algorithm = *d_->overlay_algorithm;
    else if (d_->current_assay)
        algorithm = d_->current_assay->effective_fitting_algorithm();
    return data::protocol::fitting_formula_source(algorithm);
}

data::protocol::WeightMode ResultController::overlay_fitting_weight_mode() const
{
    if (d_->overlay_weight_mode)
        return data::protocol::to_weight_mode(*d_->overlay_weight_mode);
    return d_->current_assay ? d_->current_assay->q_effective_fitting_weight_mode() : data::protocol::WeightMode::Unit;
}

bool ResultController::overlay_force_zero_intercept() const
{
    if (d_->overlay_force_zero_intercept)
        return *d_->overlay_force_zero_intercept;
    return d_->current_assay && d_->current_assay->effective_force_zero_intercept();
}

// The popup starts from the curve the result was evaluated with: its own fit when that made
// numbers, else the overridden parameters, else the protocol's.
void ResultController::prepare_fitting_popup()
{
    if (!can_change_fitting_method())
        return;
    d_->choosing_fitting = true;
    d_->clear_overlay_choices();
    d_->overlay_changed = false;
    d_->overlay_loaded_from_assay = false;
    auto const& assay = *d_->current_assay;
    if (assay.uses_predefined_curve()) {
        auto parameters = detail::fitted_parameters(assay);
        if (!detail::has_finite_value(parameters)) {
            auto const& overrides = assay.evaluation_overrides();
            if (overrides && overrides->fitting_parameters) {
                parameters = *overrides->fitting_parameters;
            } else {
                auto const protocol = assay.protocol_base();
                auto const* accessor = protocol ? protocol->fitting_parameters() : nullptr;
                parameters = accessor == nullptr ? detail::ResultControllerPrivate::Parameters{} : accessor->module_parameters();
            }
        }
        d_->ensure_overlay_fitting_model(std::move(parameters));
    }
    d_->finish_overlay_change();
}

void ResultController::set_fitting_mode(data::protocol::FittingMode mode)
{
    if (!can_change_fitting_method() || mode == data::protocol::FittingMode::NoFitting)
        return;
    auto const algorithm = data::protocol::to_fitting_algorithm(mode);
    d_->overlay_algorithm = algorithm;
    d_->ensure_overlay_fitting_model(
        osr::foundation::data::module::v2::from_math_parameters(osr::foundation::math::parameter_template(algorithm)));
    d_->overlay_changed = true;
    d_->overlay_loaded_from_assay = false;
    d_->finish_overlay_change();
}

void ResultController::set_overlay_fitting_weight_mode(data::protocol::WeightMode mode)
{
    if (!can_change_fitting_method() || d_->current_assay->uses_predefined_curve())
        return;
    d_->overlay_weight_mode = data::protocol::to_math_weight_mode(mode);
    Q_EMIT overlay_fitting_changed();
}

void ResultController::set_overlay_force_zero_intercept(bool enable)
{
    if (!can_change_fitting_method() || d_->current_assay->uses_predefined_curve())
        return;
    d_->overlay_force_zero_intercept = enable;
    Q_EMIT overlay_fitting_changed();
}

// The other result's parameters are taken as they are, derived values included.
void ResultController::load_fitting_parameters_from_assay(data::assay::BaseAssay* assay)
{
    if (!can_change_fitting_method() || assay == nullptr || !d_->current_assay->uses_predefined_curve())
        return;
    d_->ensure_overlay_fitting_model(detail::fitted_parameters(*assay));
    d_->overlay_changed = true;
    d_->overlay_loaded_from_assay = true;
}

void ResultController::apply_fitting_popup()
{
    auto const options_pending = d_->overlay_weight_mode.has_value() || d_->overlay_force_zero_intercept.has_value();
    auto const finish = [this] {
        d_->choosing_fitting = false;
        d_->clear_overlay_choices();
        d_->finish_overlay_change();
    };
    if (!can_change_fitting_method() || (!d_->overlay_changed && !options_pending)) {
        finish();
        return;
    }
    auto& assay = *d_->current_assay;
    auto const predefined = assay.uses_predefined_curve();
    auto const changed = std::exchange(d_->overlay_changed, false);
    // A typed curve without a single number would evaluate to nothing: nothing is applied.
    if (changed && predefined && !detail::has_finite_value(d_->overlay_parameters)) {
        finish();
        return;
    }
    if (d_->overlay_algorithm)
        assay.set_effective_fitting_algorithm(*std::exchange(d_->overlay_algorithm, std::nullopt));
    if (predefined && changed) {
        // The fit recomputes the derived values of typed parameters; copied ones come with theirs.
        if (!d_->overlay_loaded_from_assay)
            for (auto& parameter : d_->overlay_parameters)
                if (parameter.type == detail::StoredParameter::Type::Derived)
                    parameter.value.reset();
        assay.set_overlay_fitting_parameters(d_->overlay_parameters);
    }
    if (!predefined) {
        if (d_->overlay_weight_mode)
            assay.set_effective_fitting_weight_mode(*d_->overlay_weight_mode);
        if (d_->overlay_force_zero_intercept
            && data::protocol::polynomial_order(assay.effective_fitting_algorithm()).has_value())
            assay.set_effective_force_zero_intercept(*d_->overlay_force_zero_intercept);
    }
    finish();
    // After this event: the overrides are stored before the evaluation copies the assay.
    QMetaObject::invokeMethod(this, [this] { d_->request_reevaluation(); }, Qt::QueuedConnection);
}

// The user closed the popup without applying (Cancel, Esc, a click beside it): the result keeps
// its fitting.
void ResultController::cancel_fitting_popup()
{
    d_->choosing_fitting = false;
    d_->reset_overlay();
    d_->finish_overlay_change();
}

} // namespace controllers::result
