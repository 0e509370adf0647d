/*
 * Moves a version 6 record to version 7. The common record is first brought to its next form, then
 * its tables and formulas are rewritten in place, and only then is it handed to the new record.
 * The protocol is copied over unchanged, but its workflow modules supply the unit that the
 * converted concentrations are shown in.
 */
#include "data/assay/pelquin/v6/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/v7/pelquin_assay_data.h"
#include "data/assay/pelquin/v7/pelquin_assay_migration.h"

#include <string>
#include <variant>

namespace data::assay::pelquin::v6 {

namespace {

namespace module = osr::foundation::data::module;

// The unit of the results: the first one the protocol's workflow modules give.
std::string result_unit(protocol::pelquin::v6::PelquinProtocolData const& protocol)
{
    // A workflow module with an empty unit does not end the search; the next module is tried.
    for (auto const& held : protocol.common.modules) {
        std::string unit;
        if (auto const* direct = std::get_if<module::v3::CuvetteMultiReadoutWorkflow>(&held.as_variant()))
            unit = direct->evaluation_unit;
        else if (auto const* regression = std::get_if<module::v3::CuvetteRegressionWorkflow>(&held.as_variant()))
            unit = regression->concentration_unit;
        if (!unit.empty())
            return unit;
    }
    // With an empty unit, concentration columns still become numbers but get no display format.
    return {};
}

} // namespace

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

// The protocol stays at version 6 in this step.
v7::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    auto next = stored::start_assay_migration<v7::PelquinAssayData>(data);
    auto common = osr::foundation::data::common::commondata::v6::migrate_one(data.common);
    // Must run before adopt_common, which is given the local record by move.
    v7::pelquin_assay_migration::migrate_v7_tables_and_formulas(common, result_unit(data.protocol));
    stored::adopt_common(next, std::move(common));
    next.protocol = data.protocol;
    detail::carry_kept_form(next, data);
    return next;
}

} // namespace data::assay::pelquin::v6
