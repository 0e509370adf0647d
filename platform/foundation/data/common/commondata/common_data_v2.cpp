#include "foundation/data/common/commondata/common_data_v2.h"

#include "foundation/data/common/commondata/detail/form_migration.h"

namespace osr::foundation::data::common::commondata::v2 {

namespace {

// Label-table modules are normally converted by the assay's own migration before this step; one
// that is still here (its conversion failed) keeps its content as plain tables: the labels, then
// its measurement tables.
void keep_as_tables(module::v1::LabelTableModule const& labels, std::vector<v3::Module>& out)
{
    out.emplace_back(module::v3::Table{labels.id, labels.urn, labels.column_names, labels.rows});
    for (auto const& table : labels.measurement_tables)
        out.emplace_back(table);
}

} // namespace

v3::CommonData migrate_one(CommonData const& data)
{
    auto next = detail::carry_forward<v3::CommonData>(data);
    next.modules = detail::convert_modules<v3::Module>(data.modules, keep_as_tables);
    return next;
}

} // namespace osr::foundation::data::common::commondata::v2
