/*
 * Shows the assay's validation result as a table and gives each row a formula object and a table
 * of its variables, both made from the row's stored text. On a new result, a new assay or a new
 * language, refresh copies the rows and header, works out the column order, checks the needed
 * columns and then makes the formula entries; each step relies on the one before. Two column
 * numberings are in use: the model's, which the view passes in, and the stored one, which indexes
 * header and cells. Stored numbers must not go through stored_column again.
 */
#include "data/assay/view/validation_result_model.h"

#include "data/assay/base_assay.h"
#include "data/assay/assay_log.h"
#include "data/assay/view/detail/rebind_assay.h"
#include "data/assay/view/detail/validation_table_text.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "utility/language_change.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace data::assay::view {

namespace detail {

namespace {

using protocol::formula::Formula;
using protocol::formula::editing::FormulaVariableTableModel;

} // namespace

// The view gets plain pointers to these objects through data(), so the entry has to stay in
// formula_entries for as long as they are used.
struct FormulaEntry {
    std::shared_ptr<Formula> formula;
    std::shared_ptr<FormulaVariableTableModel> variables;
};

struct ValidationResultModelPrivate {
    ValidationResultModel* model;
    std::shared_ptr<BaseAssay> assay;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // One per row, empty where the row lacks its formula or blank-correction cell, so that an entry
    // always belongs to the row of the same number.
    std::vector<std::optional<FormulaEntry>> formula_entries;
    std::optional<std::size_t> status_column;
    // The stored column of each column of the model: the stored order with the blank correction,
    // which the view does not show, last.
    std::vector<std::size_t> columns;

    // Gives the stored number, not the model's; of two columns with the same key the first wins.
    [[nodiscard]] std::optional<std::size_t> column_of(std::string_view key) const
    {
        auto const found = std::ranges::find(header, key);
        if (found == header.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - header.begin());
    }

    // A column past the header is the stored one of the same number.
    [[nodiscard]] std::size_t stored_column(int column) const
    {
        auto const index = static_cast<std::size_t>(column);
        return index < columns.size() ? columns[index] : index;
    }

    // The key of a model column, empty when out of range. It is a view into `header` and must not
    // be kept across a refresh.
    [[nodiscard]] std::string_view key_of(int column) const
    {
        return column >= 0 && column < static_cast<int>(header.size()) ? std::string_view(header[stored_column(column)])
                                                                        : std::string_view();
    }

    // Checks the column against the row's own length, as a row may be shorter than the header.
    // Null means that there is no such cell, which differs from a cell with empty text.
    [[nodiscard]] std::string const* stored_cell(int row, std::size_t column) const
    {
        if (row < 0 || row >= static_cast<int>(rows.size()))
            return nullptr;
        auto const& cells = rows[static_cast<std::size_t>(row)];
        return column < cells.size() ? &cells[column] : nullptr;
    }

    [[nodiscard]] std::string const* cell(int row, int column) const
    {
        return column < 0 ? nullptr : stored_cell(row, stored_column(column));
    }

    // One less than stored, which leaves out the blank correction at the end: a header of five
    // gives four. The max keeps an empty header at 0 instead of -1.
    [[nodiscard]] int column_count() const { return std::max(0, static_cast<int>(header.size()) - 1); }

    void refresh()
    {
        if (!assay) {
            clear();
            return;
        }
        auto new_rows = assay->validation_result();
        auto new_header = assay->validation_result_header();
        // A result without criteria has no table: nothing to show and nothing wrong.
        if (new_rows.empty() && new_header.empty()) {
            clear();
            return;
        }
        // Only the counts are compared, not the keys. Without old rows it is never the same shape,
        // so the last row announced below is at least 0.
        auto const same_shape = !rows.empty() && new_rows.size() == rows.size() && new_header.size() == header.size();
        if (!same_shape)
            model->beginResetModel();
        // Emptied before the check, so that a table lacking a column has no entries and its
        // formula roles give null pointers.
        formula_entries.clear();
        rows = std::move(new_rows);
        header = std::move(new_header);
        // With the blank correction stored at 3 of five columns, the order becomes 0, 1, 2, 4, 3,
        // and column_count then hides the last. It has to be redone with each new header, as
        // key_of and cell go through it.
        columns = columns_with_last(header, validation_blank_correction_key);

        // Done before endResetModel, since the view may read every role as soon as the reset ends.
        auto const complete = check_columns();
        if (complete)
            make_formula_entries();
        if (!same_shape)
            model->endResetModel();
        else if (!complete) {
            // The size is the same but a needed column is missing, so the old formula objects are
            // gone without successors: the view is made to drop all it holds rather than reread
            // single cells.
            model->beginResetModel();
            model->endResetModel();
        } else if (column_count() > 0) {
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(static_cast<int>(rows.size()) - 1, column_count() - 1), {});
            Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, column_count() - 1);
        }
    }

    // Logs each missing column; true when all four are there.
    bool check_columns()
    {
        auto complete = true;
        // The loop goes on after a miss, so that the log names each absent column. The reason
        // column is not among them: a table without it is still complete.
        for (auto const key :
             {validation_name_key, validation_status_key, validation_formula_key, validation_blank_correction_key}) {
            if (!column_of(key)) {
                app_log()->warn("Missing {} column in assay validation result table.", key);
                complete = false;
            }
        }
        if (!complete)
            app_log()->error("Incomplete assay validation table.");
        return complete;
    }

    // Call only after check_columns has returned true and with an assay set: the two column
    // lookups below are dereferenced without a check.
    void make_formula_entries()
    {
        status_column = column_of(validation_status_key);
        auto const formula_column = *column_of(validation_formula_key);
        auto const blank_column = *column_of(validation_blank_correction_key);
        auto const protocol = assay->protocol_base();
        formula_entries.reserve(rows.size());
        for (auto const& cells : rows) {
            if (formula_column >= cells.size() || blank_column >= cells.size()) {
                // The empty entry keeps the numbering: if row 1 of three is too short, the formula
                // of row 2 is still found at 2.
                formula_entries.emplace_back();
                continue;
            }
            auto formula = std::make_shared<Formula>();
            formula->set_text(QString::fromStdString(cells[formula_column]));
            // Only the exact text "on" turns the blank processing on; any other text leaves it
            // off.
            formula->set_blank_auto_processing(cells[blank_column] == "on");
            auto variables = std::make_shared<FormulaVariableTableModel>(
                FormulaVariableTableModel::ValidationCriterion, protocol, formula);
            // The formula is moved only here, after the variable table has been given it; both
            // work on the same object.
            formula_entries.push_back(FormulaEntry{std::move(formula), std::move(variables)});
        }
    }

    // Sends a reset only if there was something to show, so repeated calls without an assay or
    // result do not disturb the view.
    void clear()
    {
        auto const had_content = !rows.empty() || !header.empty();
        if (had_content)
            model->beginResetModel();
        rows.clear();
        header.clear();
        columns.clear();
        formula_entries.clear();
        status_column.reset();
        if (had_content)
            model->endResetModel();
    }

    // Null both for a row past the list, as when an incomplete table has no entries, and for a row
    // whose entry is empty.
    [[nodiscard]] FormulaEntry const* entry(int row) const
    {
        if (row < 0 || row >= static_cast<int>(formula_entries.size()))
            return nullptr;
        auto const& found = formula_entries[static_cast<std::size_t>(row)];
        return found ? &*found : nullptr;
    }

    // Warning is the answer for everything but the exact texts "pass" and "fail": another word, an
    // empty text, a missing cell or no status column.
    [[nodiscard]] ValidationResultModel::Status status(int row) const
    {
        auto const* text = status_column ? stored_cell(row, *status_column) : nullptr;
        if (text != nullptr && *text == "pass")
            return ValidationResultModel::Pass;
        if (text != nullptr && *text == "fail")
            return ValidationResultModel::Fail;
        return ValidationResultModel::Warning;
    }

    [[nodiscard]] QString display(int row, int column) const
    {
        auto const* text = cell(row, column);
        return text == nullptr ? QString() : validation_display(key_of(column), *text);
    }
};

} // namespace detail

using detail::ValidationResultModelPrivate;

ValidationResultModel::ValidationResultModel(std::shared_ptr<BaseAssay> assay)
    : d(std::make_unique<ValidationResultModelPrivate>(ValidationResultModelPrivate{.model = this}))
{
    // Titles and cell texts are worked out at each read, so after a language change the view only
    // has to be told to read again, which refresh does.
    utility::on_language_change(this, [this] { d->refresh(); });
    set_assay(std::move(assay));
}

ValidationResultModel::~ValidationResultModel() = default;

void ValidationResultModel::set_assay(std::shared_ptr<BaseAssay> assay)
{
    // On false the existing connection stays and only the content is reloaded; connecting again
    // would run refresh twice per change.
    if (!detail::rebind_assay(d->assay, std::move(assay), this)) {
        d->refresh();
        return;
    }
    if (d->assay)
        connect(d->assay.get(), &BaseAssay::validation_result_changed, this, [this] { d->refresh(); });
    d->refresh();
}

int ValidationResultModel::rowCount(QModelIndex const&) const
{
    return static_cast<int>(d->rows.size());
}

int ValidationResultModel::columnCount(QModelIndex const&) const
{
    return d->column_count();
}

QVariant ValidationResultModel::data(QModelIndex const& index, int role) const
{
    auto const row = index.row();
    auto const column = index.column();
    // Covers a negative or too large row or column as well as a row that ends early; every role
    // then yields an empty string, the boolean ones too.
    if (d->cell(row, column) == nullptr)
        return QString();
    auto const key = d->key_of(column);
    switch (role) {
    case DisplayRole: return d->display(row, column);
    // Answered for the whole row, whichever of its columns is asked.
    case StatusRole: return static_cast<int>(d->status(row));
    case FormulaRole: {
        auto const* entry = d->entry(row);
        // Without an entry the variant still has the pointer's type and holds null, so the view
        // can test it like any other.
        return QVariant::fromValue(entry != nullptr ? entry->formula.get() : nullptr);
    }
    case FormulaVariablesRole: {
        auto const* entry = d->entry(row);
        return QVariant::fromValue(entry != nullptr ? entry->variables.get() : nullptr);
    }
    case IsStatusRole: return key == detail::validation_status_key;
    case IsNameRole: return key == detail::validation_name_key;
    case IsFormulaRole: return key == detail::validation_formula_key;
    case IsBlankCorrectedRole: return key == detail::validation_blank_correction_key;
    case IsReasonRole: return key == detail::validation_reason_key;
    default: return false;
    }
}

QVariant ValidationResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(d->header.size()))
        return QString();
    return detail::validation_title(d->key_of(section));
}

QHash<int, QByteArray> ValidationResultModel::roleNames() const
{
    return {{DisplayRole, "display"},     {IsStatusRole, "isStatus"}, {IsNameRole, "isName"},
            {IsFormulaRole, "isFormula"}, {StatusRole, "status"},     {FormulaRole, "formula"},
            {FormulaVariablesRole, "formulaVariables"}, {IsReasonRole, "isReason"}};
}

QString ValidationResultModel::to_csv(QString const&, QString const& delimiter) const
{
    // Hands over the stored header and rows, not the model's columns, so the blank correction is
    // passed along in its stored place. The decimal point has no effect, as the cells are already
    // text.
    return detail::validation_table_csv(d->header, d->rows, delimiter);
}

} // namespace data::assay::view
