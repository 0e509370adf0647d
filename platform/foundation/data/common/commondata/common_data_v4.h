#pragma once

// Form 4: as form 3.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v5.h"
#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/detail/form_migration.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v4 {

using Module = TableV3FormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

// Form 5 of the same document, marked migrated.
inline v5::CommonData migrate_one(CommonData const& data)
{
    return detail::next_form<v5::CommonData>(data);
}

} // namespace osr::foundation::data::common::commondata::v4
