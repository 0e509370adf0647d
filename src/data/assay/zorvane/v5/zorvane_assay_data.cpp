/*
 * Defines the migration query for the latest record, which has no step onward.
 */
#include "data/assay/zorvane/v5/zorvane_assay_data.h"

#include "data/assay/stored/assay_migration.h"

namespace data::assay::zorvane::v5 {

bool ZorvaneAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

} // namespace data::assay::zorvane::v5
