/*
 * Walks each row of a stored table along its header, parses the text cells and lets the caller's
 * function decide by column what number replaces them.
 */
#include "data/assay/stored/numeric_text_cells.h"

#include "data/format/parse_double.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace data::assay::stored {

std::optional<double> parse_stored_number(std::string const& text)
{
    // Built once, on the first call; a fixed locale keeps the reading independent of the user's
    // settings.
    static QLocale const locale = [] {
        QLocale english(QStringLiteral("en_US"));
        english.setNumberOptions(QLocale::RejectGroupSeparator);
        return english;
    }();
    return format::try_parse_double(text, locale);
}

void convert_numeric_text_cells(osr::foundation::data::module::v4::Table& table, NumberOfColumn const& number_of)
{
    auto const& columns = table.column_names;
    for (auto& row : table.rows) {
        // Rows may differ in length from the header: five columns and three cells give three
        // passes, so both lookups by index stay in range.
        auto const cells = std::min(columns.size(), row.size());
        for (std::size_t index = 0; index < cells; ++index) {
            auto& cell = row[index];
            auto const* text = cell ? std::get_if<std::string>(&*cell) : nullptr;
            if (!text)
                continue;
            auto const number = parse_stored_number(*text);
            if (!number)
                continue;
            if (auto value = number_of(*number, columns[index]))
                cell = std::move(*value);
        }
    }
}

} // namespace data::assay::stored
