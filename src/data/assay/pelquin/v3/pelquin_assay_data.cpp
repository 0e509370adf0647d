/*
 * Takes a version 3 record one step on to version 4 through the shared next_forms helper, which
 * does the whole conversion.
 */
#include "data/assay/pelquin/v3/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/v4/pelquin_assay_data.h"

namespace data::assay::pelquin::v3 {

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

v4::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    return detail::next_forms<v4::PelquinAssayData>(data);
}

} // namespace data::assay::pelquin::v3
