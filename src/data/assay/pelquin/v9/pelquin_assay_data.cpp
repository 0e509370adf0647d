/*
 * Moves a version 9 record to version 10: the common record and fitting parameters are carried
 * over as they are, and only the protocol takes a step, from version 8 to 9.
 */
#include "data/assay/pelquin/v9/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/v10/pelquin_assay_data.h"

namespace data::assay::pelquin::v9 {

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

v10::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    auto next = stored::start_assay_migration<v10::PelquinAssayData>(data);
    stored::adopt_common(next, data.common);
    next.protocol = protocol::pelquin::v8::migrate_one(data.protocol);
    // The evaluation overrides are not set here, as version 9 has none to pass on.
    next.fitting_parameters = data.fitting_parameters;
    detail::carry_kept_form(next, data);
    return next;
}

} // namespace data::assay::pelquin::v9
