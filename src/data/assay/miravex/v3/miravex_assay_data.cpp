/*
 * Moves a version 3 record on to version 4, stepping the protocol while the common record keeps
 * its form.
 */
#include "data/assay/miravex/v3/miravex_assay_data.h"

#include "data/assay/miravex/v4/miravex_assay_data.h"
#include "data/assay/stored/assay_migration.h"

namespace data::assay::miravex::v3 {

bool MiravexAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v4::MiravexAssayData migrate_one(MiravexAssayData const& data)
{
    auto next = stored::start_assay_migration<v4::MiravexAssayData>(data);
    // Handed over as it is, without a migrate_one call, unlike in the step from version 1.
    stored::adopt_common(next, data.common);
    next.protocol = protocol::miravex::v3::migrate_one(data.protocol);
    stored::take_plate_members(next, data);
    return next;
}

} // namespace data::assay::miravex::v3
