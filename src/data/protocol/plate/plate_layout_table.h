#pragma once

// How a plate layout table is read: its column "component_id" holds a well's component (a uuid)
// and its column "row" the row of that component's input table. Of two columns with one name the
// later one counts, so that the layout model and the well labels read a table alike.

#include "foundation/data/module/v3/table.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

namespace data::protocol::plate {

inline constexpr char const* layout_id_column = "component_id";
inline constexpr char const* layout_row_column = "row";

struct LayoutColumns {
    std::size_t id;
    std::size_t row;
};

// The position of the last column called `name`.
inline std::optional<std::size_t> layout_column(osr::foundation::data::module::v3::Table const& table,
                                                std::string_view name)
{
    for (auto index = table.column_names.size(); index-- > 0;)
        if (table.column_names[index] == name)
            return index;
    return std::nullopt;
}

// Both columns, or nothing when one of them is missing.
inline std::optional<LayoutColumns> layout_columns(osr::foundation::data::module::v3::Table const& table)
{
    auto const id = layout_column(table, layout_id_column);
    auto const row = layout_column(table, layout_row_column);
    if (!id || !row)
        return std::nullopt;
    return LayoutColumns{*id, *row};
}

// The cell at `column` of a row of any table of the older kind when it holds a T; null otherwise.
template<class T>
T const* cell_of(osr::foundation::data::module::v3::TableRow const& row, std::size_t column)
{
    if (column >= row.size() || !row[column])
        return nullptr;
    return std::get_if<T>(&*row[column]);
}

} // namespace data::protocol::plate
