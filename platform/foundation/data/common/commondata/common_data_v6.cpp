/*
 * Takes a form 6 record to form 7 by rebuilding its tables cell by cell. convert_modules copies
 * the modules that form 7 can hold and passes the older tables to to_current_table, so each module
 * keeps its place in the list.
 */
#include "foundation/data/common/commondata/common_data_v6.h"

#include "foundation/data/common/commondata/detail/form_migration.h"

#include <variant>

namespace osr::foundation::data::common::commondata::v6 {

namespace {

module::v4::TableCell to_current_cell(module::v3::TableCell const& cell)
{
    return std::visit(
        []<class Held>(Held const& held) -> module::v4::TableCell {
            // Only numbers change type: 2.5 becomes a DoubleValue of 2.5 with no format. The other
            // kinds must convert to the new cell implicitly.
            if constexpr (std::is_same_v<Held, double>)
                return data::v2::DoubleValue{held, std::nullopt};
            else
                return held;
        },
        cell);
}

// Numbers become numbers without a display format; every other cell keeps its kind.
void to_current_table(module::v3::Table const& table, std::vector<v7::Module>& out)
{
    module::v4::Table current{table.id, table.urn, table.column_names, {}};
    current.rows.reserve(table.rows.size());
    for (auto const& row : table.rows) {
        auto& converted = current.rows.emplace_back();
        converted.reserve(row.size());
        // An empty cell stays empty rather than being skipped, which keeps later cells under their
        // columns.
        for (auto const& cell : row)
            converted.push_back(cell ? std::optional(to_current_cell(*cell)) : std::nullopt);
    }
    out.emplace_back(std::move(current));
}

} // namespace

v7::CommonData migrate_one(CommonData const& data)
{
    auto next = detail::carry_forward<v7::CommonData>(data);
    next.modules = detail::convert_modules<v7::Module>(data.modules, to_current_table);
    return next;
}

} // namespace osr::foundation::data::common::commondata::v6
