#pragma once

// The widths a result table's columns need: per column, its widest text, the title in one font
// and the lines of its cells in another, as a plain text item lays them out. Uses fonts and the
// table's texts only, so a worker thread may measure while the GUI thread draws.

#include "data/assay/view/detail/result_table_text.h"

#include <QFont>
#include <QList>

#include <functional>

namespace data::assay::view::detail {

// The widths of every column of `table`, in column order; stops early, with the widths so far,
// once `canceled` says so.
[[nodiscard]] QList<qreal> column_widths(ResultTableText const& table, QFont const& title_font,
                                         QFont const& cell_font, std::function<bool()> const& canceled);

} // namespace data::assay::view::detail
