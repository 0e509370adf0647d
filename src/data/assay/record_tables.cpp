/*
 * Looks tables up by urn and makes one only when the lookup fails, so for a urn already present
 * the columns argument has no effect.
 */
#include "data/assay/record_tables.h"

#include "data/modules/module_list.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <utility>

namespace data::assay {

osr::foundation::data::module::v4::Table prepared_table(std::string const& urn, std::vector<std::string> columns)
{
    osr::foundation::data::module::v4::Table table;
    table.id = osr::foundation::data::common::detail::new_document_id();
    table.urn = urn;
    table.column_names = std::move(columns);
    return table;
}

osr::foundation::data::module::v4::Table& find_or_add_table(
    std::optional<std::vector<osr::foundation::data::module::v4::Table>>& tables, std::string const& urn,
    std::vector<std::string> columns)
{
    // The result refers to an element of the list, so adding another table later can leave it
    // dangling.
    if (auto* found = modules::find_module(tables, urn))
        return *found;
    return modules::append_module(tables, prepared_table(urn, std::move(columns)), urn);
}

} // namespace data::assay
