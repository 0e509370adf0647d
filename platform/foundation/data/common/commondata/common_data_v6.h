#pragma once

// Form 6: as form 5; the last form with tables of the older kind.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v6 {

using Module = TableV3FormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

// Form 7 of the same document, marked migrated.
v7::CommonData migrate_one(CommonData const& data);

} // namespace osr::foundation::data::common::commondata::v6
