#include "data/assay/pelquin/v7/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/v8/pelquin_assay_data.h"

namespace data::assay::pelquin::v7 {

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

// The protocol, kept at version 6 by the step before, moves on to version 7 here.
v8::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    return detail::next_forms<v8::PelquinAssayData>(data);
}

} // namespace data::assay::pelquin::v7
