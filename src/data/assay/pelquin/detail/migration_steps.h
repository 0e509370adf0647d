#pragma once

// The parts of the Pelquin assay's migration steps that several steps share.

#include "data/assay/stored/assay_migration.h"

namespace data::assay::pelquin::detail {

// Passes on that an earlier step dropped readings (the stored form is then kept).
template<class Next, class Record>
void carry_kept_form(Next& next, Record const& record)
{
    if constexpr (requires { record.keep_stored_form; })
        next.keep_stored_form = record.keep_stored_form;
}

// A step that only moves the common record and the embedded protocol on by one form each.
template<class Next, class Record>
Next next_forms(Record const& record)
{
    auto next = stored::start_assay_migration<Next>(record);
    stored::adopt_common(next, migrate_one(record.common));
    next.protocol = migrate_one(record.protocol);
    carry_kept_form(next, record);
    return next;
}

// Migrated and complete: a record whose migration dropped readings is not written back.
template<class Record>
bool was_migrated(Record const& record)
{
    if constexpr (requires { record.keep_stored_form; })
        if (record.keep_stored_form)
            return false;
    return stored::assay_was_migrated(record);
}

} // namespace data::assay::pelquin::detail
