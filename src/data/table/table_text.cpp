/*
 * Turns table rows into what views show, by two routes: plain strings for both table generations,
 * and cells that keep numbers apart from their format for the result views. On each route a
 * visitor picks the conversion by the type a cell holds. Absent cells and uuids become empty text
 * instead of being dropped, so later cells keep their column.
 */
#include "data/table/table_text.h"

#include "data/format/display_value_to_string.h"
#include "data/format/number_spec_conversion.h"
#include "data/format/number_to_string.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace data::table {

namespace {

using osr::foundation::data::v2::DoubleValue;
using osr::foundation::data::v2::DoubleVectorValue;

std::string display_text(DoubleValue const& value)
{
    return format::display_value_to_string(format::to_display_value(value), format::QuantityAffixMode::AppendSuffix).toStdString();
}

std::string display_text(DoubleVectorValue const& values)
{
    std::string text;
    for (auto const& value : values) {
        // Compares addresses, not values: two equal replicates still get a line break between
        // them. This needs the loop variable to be a reference. An empty list never enters the
        // loop and gives empty text.
        if (&value != &values.front())
            text += '\n';
        text += display_text(value);
    }
    return text;
}

std::string default_text(double value)
{
    return format::number_to_string(value, format::NumberDisplaySpec{}).toStdString();
}

// Serves both table generations, as the cells of each are optional variants. The visitor must
// accept every type the cell can hold and return the same type for each, or `std::visit` does not
// compile.
template<class Row, class CellText>
std::vector<std::string> stringify(Row const& row, CellText const& cell_text)
{
    std::vector<std::string> texts;
    texts.reserve(row.size());
    for (auto const& cell : row)
        texts.push_back(cell ? std::visit(cell_text, *cell) : std::string());
    return texts;
}

// The doubles here are bare, without a format of their own, so they take the default one. The uuid
// overload yields nothing, while `to_qvariant` gives the text of the same cell.
struct OlderCellText {
    std::string operator()(std::string const& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return default_text(number); }
    std::string operator()(boost::uuids::uuid const&) const { return {}; }
};

struct CellText {
    std::string operator()(std::string const& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(DoubleValue const& value) const { return display_text(value); }
    std::string operator()(DoubleVectorValue const& values) const { return display_text(values); }
    std::string operator()(boost::uuids::uuid const&) const { return {}; }
};

// The display format of the numbers' spec, made once for each run of cells that share it: a long
// kinetic run's table holds hundreds of thousands of numbers of a few specs, and a format made
// anew for each costs its texts and their translation on the thread that shows the table.
class DisplaySpecs {
public:
    format::DisplayValue display_value(DoubleValue const& value)
    {
        if (!value.number_spec)
            return {value.value.value(), format::NumberDisplaySpec{}};
        // Only the latest spec is remembered: numbers with specs A, A, B, A cause three
        // conversions. A number without a spec returns earlier and leaves the memory alone, so A,
        // none, A causes one.
        if (!last_ || !(last_->first == *value.number_spec))
            last_.emplace(*value.number_spec, format::to_number_display_spec(*value.number_spec));
        return {value.value.value(), last_->second};
    }

private:
    std::optional<std::pair<osr::foundation::data::v2::NumberSpec, format::NumberDisplaySpec>> last_;
};

// A new visitor is made for each cell, so it only refers to the specs; held by value, they would
// be forgotten after every cell. The referred object must outlive the visitor.
struct DisplayCell {
    DisplaySpecs& specs;

    LabelResultCell operator()(std::string const& text) const { return text; }
    // `LabelResultCell` has no integer alternative, so a whole number travels as its digits in a
    // text.
    LabelResultCell operator()(std::int32_t number) const { return std::to_string(number); }
    LabelResultCell operator()(DoubleValue const& value) const { return specs.display_value(value); }
    LabelResultCell operator()(DoubleVectorValue const& values) const
    {
        // Replicates stay separate numbers here, not lines joined into one text as in
        // `display_text`; an empty list stays an empty list.
        std::vector<format::DisplayValue> display;
        display.reserve(values.size());
        for (auto const& value : values)
            display.push_back(specs.display_value(value));
        return display;
    }
    LabelResultCell operator()(boost::uuids::uuid const&) const { return std::string(); }
};

} // namespace

std::vector<std::string> stringify_table_row(osr::foundation::data::module::v3::TableRow const& row)
{
    return stringify(row, OlderCellText{});
}

std::vector<std::string> stringify_table_row(osr::foundation::data::module::v4::TableRow const& row)
{
    return stringify(row, CellText{});
}

// Takes a cell that is present; callers holding an optional one must test it first.
std::string cell_text(osr::foundation::data::module::v4::TableCell const& cell)
{
    return std::visit(CellText{}, cell);
}

std::vector<std::vector<std::string>> stringify_table(osr::foundation::data::module::v4::Table const& table)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(table.rows.size());
    for (auto const& row : table.rows)
        rows.push_back(stringify_table_row(row));
    return rows;
}

std::vector<LabelResultRow> label_result_table_from(osr::foundation::data::module::v4::Table const& table)
{
    std::vector<LabelResultRow> rows;
    rows.reserve(table.rows.size());
    // Shared by all rows, so a run of one spec carries on from the last cell of a row into the
    // first of the next. Being local to the call, it needs no lock.
    DisplaySpecs specs;
    for (auto const& row : table.rows) {
        LabelResultRow& cells = rows.emplace_back();
        cells.reserve(row.size());
        for (auto const& cell : row)
            cells.push_back(cell ? std::visit(DisplayCell{specs}, *cell) : LabelResultCell(std::string()));
    }
    return rows;
}

} // namespace data::table
