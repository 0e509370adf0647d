#pragma once

// What the step from version 6 does to the tables: numbers kept as texts in the result tables
// become stored numbers with their column's display format, the validation results' formulas get
// the variable names "BK" and "ST_<n>" counted from 0, and the label tables a short-name column.

#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/data/module/v4/table.h"
#include "foundation/data/v2/double_value.h"

#include <string>
#include <string_view>

namespace data::assay::pelquin::v7::pelquin_assay_migration {

void migrate_v7_tables_and_formulas(osr::foundation::data::common::commondata::v7::CommonData& common,
                                    std::string_view result_unit);

void migrate_result_tables(osr::foundation::data::common::commondata::v7::CommonData& common,
                           std::string_view result_unit);
void migrate_result_table(osr::foundation::data::module::v4::Table& table, std::string_view result_unit);
// The result tables of the blanks, standards and samples (".Samples_result" is none).
[[nodiscard]] bool is_plq_result_urn(std::string_view urn);
[[nodiscard]] bool is_plq_numeric_header(std::string_view column);
// The value with its column's format: absorbances in "OD", dilutions, concentrations in the unit.
[[nodiscard]] osr::foundation::data::v2::DoubleValue string_to_result_double(double value, std::string_view column,
                                                                             std::string_view result_unit);

void migrate_validation_result_formula_column(osr::foundation::data::common::commondata::v7::CommonData& common);
// "Blank" becomes "BK", "Standard_" "ST_" (ignoring case, also inside words), and the number after
// an "ST_" that starts a name goes down by one ("Standard_1/Blank" becomes "ST_0/BK"). The end of a
// longer name ("first_2") is not touched.
void migrate_formula_string(std::string& formula);

// Adds "short_name" after "name", the rows named "BK_<row>", "ST_<row>" or "SP_<row>"; a table that
// has the column already, or no "name" column, stays as it is.
void migrate_plq_assay_label_tables(osr::foundation::data::common::commondata::v7::CommonData& common);

} // namespace data::assay::pelquin::v7::pelquin_assay_migration
