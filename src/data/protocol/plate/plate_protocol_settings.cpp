// What a plate protocol derives from its components, and its regression settings.

#include "data/protocol/plate/detail/plate_protocol_p.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "foundation/math/parameter_template.h"

#include <algorithm>
#include <variant>

namespace data::protocol::plate {

namespace {

namespace v1 = osr::foundation::data::module::v1;
namespace v2 = osr::foundation::data::module::v2;
namespace math = osr::foundation::math;

// Null covers a component without a config as well as one whose config holds another alternative,
// so callers test a single pointer. It points into the component and must not outlive it or a
// change of its config.
template<class Config>
Config const* config_of(PlateProtocol::Component const& component)
{
    return component.config ? std::get_if<Config>(&component.config->as_variant()) : nullptr;
}

} // namespace

bool PlateProtocol::use_blank_correction() const
{
    // The first control labelled "BK" that holds a subtraction config decides, even when it says
    // false; a "BK" with another kind of config is passed over and the search goes on.
    for (auto const& component : control_components())
        if (component && component->label == "BK")
            if (auto const* subtraction = config_of<v1::SubtractionWellDataTableConfig>(*component))
                return subtraction->subtract;
    return false;
}

bool PlateProtocol::meta_standard_as_blank() const
{
    // Any known component may carry the flag, not just the first, and an unset use_as_blank counts
    // as false.
    return std::ranges::any_of(known_components(), [](auto const& component) {
        auto const* standard = component ? config_of<v1::StandardDataTableConfig>(*component) : nullptr;
        return standard && standard->use_as_blank.value_or(false);
    });
}

bool PlateProtocol::meta_standard_predefined() const
{
    return predefined_parameters();
}

std::string PlateProtocol::evaluation_unit() const
{
    auto const& known = known_components();
    // The unit comes from the first known component alone. An empty list, an empty first entry or
    // a first component that is no standard gives an empty string, even if a later component is a
    // standard with a unit.
    auto const* standard = !known.empty() && known.front() ? config_of<v1::StandardDataTableConfig>(*known.front()) : nullptr;
    return standard ? standard->unit : std::string();
}

QString PlateProtocol::q_standards_unit() const
{
    return QString::fromStdString(evaluation_unit());
}

QList<bool> PlateProtocol::q_assigned_wells() const
{
    // One entry per label, in the order of assigned_labels(), so an index means the same position
    // in both lists.
    QList<bool> wells;
    for (auto const& label : assigned_labels())
        wells.push_back(label.has_value());
    return wells;
}

BaseProtocol::Criterion PlateProtocol::default_validation_criterion() const
{
    Criterion criterion;
    criterion.enabled = true;
    criterion.id = osr::foundation::data::common::detail::new_document_id();
    // The blank setting is copied at the time of the call; a criterion already handed out does not
    // follow a later change of the "BK" control.
    criterion.formula.use_blank_correction = use_blank_correction();
    return criterion;
}

math::FittingAlgorithm PlateProtocol::fitting_algorithm() const
{
    auto const config = regression_config();
    return config ? v2::to_math_algorithm(config->get().fitting_algorithm) : math::FittingAlgorithm::None;
}

math::FittingWeightMode PlateProtocol::fitting_weight_mode() const
{
    auto const config = regression_config();
    return config ? v1::to_math_weight_mode(config->get().weight_mode) : math::FittingWeightMode::Unit;
}

std::optional<std::reference_wrapper<BaseProtocol::FittingParameters>> PlateProtocol::fitting_parameters_ref()
{
    auto const config = regression_config();
    if (!config)
        return std::nullopt;
    // The reference leads into the regression settings themselves, so it must not be kept across a
    // change that drops or replaces the regression.
    return std::ref(config->get().fitting_parameters);
}

std::optional<std::reference_wrapper<BaseProtocol::FittingParameters const>> PlateProtocol::fitting_parameters_ref() const
{
    auto const config = regression_config();
    if (!config)
        return std::nullopt;
    return std::cref(config->get().fitting_parameters);
}

bool PlateProtocol::set_fitting_algorithm_impl(math::FittingAlgorithm algorithm)
{
    auto const config = regression_config();
    auto const stored = v2::from_math_algorithm(algorithm);
    // The comparison uses the stored form, so an algorithm that converts to the value already held
    // counts as no change and leaves edited parameters alone. False tells
    // ProtocolFitting::set_algorithm() to emit and store nothing.
    if (!config || config->get().fitting_algorithm == stored)
        return false;
    config->get().fitting_algorithm = stored;
    // Parameters belong to one algorithm, so the old list gives way to the new algorithm's
    // template together with the algorithm; keeping it would pair the new formula with the wrong
    // parameters.
    config->get().fitting_parameters = v2::from_math_parameters(math::parameter_template(algorithm));
    return true;
}

bool PlateProtocol::set_fitting_weight_mode_impl(math::FittingWeightMode mode)
{
    auto const config = regression_config();
    auto const stored = v1::from_math_weight_mode(mode);
    // ProtocolFitting::clear_curve_options() sets Unit without looking first and relies on false
    // here to keep quiet when the weights already are Unit.
    if (!config || config->get().weight_mode == stored)
        return false;
    config->get().weight_mode = stored;
    return true;
}

bool PlateProtocol::predefined_parameters() const
{
    auto const config = regression_config();
    return config && config->get().predefined_parameters;
}

void PlateProtocol::set_predefined_parameters(bool predefined)
{
    auto const config = regression_config();
    // The refusal is asked last, so setting the value already held, or setting it without a
    // regression, never reaches refuses_edit().
    if (!config || config->get().predefined_parameters == predefined || refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    // The flag changes before the curve options are cleared, so whatever runs during the clearing
    // and asks predefined_parameters() gets the new value. Switching back to false clears nothing
    // and does not restore the earlier options.
    config->get().predefined_parameters = predefined;
    if (predefined)
        clear_fitting_curve_options();
    // Both signals carry one value because meta_standard_predefined() answers with this same flag.
    Q_EMIT predefined_parameters_changed(predefined);
    Q_EMIT standard_predefined_changed(predefined);
    d->touch_and_store();
}

} // namespace data::protocol::plate
