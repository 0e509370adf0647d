/*
 * Lifts a version 2 record to version 3. The common record and the protocol each have a migration
 * of their own; the readings and the heat-map configuration have the same types in both versions
 * and need no conversion.
 */
#include "data/assay/zorvane/v2/zorvane_assay_data.h"

#include "data/assay/stored/assay_migration.h"
#include "data/assay/zorvane/v3/zorvane_assay_data.h"

namespace data::assay::zorvane::v2 {

bool ZorvaneAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v3::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data)
{
    auto next = stored::start_assay_migration<v3::ZorvaneAssayData>(data);
    stored::adopt_common(next, osr::foundation::data::common::commondata::v7::migrate_one(data.common));
    next.protocol = protocol::zorvane::v2::migrate_one(data.protocol);
    stored::take_plate_members(next, data);
    return next;
}

} // namespace data::assay::zorvane::v2
