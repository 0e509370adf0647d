/*
 * Fills stored tables through one template, to which each `set_table_data` overload gives its own
 * row conversion, and reads curve points back. Points are written by position, x then y, but read
 * by column name, so a round trip needs a table whose columns are already named "x" and "y" in
 * that order.
 */
#include "data/table/table_data.h"

#include "foundation/logging/logger.h"
#include "log/log_categories.h"

#include <exception>

namespace data::table {

namespace {

using osr::foundation::data::module::v4::Table;
using osr::foundation::data::module::v4::TableCell;
using osr::foundation::data::module::v4::TableRow;
using osr::foundation::data::v2::DoubleValue;
using osr::foundation::math::Point2D;

template<class Rows, class ToRow>
void replace_rows(Table& table, Rows const& rows, ToRow const& to_row)
{
    table.rows.clear();
    table.rows.reserve(rows.size());
    for (auto const& row : rows)
        table.rows.push_back(to_row(row));
}

// Null stands alike for a row too short for the column, an absent cell and a cell of another type,
// such as text, so callers test one pointer. The result points into the row.
DoubleValue const* number_at(TableRow const& row, std::size_t column)
{
    if (column >= row.size() || !row[column])
        return nullptr;
    return std::get_if<DoubleValue>(&*row[column]);
}

} // namespace

void set_table_data(Table& table, std::vector<std::vector<std::string>> const& rows)
{
    replace_rows(table, rows, [](std::vector<std::string> const& texts) {
        TableRow row;
        row.reserve(texts.size());
        for (auto const& text : texts)
            row.emplace_back(TableCell(text));
        return row;
    });
}

void set_table_data(Table& table, std::vector<std::vector<ResultTableCell>> const& rows)
{
    replace_rows(table, rows, [](std::vector<ResultTableCell> const& cells) {
        TableRow row;
        row.reserve(cells.size());
        // The visitor has to compile for each alternative of `ResultTableCell`, so a type added
        // there must also be one that `TableCell` can be built from.
        for (auto const& cell : cells)
            row.emplace_back(std::visit([](auto const& held) { return TableCell(held); }, cell));
        return row;
    });
}

void set_table_data(Table& table, std::vector<Point2D> const& points)
{
    replace_rows(table, points, [](Point2D const& point) {
        return TableRow{TableCell(DoubleValue{point.x, std::nullopt}), TableCell(DoubleValue{point.y, std::nullopt})};
    });
}

std::vector<Point2D> table_to_points(Table const& table)
{
    std::size_t x_column = 0;
    std::size_t y_column = 0;
    // Both lookups share one try block: if either name is missing, no row is read.
    try {
        x_column = table.col_index("x");
        y_column = table.col_index("y");
    } catch (std::exception const& error) {
        osr::foundation::logging::detail::logger(log_c_app())->error("table to points failed with: {}", error.what());
        return {};
    }

    std::vector<Point2D> points;
    points.reserve(table.rows.size());
    // Skipped rows leave no gap: if the second of three rows lacks y, two points come back, so a
    // point's index need not be its row's index.
    for (auto const& row : table.rows) {
        auto const* x = number_at(row, x_column);
        auto const* y = number_at(row, y_column);
        if (x && y)
            points.push_back({x->value.value(), y->value.value()});
        else
            osr::foundation::logging::detail::logger(log_c_app())->warn("Point table row does not have valid x and y values.");
    }
    return points;
}

} // namespace data::table
