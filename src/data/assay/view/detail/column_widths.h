#pragma once

// The widths a result table's columns need: per column, its widest text, the title in one font
// and the lines of its cells in another, as a plain text item lays them out. Measured on worker
// threads while the GUI thread draws: a kinetic run's table has a column per cycle, each with a
// line per well.

#include "data/assay/view/detail/result_table_text.h"

#include <QFont>
#include <QFuture>
#include <QList>

class QThreadPool;

#include <memory>

namespace data::assay::view::detail {

// The widths of every column of `table`, in column order, measured by a few threads of `pool`,
// each a share of the columns. Canceling the future stops them after the column at hand.
[[nodiscard]] QFuture<QList<qreal>> measure_column_widths(QThreadPool& pool, std::shared_ptr<ResultTableText const> table,
                                                          QFont const& title_font, QFont const& cell_font);

} // namespace data::assay::view::detail
