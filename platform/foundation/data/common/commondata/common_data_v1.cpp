/*
 * Carries a form 1 record to form 2; both use the same module union, so the list is assigned
 * without conversion.
 */
#include "foundation/data/common/commondata/common_data_v1.h"

#include "foundation/data/common/commondata/detail/form_migration.h"

namespace osr::foundation::data::common::commondata::v1 {

v2::CommonData migrate_one(CommonData const& data)
{
    auto next = detail::carry_forward<v2::CommonData>(data);
    next.modules = data.modules;
    return next;
}

} // namespace osr::foundation::data::common::commondata::v1
