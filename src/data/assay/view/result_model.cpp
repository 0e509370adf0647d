/*
 * Answers the view from one text table that is made whole from the assay and then not changed. A
 * new result of this label or a new language runs refresh, which swaps in a fresh table and
 * announces it as a reset or, if the shape stayed, as changed data. The units do not come from the
 * table but from the protocol, and are worked out when the assay is set. Column widths are
 * measured on worker threads that share the table, and come back through the watcher's finished
 * signal on the model's thread.
 */
#include "data/assay/view/result_model.h"

#include "data/assay/base_assay.h"
#include "data/assay/view/detail/column_widths.h"
#include "data/assay/view/detail/rebind_assay.h"
#include "data/assay/view/detail/result_table_text.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/protocol_kinds.h"
#include "utility/language_change.h"

#include <QFutureWatcher>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <utility>
#include <vector>

namespace data::assay::view {

namespace detail {

struct ResultModelPrivate {
    ResultModel* model;
    std::shared_ptr<BaseAssay> assay;
    // The assay's protocol when it has a single-cuvette evaluation formula, with that evaluation.
    std::shared_ptr<protocol::BaseProtocol> formula_protocol;
    // Set together with formula_protocol, which is non-null only if this is: a check of
    // formula_protocol covers both.
    protocol::CuvetteEvaluation const* cuvette = nullptr;
    well_data::LabelType label_type;
    // Shared with the column measures under way on worker threads; replaced whole, never changed.
    std::shared_ptr<ResultTableText const> table;
    // The most lines of each row's cells, counted once per table: the view asks for every row
    // whenever a row's height changes.
    std::vector<int> row_lines;
    // The column measure under way, or the last one, and the threads it runs on: the model's own,
    // so that its end waits for a measure under way instead of leaving it to the font database's
    // end as the application goes.
    std::unique_ptr<QFutureWatcher<QList<qreal>>> measure;
    std::unique_ptr<QThreadPool> measurers;
    QString measured_quantity_unit = QStringLiteral("OD");
    QString result_unit;

    // Builds the new table before touching the old one, as the two must be compared to choose the
    // notice for the view.
    void refresh()
    {
        if (!assay) {
            clear();
            return;
        }
        auto next = ResultTableText::of(*assay, label_type);
        auto const old_columns = table->column_count();
        // Equal counts let the view keep its rows and columns: 8 rows by 5 columns replaced by 8
        // by 5 is announced as a change of cells (0, 0) to (7, 4), while a sixth column forces a
        // reset. An empty old table never counts as the same shape, so the last row below is at
        // least 0.
        auto const same_shape =
            !table->rows.empty() && next.rows.size() == table->rows.size() && next.column_count() == old_columns;
        // Compared here because set_table moves `next` away and replaces the old table.
        auto const formula_changed = next.has_formula != table->has_formula;
        if (!same_shape)
            model->beginResetModel();
        set_table(std::move(next));
        if (!same_shape) {
            model->endResetModel();
        } else if (old_columns > 0) {
            auto const last_row = static_cast<int>(table->rows.size()) - 1;
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(last_row, old_columns - 1), {});
            Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, old_columns - 1);
        }
        // Sent once the new table is in place, so that a listener reading has_formula gets the new
        // value.
        if (formula_changed)
            Q_EMIT model->has_formula_changed();
    }

    // Puts an empty table in place, not a null one, since the other methods use `table` unchecked.
    // The reset is sent only if there was something to show, so clearing an empty model is silent.
    void clear()
    {
        auto const had_formula = table->has_formula;
        auto const had_content = !table->rows.empty() || table->column_count() > 0;
        if (had_content)
            model->beginResetModel();
        set_table(ResultTableText{.label_type = label_type});
        if (had_content)
            model->endResetModel();
        if (had_formula)
            Q_EMIT model->has_formula_changed();
    }

    // The one place that replaces the table, so that row_lines keeps one entry per row;
    // ResultModel::row_lines checks its argument against the table's rows and then indexes this
    // vector.
    void set_table(ResultTableText next)
    {
        table = std::make_shared<ResultTableText const>(std::move(next));
        row_lines.resize(table->rows.size());
        for (std::size_t row = 0; row < row_lines.size(); ++row)
            row_lines[row] = table->line_count(static_cast<int>(row));
    }

    // Overrides are looked up by row number, so the table's rows must stand in the order of the
    // assay's results. The caller checks the row's range.
    [[nodiscard]] bool name_overridden(int row, int column) const
    {
        return table->is_name(column) && assay &&
               assay->has_result_name_override(label_type, static_cast<std::size_t>(row));
    }
};

} // namespace detail

using detail::ResultModelPrivate;
using detail::ResultTableText;

ResultModel::ResultModel(std::shared_ptr<BaseAssay> assay, well_data::LabelType label)
    : d(std::make_unique<ResultModelPrivate>(ResultModelPrivate{.model = this, .label_type = label}))
{
    // Must come before set_assay, whose refresh reads the current table even when there is no
    // assay.
    d->set_table(ResultTableText{.label_type = label});
    d->measure = std::make_unique<QFutureWatcher<QList<qreal>>>();
    d->measurers = std::make_unique<QThreadPool>();
    // A few threads: the widths come in a fraction of the time, and the rest of the machine
    // still draws the window.
    d->measurers->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    // A cancelled measure finishes too, and may have no result to read; only a completed one is
    // passed on.
    connect(d->measure.get(), &QFutureWatcherBase::finished, this, [this] {
        if (!d->measure->isCanceled() && d->measure->future().resultCount() > 0)
            Q_EMIT columns_measured(d->measure->result());
    });
    utility::on_language_change(this, [this] { d->refresh(); });
    set_assay(std::move(assay));
}

// Cancels first, so that the wait is no longer than it must be, then waits until no worker thread
// is left running.
ResultModel::~ResultModel()
{
    d->measure->cancel();
    d->measurers->waitForDone();
}

void ResultModel::set_assay(std::shared_ptr<BaseAssay> assay)
{
    // On false the connection, the protocol and the units stay as they are and only the table is
    // reloaded.
    if (!detail::rebind_assay(d->assay, std::move(assay), this)) {
        d->refresh();
        return;
    }
    auto const protocol = d->assay ? d->assay->protocol_base() : nullptr;
    d->cuvette = protocol::capability_of<protocol::CuvetteEvaluation>(protocol.get());
    d->formula_protocol = d->cuvette != nullptr ? protocol : nullptr;
    d->measured_quantity_unit =
        protocol && protocol->measurement_unit() == "RFU" ? QStringLiteral("RFU") : QStringLiteral("OD");
    // Emptied first, so that the previous assay's unit does not remain when the new protocol has
    // no cuvette evaluation or does not evaluate.
    d->result_unit.clear();
    if (d->formula_protocol && d->formula_protocol->evaluation() != protocol::Evaluation::NoEvaluation)
        d->result_unit = d->cuvette->unit(*d->formula_protocol);
    if (d->assay) {
        // The signal names the table that changed: a samples model does not rebuild for new
        // standards.
        connect(d->assay.get(), &BaseAssay::result_changed, this, [this](well_data::LabelType label) {
            if (label == d->label_type)
                d->refresh();
        });
    }
    d->refresh();
    Q_EMIT units_changed();
}

int ResultModel::rowCount(QModelIndex const&) const
{
    return static_cast<int>(d->table->rows.size());
}

int ResultModel::columnCount(QModelIndex const&) const
{
    return d->table->column_count();
}

QVariant ResultModel::data(QModelIndex const& index, int role) const
{
    auto const row = index.row();
    auto const column = index.column();
    // An index out of range or from another model yields an empty string for every role, the
    // boolean ones included.
    if (row < 0 || column < 0 || index.model() != this || row >= rowCount() || column >= columnCount())
        return QString();
    auto const& table = *d->table;
    switch (role) {
    case TypeRole:
        // The blanks table reports Value throughout, even for a column the table counts as its
        // formula column.
        return static_cast<int>(!table.is_blanks() && table.is_formula_column(column) ? Formula : Value);
    case FormulaRole:
        if (table.is_blanks())
            return {};
        // The formula column hands out the formula object itself; other cells fall back to their
        // text with the suffix.
        if (table.is_formula_column(column) && d->formula_protocol)
            return QVariant::fromValue(d->cuvette->formula(*d->formula_protocol).get());
        return table.cell_text(row, column, format::QuantityAffixMode::AppendSuffix);
    case IsNameRole: return table.is_name(column);
    case IsNameOverriddenRole: return d->name_overridden(row, column);
    case IsExtrapolatedRole: return table.extrapolated(row, column);
    case Qt::EditRole: return table.cell_text(row, column, format::QuantityAffixMode::OmitSuffix);
    default: return table.cell_text(row, column, format::QuantityAffixMode::AppendSuffix);
    }
}

// Replacing the watched future means that finished speaks for the newest measure. The widths
// belong to the table as it is at this call: refresh does not measure again, so the caller has to
// ask anew after a change.
void ResultModel::measure_columns(QFont const& title_font, QFont const& cell_font)
{
    d->measure->cancel();
    d->measure->setFuture(detail::measure_column_widths(*d->measurers, d->table, title_font, cell_font));
}

// A row out of range counts as one line high.
int ResultModel::row_lines(int row) const
{
    return row >= 0 && row < rowCount() ? d->row_lines[static_cast<std::size_t>(row)] : 1;
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(d->table->header.size()))
        return QString();
    return d->table->title(section);
}

QHash<int, QByteArray> ResultModel::roleNames() const
{
    return {{DisplayRole, "display"},
            {TypeRole, "type"},
            {FormulaRole, "formula"},
            {IsNameRole, "isName"},
            {IsNameOverriddenRole, "isNameOverridden"},
            {IsExtrapolatedRole, "isExtrapolated"}};
}

QString ResultModel::measured_quantity_unit() const
{
    return d->measured_quantity_unit;
}

QString ResultModel::result_unit() const
{
    return d->result_unit;
}

bool ResultModel::has_formula() const
{
    return d->table->has_formula;
}

QString ResultModel::to_csv(QString const& decimal_point, QString const& delimiter) const
{
    return d->table->to_csv(d->assay.get(), decimal_point, delimiter);
}

} // namespace data::assay::view
