/*
 * Carries a form 5 record to form 6, whose tables are of the same kind, so no module needs
 * converting.
 */
#include "foundation/data/common/commondata/common_data_v5.h"

#include "foundation/data/common/commondata/detail/form_migration.h"

namespace osr::foundation::data::common::commondata::v5 {

v6::CommonData migrate_one(CommonData const& data)
{
    auto next = detail::carry_forward<v6::CommonData>(data);
    next.modules = data.modules;
    return next;
}

} // namespace osr::foundation::data::common::commondata::v5
