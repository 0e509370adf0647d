#include "data/assay/view/result_model.h"

#include "data/assay/base_assay.h"
#include "data/assay/view/detail/rebind_assay.h"
#include "data/assay/view/detail/result_table_text.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/protocol_kinds.h"
#include "utility/language_change.h"

#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace data::assay::view {

namespace detail {

struct ResultModelPrivate {
    ResultModel* model;
    std::shared_ptr<BaseAssay> assay;
    // The assay's protocol when it has a single-cuvette evaluation formula, with that evaluation.
    std::shared_ptr<protocol::BaseProtocol> formula_protocol;
    protocol::CuvetteEvaluation const* cuvette = nullptr;
    well_data::LabelType label_type;
    ResultTableText table{.label_type = label_type};
    QString measured_quantity_unit = QStringLiteral("OD");
    QString result_unit;

    // The font cells were last measured in, with the advances of the characters met so far.
    std::optional<std::pair<QFont, QHash<QChar, qreal>>> measured_font;

    // The lines of a column's cells that its width is measured by: those within a few characters
    // of the longest, each once. A cell's list of readings has hundreds of lines of one length.
    [[nodiscard]] QStringList widest_lines(int column) const
    {
        // How much shorter than the longest a line may be and still be the widest in a
        // proportional font.
        constexpr qsizetype slack = 3;
        QStringList lines;
        for (int row = 0; row < static_cast<int>(table.rows.size()); ++row)
            lines.append(table.cell_text(row, column, format::QuantityAffixMode::AppendSuffix).split(QLatin1Char('\n')));
        qsizetype longest = 0;
        for (auto const& line : lines)
            longest = std::max(longest, line.size());
        QStringList widest;
        QSet<QString> taken;
        for (auto const& line : lines)
            if (line.size() >= longest - slack && !taken.contains(line)) {
                taken.insert(line);
                widest.append(line);
            }
        return widest;
    }

    // The width of the widest of `lines` in `font`, as a text item lays them out (with the font's
    // design metrics). A line's width is first summed from its characters' advances, and only the
    // few widest by that sum are laid out whole: kerning moves a line's width by a hair, and a
    // kinetic run's column has a line per well, each laid out at a cost.
    [[nodiscard]] qreal widest_line(QStringList const& lines, QFont const& font)
    {
        constexpr qsizetype laid_out = 8;
        QTextOption layout;
        layout.setUseDesignMetrics(true);
        QFontMetricsF const metrics(font);
        if (!measured_font || measured_font->first != font)
            measured_font.emplace(font, QHash<QChar, qreal>{});
        auto& advances = measured_font->second;
        std::vector<std::pair<qreal, qsizetype>> sums;
        sums.reserve(static_cast<std::size_t>(lines.size()));
        for (qsizetype index = 0; index < lines.size(); ++index) {
            qreal sum = 0;
            for (auto const character : lines[index]) {
                auto advance = advances.constFind(character);
                if (advance == advances.cend())
                    advance = advances.insert(character, metrics.horizontalAdvance(QString(character), layout));
                sum += *advance;
            }
            sums.emplace_back(sum, index);
        }
        auto const widest_sums = sums.begin() + std::min(laid_out, lines.size());
        std::partial_sort(sums.begin(), widest_sums, sums.end(), std::greater<>());
        qreal widest = 0;
        for (auto sum = sums.begin(); sum != widest_sums; ++sum)
            widest = std::max(widest, metrics.horizontalAdvance(lines[sum->second], layout));
        return widest;
    }

    void refresh()
    {
        if (!assay) {
            clear();
            return;
        }
        auto next = ResultTableText::of(*assay, label_type);
        auto const old_columns = table.column_count();
        auto const same_shape =
            !table.rows.empty() && next.rows.size() == table.rows.size() && next.column_count() == old_columns;
        auto const formula_changed = next.has_formula != table.has_formula;
        if (!same_shape)
            model->beginResetModel();
        table = std::move(next);
        if (!same_shape) {
            model->endResetModel();
        } else if (old_columns > 0) {
            auto const last_row = static_cast<int>(table.rows.size()) - 1;
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(last_row, old_columns - 1), {});
            Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, old_columns - 1);
        }
        if (formula_changed)
            Q_EMIT model->has_formula_changed();
    }

    void clear()
    {
        auto const had_formula = table.has_formula;
        auto const had_content = !table.rows.empty() || table.column_count() > 0;
        if (had_content)
            model->beginResetModel();
        table = ResultTableText{.label_type = label_type};
        if (had_content)
            model->endResetModel();
        if (had_formula)
            Q_EMIT model->has_formula_changed();
    }

    [[nodiscard]] bool name_overridden(int row, int column) const
    {
        return table.is_name(column) && assay &&
               assay->has_result_name_override(label_type, static_cast<std::size_t>(row));
    }
};

} // namespace detail

using detail::ResultModelPrivate;

ResultModel::ResultModel(std::shared_ptr<BaseAssay> assay, well_data::LabelType label)
    : d(std::make_unique<ResultModelPrivate>(ResultModelPrivate{.model = this, .label_type = label}))
{
    utility::on_language_change(this, [this] { d->refresh(); });
    set_assay(std::move(assay));
}

ResultModel::~ResultModel() = default;

void ResultModel::set_assay(std::shared_ptr<BaseAssay> assay)
{
    if (!detail::rebind_assay(d->assay, std::move(assay), this)) {
        d->refresh();
        return;
    }
    auto const protocol = d->assay ? d->assay->protocol_base() : nullptr;
    d->cuvette = protocol::capability_of<protocol::CuvetteEvaluation>(protocol.get());
    d->formula_protocol = d->cuvette != nullptr ? protocol : nullptr;
    d->measured_quantity_unit =
        protocol && protocol->measurement_unit() == "RFU" ? QStringLiteral("RFU") : QStringLiteral("OD");
    d->result_unit.clear();
    if (d->formula_protocol && d->formula_protocol->evaluation() != protocol::Evaluation::NoEvaluation)
        d->result_unit = d->cuvette->unit(*d->formula_protocol);
    if (d->assay) {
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
    return static_cast<int>(d->table.rows.size());
}

int ResultModel::columnCount(QModelIndex const&) const
{
    return d->table.column_count();
}

QVariant ResultModel::data(QModelIndex const& index, int role) const
{
    auto const row = index.row();
    auto const column = index.column();
    if (row < 0 || column < 0 || index.model() != this || row >= rowCount() || column >= columnCount())
        return QString();
    auto const& table = d->table;
    switch (role) {
    case TypeRole:
        return static_cast<int>(!table.is_blanks() && table.is_formula_column(column) ? Formula : Value);
    case FormulaRole:
        if (table.is_blanks())
            return {};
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

qreal ResultModel::content_width(int column, QFont const& title_font, QFont const& cell_font) const
{
    if (column < 0 || column >= columnCount())
        return 0;
    auto const title = QFontMetricsF(title_font).horizontalAdvance(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    return std::max(title, d->widest_line(d->widest_lines(column), cell_font));
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(d->table.header.size()))
        return QString();
    return d->table.title(section);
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
    return d->table.has_formula;
}

QString ResultModel::to_csv(QString const& decimal_point, QString const& delimiter) const
{
    return d->table.to_csv(d->assay.get(), decimal_point, delimiter);
}

} // namespace data::assay::view
