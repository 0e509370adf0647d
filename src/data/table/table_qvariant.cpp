/*
 * Converts a cell by the type it holds, and a row by running its cells through that same
 * conversion and keying them by column name.
 */
#include "data/table/table_qvariant.h"

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>

namespace data::table {

namespace {

// Texts and uuids both become a QString, so the receiver cannot tell them apart by type.
struct CellVariant {
    QVariant operator()(std::string const& text) const { return QString::fromStdString(text); }
    QVariant operator()(std::int32_t number) const { return int(number); }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(boost::uuids::uuid const& id) const { return QString::fromStdString(boost::uuids::to_string(id)); }
};

} // namespace

QVariant to_qvariant(std::optional<osr::foundation::data::module::v3::TableCell> const& cell)
{
    return cell ? std::visit(CellVariant{}, *cell) : QVariant();
}

QVariantMap to_qvariantmap(osr::foundation::data::module::v3::Table const& table, int row)
{
    if (row < 0 || std::size_t(row) >= table.rows.size())
        return {};
    auto const& cells = table.rows[std::size_t(row)];
    // With three names and two cells the third name gets no key, whereas an absent cell keeps its
    // key with an invalid QVariant.
    auto const count = std::min(table.column_names.size(), cells.size());
    QVariantMap map;
    for (std::size_t column = 0; column < count; ++column)
        map.insert(QString::fromStdString(table.column_names[column]), to_qvariant(cells[column]));
    return map;
}

} // namespace data::table
