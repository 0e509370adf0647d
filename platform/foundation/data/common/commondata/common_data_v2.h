#pragma once

// Form 2: as form 1; the first assay migration turns its label-table modules into tables.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v3.h"
#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v2 {

using Module = LabelTableFormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

// Form 3 of the same document, marked migrated.
v3::CommonData migrate_one(CommonData const& data);

} // namespace osr::foundation::data::common::commondata::v2
