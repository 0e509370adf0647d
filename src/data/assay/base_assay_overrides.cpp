// The user's evaluation overrides of an assay and the fitting they put in force.

#include "data/assay/base_assay.h"

#include "data/assay/detail/base_assay_p.h"
#include "data/assay/label_identity.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/fitting_conversions.h"
#include "foundation/math/parameter_template.h"

#include <algorithm>

namespace data::assay {

namespace module = osr::foundation::data::module;
namespace math = osr::foundation::math;

// The user's override wins, then the protocol, then None. The zero intercept, the parameters, the
// mode and the formula source below build on this answer, so they follow an overridden algorithm
// too.
math::FittingAlgorithm BaseAssay::effective_fitting_algorithm() const
{
    auto const& overrides = evaluation_overrides();
    if (overrides && overrides->fitting_algorithm)
        return module::v2::to_math_algorithm(*overrides->fitting_algorithm);
    auto const protocol = protocol_base();
    return protocol ? protocol->fitting_algorithm() : math::FittingAlgorithm::None;
}

// Each setting falls back on its own: with only the weight overridden, the algorithm still comes
// from the protocol.
math::FittingWeightMode BaseAssay::effective_fitting_weight_mode() const
{
    auto const& overrides = evaluation_overrides();
    if (overrides && overrides->weight_mode)
        return module::v1::to_math_weight_mode(*overrides->weight_mode);
    auto const protocol = protocol_base();
    return protocol ? protocol->fitting_weight_mode() : math::FittingWeightMode::Unit;
}

bool BaseAssay::effective_force_zero_intercept() const
{
    // This test comes before the override, so an algorithm without a polynomial order gives false
    // even if the user or the protocol asked for a zero intercept. The stored wish is kept and
    // counts again once a polynomial is chosen.
    if (!protocol::polynomial_order(effective_fitting_algorithm()))
        return false;
    auto const& overrides = evaluation_overrides();
    if (overrides && overrides->force_zero_intercept)
        return *overrides->force_zero_intercept;
    auto const protocol = protocol_base();
    return protocol && protocol->q_force_zero_intercept();
}

// An overridden list replaces the protocol's list whole; the two are not merged parameter by
// parameter. With neither, the list starts out empty.
std::vector<math::FittingParameter> BaseAssay::effective_fitting_parameters() const
{
    std::vector<math::FittingParameter> parameters;
    auto const& overrides = evaluation_overrides();
    if (overrides && overrides->fitting_parameters)
        parameters = module::v2::to_math_parameters(*overrides->fitting_parameters);
    else if (auto const protocol = protocol_base())
        parameters = protocol->fitting_parameters()->parameters();
    // Works on the local copy after the source is chosen, so neither the override nor the
    // protocol's parameters are changed by the zero intercept.
    protocol::apply_force_zero_intercept(parameters, effective_fitting_algorithm(), effective_force_zero_intercept());
    return parameters;
}

bool BaseAssay::uses_predefined_curve() const
{
    auto const protocol = protocol_base();
    return protocol && protocol->analysis() == protocol::Analysis::Regression && protocol->meta_standard_predefined();
}

protocol::FittingMode BaseAssay::q_effective_fitting_mode() const
{
    return protocol::to_fitting_mode(effective_fitting_algorithm());
}

protocol::WeightMode BaseAssay::q_effective_fitting_weight_mode() const
{
    return protocol::to_weight_mode(effective_fitting_weight_mode());
}

QString BaseAssay::q_effective_fitting_formula_source() const
{
    return protocol::fitting_formula_source(effective_fitting_algorithm());
}

// Returns a reference into the stored overrides and creates them when absent, so what a setter
// writes through it is kept. Methods that only read or clear call evaluation_overrides() instead
// and create nothing.
BaseAssay::EvaluationOverrides& BaseAssay::ensure_evaluation_overrides()
{
    auto& overrides = evaluation_overrides();
    if (!overrides)
        overrides.emplace();
    return *overrides;
}

// Common last step of the setters, to be called once after all fields are written. The change is
// stored before the signals go out, and directly connected slots run before sync_meta_data().
void BaseAssay::overrides_changed()
{
    touch_and_store();
    Q_EMIT evaluation_overrides_changed();
    Q_EMIT evaluable_data_changed();
    sync_meta_data();
}

void BaseAssay::set_effective_fitting_algorithm(math::FittingAlgorithm algorithm)
{
    auto& overrides = ensure_evaluation_overrides();
    overrides.fitting_algorithm = module::v2::from_math_algorithm(algorithm);
    // The parameters are reset with the algorithm, because an overridden list takes precedence:
    // one left from the former algorithm would be handed to the new one. Limits the user had set
    // are therefore replaced by the template's.
    overrides.fitting_parameters = module::v2::from_math_parameters(math::parameter_template(algorithm));
    overrides_changed();
}

void BaseAssay::set_effective_fitting_weight_mode(math::FittingWeightMode mode)
{
    ensure_evaluation_overrides().weight_mode = module::v1::from_math_weight_mode(mode);
    overrides_changed();
}

// False is stored as a value of its own and not as the absence of an override, so it can switch
// off a zero intercept that the protocol asks for.
void BaseAssay::set_effective_force_zero_intercept(bool force)
{
    ensure_evaluation_overrides().force_zero_intercept = force;
    overrides_changed();
}

// Leaves the algorithm alone and does not compare the list with it, so the caller has to pass
// parameters that suit the effective algorithm.
void BaseAssay::set_overlay_fitting_parameters(std::vector<module::v2::FittingParameter> const& parameters)
{
    ensure_evaluation_overrides().fitting_parameters = parameters;
    overrides_changed();
}

bool BaseAssay::is_well_excluded(std::size_t well) const
{
    auto const& overrides = evaluation_overrides();
    return overrides && overrides->excluded_well_indices &&
           std::ranges::find(*overrides->excluded_well_indices, well) != overrides->excluded_well_indices->end();
}

// Turns the list of indices into one flag per well. Indices beyond the requested count are
// skipped: {2, 100} with 4 wells gives false, false, true, false.
std::vector<bool> BaseAssay::excluded_wells(std::size_t wells) const
{
    std::vector<bool> excluded(wells, false);
    auto const& overrides = evaluation_overrides();
    if (!overrides || !overrides->excluded_well_indices)
        return excluded;
    for (auto const well : *overrides->excluded_well_indices)
        if (well < wells)
            excluded[static_cast<std::size_t>(well)] = true;
    return excluded;
}

void BaseAssay::set_well_excluded(std::size_t well, bool excluded)
{
    auto& overrides = ensure_evaluation_overrides();
    if (!overrides.excluded_well_indices)
        overrides.excluded_well_indices.emplace();
    auto& wells = *overrides.excluded_well_indices;
    auto const found = std::ranges::find(wells, well);
    // Returns if the well already is in the wanted state, so an index is not added twice and no
    // change is signalled. Past this point, excluded == false means that found points to an
    // element, which the erase below relies on.
    if (excluded == (found != wells.end()))
        return;
    if (excluded)
        wells.push_back(well);
    else
        wells.erase(found);
    overrides_changed();
}

// Looks a name up by the identity of its component; the first match wins. The pointer leads into
// the stored list, so it must not be used after an entry is added or erased.
module::v1::NameOverride const* BaseAssay::find_name_override(LabelIdentity const& identity) const
{
    auto const& overrides = evaluation_overrides();
    if (!overrides || !overrides->name_overrides)
        return nullptr;
    auto const& names = *overrides->name_overrides;
    // The flag is tested first, so once the warning has been given, later lookups on this object
    // skip the scan as well as the message.
    if (!d->reported_unmatchable_name_override && std::ranges::any_of(names, names_no_component)) {
        d->reported_unmatchable_name_override = true;
        app_log()->warn("Assay {} keeps a result-row name without component id or index; it names no row",
                                   *this);
    }
    auto const found = std::ranges::find_if(names, [&](auto const& name) { return matches(name, identity); });
    return found == names.end() ? nullptr : &*found;
}

bool BaseAssay::has_result_name_override(well_data::LabelType type, std::size_t row) const
{
    auto const& overrides = evaluation_overrides();
    // Leaves early when there are no names, which spares grouping the labels of all measurements.
    if (!overrides || !overrides->name_overrides || overrides->name_overrides->empty())
        return false;
    auto const identities = grouped_label_identities(measurements(), type);
    return row < identities.size() && find_name_override(identities[row]) != nullptr;
}

// The row counts in the order of grouped_label_identities for this type, but the name is stored
// under component id and index, so it follows the component and not the row position. A row out of
// range returns before any overrides are created.
void BaseAssay::set_result_row_name(well_data::LabelType type, std::size_t row, std::string const& name)
{
    auto const identities = grouped_label_identities(measurements(), type);
    if (row >= identities.size())
        return;
    auto& overrides = ensure_evaluation_overrides();
    if (!overrides.name_overrides)
        overrides.name_overrides.emplace();
    // The lookup is const, but the entry it finds lies in this object's own modifiable list, so
    // casting the const away to rename it in place is allowed.
    if (auto const* found = find_name_override(identities[row]))
        const_cast<module::v1::NameOverride*>(found)->name = name;
    else
        overrides.name_overrides->push_back(
            {.component_id = identities[row].component_id, .component_index = identities[row].component_index,
             .name = name});
    overrides_changed();
}

void BaseAssay::clear_result_row_name(well_data::LabelType type, std::size_t row)
{
    auto& overrides = evaluation_overrides();
    if (!overrides || !overrides->name_overrides)
        return;
    auto const identities = grouped_label_identities(measurements(), type);
    if (row >= identities.size())
        return;
    auto const* found = find_name_override(identities[row]);
    if (found == nullptr)
        return;
    auto& names = *overrides->name_overrides;
    // Turns the pointer back into an iterator by its distance from the start: an entry at data() +
    // 2 is erased at begin() + 2. This holds because the list has not changed since the lookup.
    names.erase(names.begin() + (found - names.data()));
    // Removing the last name also removes the list, so the overrides look as they did before a
    // name was given.
    if (names.empty())
        overrides->name_overrides.reset();
    overrides_changed();
}

// Changes the label passed in, whichever alternative it holds, and leaves it as it is when no
// override matches. The stored measurements are not touched through this call unless the caller
// passes one of their labels.
void BaseAssay::apply_effective_name(well_data::Label& label) const
{
    if (auto const* found = find_name_override(identity_of(label)))
        std::visit([found](auto& l) { l.name = found->name; }, label);
}

} // namespace data::assay
