#pragma once

// Cells and rows of the older tables (component input tables, plate layouts) for QML.

#include "foundation/data/module/v3/table.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace data::table {

// An absent cell gives an invalid QVariant; a uuid its 36-character lower-case text.
QVariant to_qvariant(std::optional<osr::foundation::data::module::v3::TableCell> const& cell);

// The row keyed by column name, over as many positions as both the names and the row have; a row
// outside the table gives an empty map. Of two columns with one name the later one wins.
QVariantMap to_qvariantmap(osr::foundation::data::module::v3::Table const& table, int row);

} // namespace data::table
