/*
 * Carries a form 3 record to form 4, filling the module list separately because carry_forward
 * leaves it empty.
 */
#include "foundation/data/common/commondata/common_data_v3.h"

#include "foundation/data/common/commondata/detail/form_migration.h"

namespace osr::foundation::data::common::commondata::v3 {

v4::CommonData migrate_one(CommonData const& data)
{
    auto next = detail::carry_forward<v4::CommonData>(data);
    next.modules = data.modules;
    return next;
}

} // namespace osr::foundation::data::common::commondata::v3
