/*
 * Takes a version 4 record on to version 5 through next_forms; the v5 include completes the type
 * its own header only forward-declares.
 */
#include "data/assay/pelquin/v4/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/v5/pelquin_assay_data.h"

namespace data::assay::pelquin::v4 {

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

v5::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    return detail::next_forms<v5::PelquinAssayData>(data);
}

} // namespace data::assay::pelquin::v4
