/*
 * Answers whether a version 4 record was migrated, through the shared assay helper.
 */
#include "data/assay/miravex/v4/miravex_assay_data.h"

#include "data/assay/stored/assay_migration.h"

namespace data::assay::miravex::v4 {

bool MiravexAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

} // namespace data::assay::miravex::v4
