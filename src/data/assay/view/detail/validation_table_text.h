#pragma once

// An assay's validation table as texts: the titles of its columns, its cells with the outcomes,
// reasons and blank corrections translated, and the table as CSV. The result view's validation
// model shows it and the CSV export writes it, so that both read the assay's table alike.
//
// The evaluation stores the columns status, name, formula, blank correction and, last, the reason;
// results of earlier releases hold no reason, and those of one release hold it before the blank
// correction. Columns are found by their keys, and each reader puts the one column it
// treats apart last: the view the blank correction, which it does not show, and the CSV the reason,
// so that the columns before it stand where they always did.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace data::assay::view::detail {

inline constexpr std::string_view validation_status_key = "status";
inline constexpr std::string_view validation_name_key = "name";
inline constexpr std::string_view validation_formula_key = "formula";
inline constexpr std::string_view validation_blank_correction_key = "blank_correction";
// Why a criterion's formula gave no outcome, a translation id; tables of earlier releases have none.
inline constexpr std::string_view validation_reason_key = "reason";

// The stored columns' indices in their stored order, with the column of `key` (when there is
// one) moved last.
[[nodiscard]] std::vector<std::size_t> columns_with_last(std::vector<std::string> const& header, std::string_view key);

[[nodiscard]] QString validation_title(std::string_view key);
// The cell of the column `key` as the view shows it.
[[nodiscard]] QString validation_display(std::string_view key, std::string const& text);
// Every column, the reason last, and a row's missing cells empty. Names and formulas are written
// as they are.
[[nodiscard]] QString validation_table_csv(std::vector<std::string> const& header,
                                           std::vector<std::vector<std::string>> const& rows, QString const& delimiter);

} // namespace data::assay::view::detail
