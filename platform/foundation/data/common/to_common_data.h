#pragma once

// From the last older common record (form 8) to the current protocol and assay records.
//
// Both keep the id, the time stamps, the type and the creator texts, put the name into the meta
// entries under common::v1::name_key and mark the result migrated. The protocol record takes the
// workflow-steps, assay-validation, restriction-policy, blob and table modules into its typed
// lists; the assay record takes the tables. Readout configurations, workflows, kinetic settings
// and fitting parameters are not part of the current common records: the document migrations
// take them out of the module list themselves before converting.

#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/common/v1/common_protocol_data.h"

namespace osr::foundation::data {

common::v1::CommonProtocolDataField to_common_protocol_data(common::commondata::v8::CommonData const& data);
common::v1::CommonAssayDataField to_common_assay_data(common::commondata::v8::CommonData const& data);

} // namespace osr::foundation::data
