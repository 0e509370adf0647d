/*
 * Moves a version 1 record on to version 2, with the shared migration helpers carrying what both
 * versions have in common.
 */
#include "data/assay/miravex/v1/miravex_assay_data.h"

#include "data/assay/miravex/v2/miravex_assay_data.h"
#include "data/assay/stored/assay_migration.h"

namespace data::assay::miravex::v1 {

bool MiravexAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v2::MiravexAssayData migrate_one(MiravexAssayData const& data)
{
    auto next = stored::start_assay_migration<v2::MiravexAssayData>(data);
    // The common record has a version of its own: form 7 goes in, and the version 2 record takes
    // form 8.
    stored::adopt_common(next, osr::foundation::data::common::commondata::v7::migrate_one(data.common));
    next.protocol = protocol::miravex::v1::migrate_one(data.protocol);
    stored::take_plate_members(next, data);
    return next;
}

} // namespace data::assay::miravex::v1
