/*
 * Rebuilds an assay's meta-data table from its older tables and the rows passed in. It works in
 * two phases: first it copies and orders the rows without changing the tables, then it removes the
 * extra tables and overwrites the rows of the one that stays.
 */
#include "data/assay/meta_data_migration.h"

#include "data/assay/meta_data_table.h"
#include "data/assay/synopsis_order.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <algorithm>
#include <string_view>

namespace data::assay {

namespace {

using osr::foundation::data::module::v4::Table;

bool is_meta_data_table(Table const& table)
{
    return table.urn.ends_with(".meta_data");
}

bool is_extra_csv_meta_table(Table const& table)
{
    return table.urn.ends_with(".extra_csv_meta");
}

} // namespace

void migrate_meta_data_table(osr::foundation::data::common::v1::CommonAssayData& common,
                             std::vector<meta::MetaRow> const& rows, std::string const& urn)
{
    std::vector<meta::MetaRow> collected;
    if (common.tables)
        for (auto const& table : *common.tables)
            if (is_meta_data_table(table) || is_extra_csv_meta_table(table))
                std::ranges::move(read_meta_rows(table, lenient_cell_text), std::back_inserter(collected));
    // The given rows go in behind the stored ones, so that is the sequence the ordering starts
    // from.
    collected.insert(collected.end(), rows.begin(), rows.end());
    auto const ordered = order_synopsis_rows(std::move(collected));

    auto& tables = common.tables ? *common.tables : common.tables.emplace();
    // Erasing comes before the search, since it shifts the remaining tables and would leave an
    // iterator found earlier invalid.
    std::erase_if(tables, is_extra_csv_meta_table);
    auto found = std::ranges::find_if(tables, is_meta_data_table);
    if (found == tables.end()) {
        tables.push_back({.id = osr::foundation::data::common::detail::new_document_id(), .urn = urn});
        // Searched again because push_back may have moved the tables. The search goes by suffix,
        // so the new table is found only when `urn` ends in ".meta_data".
        found = std::ranges::find_if(tables, is_meta_data_table);
        if (found == tables.end())
            return;
    }
    found->column_names = meta_data_columns();
    found->rows.clear();
    found->rows.reserve(ordered.size());
    for (auto const& row : ordered)
        found->rows.push_back(to_table_row(row));
}

} // namespace data::assay
