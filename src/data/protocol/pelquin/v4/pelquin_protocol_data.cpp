#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"

#include "data/protocol/pelquin/detail/find_module.h"
#include "data/protocol/pelquin/detail/formula_migration.h"
#include "data/protocol/pelquin/detail/urns.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"
#include "utility/byte_strings.h"

namespace data::protocol::pelquin::v4 {

namespace {

namespace module = osr::foundation::data::module;

// From version 5 on a formula names the blank and the dilution itself, so the flags that applied
// them are cleared where the formula now does so. A flag whose variable the formula does not name
// stays set: clearing it would silently drop the correction from the protocol's results.
void migrate_formula(module::v1::AnnotatedFormula& formula)
{
    detail::number_standard_and_dilution(formula.text);
    formula.use_blank_correction = formula.use_blank_correction && !utility::contains(formula.text, "blank");
    formula.use_dilution = formula.use_dilution && !utility::contains(formula.text, "dilution");
}

// A formula that uses the blank, a standard or the dilution needs that measurement or input.
void migrate_multi_workflow(module::v3::CuvetteMultiReadoutWorkflow& workflow)
{
    migrate_formula(workflow.evaluation_formula);
    auto const& text = workflow.evaluation_formula.text;
    workflow.with_blank = workflow.with_blank || utility::contains(text, "blank");
    workflow.with_standard = workflow.with_standard || utility::contains(text, "standard");
    workflow.with_dilution = workflow.with_dilution || utility::contains(text, "dilution");
}

void migrate_validation(module::v1::AssayValidation& validation)
{
    for (auto& criterion : validation.criteria)
        migrate_formula(criterion.formula);
}

// The measurement method became a setting of its own, locked like the analysis it used to be part of.
void hide_measurement_method(module::v1::RestrictionPolicy& policy)
{
    policy.set_value_hidden("MeasurementMethod", true);
}

} // namespace

// Every module of a kind and urn is changed, not only the first: the step to version 8 keeps the
// last one, which must carry the renamed variables too.
v5::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v5::PelquinProtocolData>(
        data, osr::foundation::data::common::commondata::v4::migrate_one(data.common));
    auto& modules = next.common.modules;
    detail::for_each_module<module::v3::CuvetteMultiReadoutWorkflow>(modules, detail::multi_workflow_urn,
                                                                     migrate_multi_workflow);
    detail::for_each_module<module::v1::AssayValidation>(modules, detail::assay_validation_urn, migrate_validation);
    detail::for_each_module<module::v1::RestrictionPolicy>(modules, detail::restriction_policy_urn,
                                                           hide_measurement_method);
    return next;
}

} // namespace data::protocol::pelquin::v4
