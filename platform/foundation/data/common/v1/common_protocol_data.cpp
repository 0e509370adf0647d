/*
 * Replaces a protocol record's id in place, leaving its other fields alone.
 */
#include "foundation/data/common/v1/common_protocol_data.h"

namespace osr::foundation::data::common::v1 {

void CommonProtocolData::set_new_id()
{
    id = detail::new_document_id();
}

} // namespace osr::foundation::data::common::v1
