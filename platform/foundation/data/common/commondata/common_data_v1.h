#pragma once

// Form 1: the first stored common record. Its module list still holds the label-table modules of
// the first assays.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v2.h"
#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/detail/form_migration.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v1 {

using Module = LabelTableFormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

// Form 2 of the same document, marked migrated.
inline v2::CommonData migrate_one(CommonData const& data)
{
    return detail::next_form<v2::CommonData>(data);
}

} // namespace osr::foundation::data::common::commondata::v1
