/*
 * Lifts a version 3 record to version 4, where the common assay record replaces the common data of
 * form 8.
 */
#include "data/assay/zorvane/v3/zorvane_assay_data.h"

#include "data/assay/stored/assay_migration.h"
#include "data/assay/stored/protocol_synopsis.h"
#include "data/assay/zorvane/v4/zorvane_assay_data.h"
#include "data/assay/zorvane/zorvane_assay_type.h"

namespace data::assay::zorvane::v3 {

bool ZorvaneAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v4::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data)
{
    auto next = stored::start_assay_migration<v4::ZorvaneAssayData>(data);
    // Must precede the common step, which reads the synopsis from the migrated protocol in the new
    // record, not from the old one.
    next.protocol = protocol::zorvane::v3::migrate_one(data.protocol);
    stored::adopt_common_assay_step(
        next, stored::common_assay_step(data.common, stored::synopsis_meta(next.protocol), zorvane_assay_type));
    stored::take_plate_members(next, data);
    return next;
}

} // namespace data::assay::zorvane::v3
