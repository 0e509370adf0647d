/*
 * Asks the helper shared by the stored versions whether this latest record was migrated.
 */
#include "data/assay/pelquin/v10/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"

namespace data::assay::pelquin::v10 {

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

} // namespace data::assay::pelquin::v10
