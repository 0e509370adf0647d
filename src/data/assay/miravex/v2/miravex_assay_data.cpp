#include "data/assay/miravex/v2/miravex_assay_data.h"

#include "data/assay/miravex/miravex_assay_type.h"
#include "data/assay/miravex/v3/miravex_assay_data.h"
#include "data/assay/stored/assay_migration.h"
#include "data/assay/stored/protocol_synopsis.h"

namespace data::assay::miravex::v2 {

bool MiravexAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

// The step into the common assay record: the fitting parameters become a member, the protocol's
// synopsis rows the meta-data table.
v3::MiravexAssayData migrate_one(MiravexAssayData const& data)
{
    auto next = stored::start_assay_migration<v3::MiravexAssayData>(data);
    next.protocol = protocol::miravex::v2::migrate_one(data.protocol);
    stored::adopt_common_assay_step(
        next, stored::common_assay_step(data.common, stored::synopsis_meta(next.protocol), miravex_assay_type));
    stored::take_plate_members(next, data);
    return next;
}

} // namespace data::assay::miravex::v2
