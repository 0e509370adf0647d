/*
 * Lifts a version 4 record to version 5. Only the protocol changes its form here; the common
 * record has the same type in both versions and is passed on as it is.
 */
#include "data/assay/zorvane/v4/zorvane_assay_data.h"

#include "data/assay/stored/assay_migration.h"
#include "data/assay/zorvane/v5/zorvane_assay_data.h"

namespace data::assay::zorvane::v4 {

bool ZorvaneAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v5::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data)
{
    auto next = stored::start_assay_migration<v5::ZorvaneAssayData>(data);
    stored::adopt_common(next, data.common);
    next.protocol = protocol::zorvane::v4::migrate_one(data.protocol);
    stored::take_plate_members(next, data);
    return next;
}

} // namespace data::assay::zorvane::v4
