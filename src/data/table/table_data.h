#pragma once

// Filling a stored table from the forms the evaluation produces, and reading curve points back.

#include "foundation/data/module/v4/table.h"
#include "foundation/math/point2d.h"

#include <string>
#include <variant>
#include <vector>

namespace data::table {

// A cell of a result row written by the evaluation.
using ResultTableCell = std::variant<std::string, osr::foundation::data::v2::DoubleValue,
                                     osr::foundation::data::v2::DoubleVectorValue>;

// Each replaces every row of the table by the given rows, all cells present; the table's id, urn
// and column names stay, and row lengths are the caller's business. Points become rows of two
// numbers without a display format, x first.
void set_table_data(osr::foundation::data::module::v4::Table& table, std::vector<std::vector<std::string>> const& rows);
void set_table_data(osr::foundation::data::module::v4::Table& table,
                    std::vector<std::vector<ResultTableCell>> const& rows);
void set_table_data(osr::foundation::data::module::v4::Table& table,
                    std::vector<osr::foundation::math::Point2D> const& points);

// The points of the columns "x" and "y", in row order. A row without a number in both is skipped
// with a warning; a table without either column gives no points and an error in the log.
std::vector<osr::foundation::math::Point2D> table_to_points(osr::foundation::data::module::v4::Table const& table);

} // namespace data::table
