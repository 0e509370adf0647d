#pragma once

// Form 8: as form 7; the last of the older common records, which to_common_protocol_data and
// to_common_assay_data turn into the current ones.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/detail/common_data_of.h"
#include "foundation/data/common/commondata/modules.h"

namespace osr::foundation::data::common::commondata::v8 {

using Module = TableV4FormModule;
// This form: makes its record a type of its own, whose migrate_one is found beside it.
struct Form {};
using CommonData = detail::CommonDataOf<Form, Module>;
using CommonDataField = CommonData;

} // namespace osr::foundation::data::common::commondata::v8
