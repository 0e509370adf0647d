#pragma once

// Form 5: as form 4.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v6.h"
#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/detail/form_migration.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v5 {

using Module = TableV3FormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

// Form 6 of the same document, marked migrated.
inline v6::CommonData migrate_one(CommonData const& data)
{
    return detail::next_form<v6::CommonData>(data);
}

} // namespace osr::foundation::data::common::commondata::v5
