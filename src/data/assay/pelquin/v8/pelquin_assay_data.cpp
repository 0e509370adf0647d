#include "data/assay/pelquin/v8/pelquin_assay_data.h"

#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/pelquin_assay_type.h"
#include "data/assay/pelquin/v9/pelquin_assay_data.h"
#include "data/assay/stored/protocol_synopsis.h"

namespace data::assay::pelquin::v8 {

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

// The step into the common assay record: the fitting parameters become a member, the protocol's
// synopsis rows the meta-data table.
v9::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    auto next = stored::start_assay_migration<v9::PelquinAssayData>(data);
    next.protocol = protocol::pelquin::v7::migrate_one(data.protocol);
    stored::adopt_common_assay_step(
        next, stored::common_assay_step(data.common, stored::synopsis_meta(next.protocol), pelquin_assay_type));
    detail::carry_kept_form(next, data);
    return next;
}

} // namespace data::assay::pelquin::v8
