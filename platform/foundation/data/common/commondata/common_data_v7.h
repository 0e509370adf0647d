#pragma once

// Form 7: tables of the current kind (numbers with display formats).
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/detail/form_migration.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v7 {

using Module = TableV4FormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

// Form 8 of the same document, marked migrated.
inline v8::CommonData migrate_one(CommonData const& data)
{
    return detail::next_form<v8::CommonData>(data);
}

} // namespace osr::foundation::data::common::commondata::v7
