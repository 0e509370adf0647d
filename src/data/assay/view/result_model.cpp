#include "data/assay/view/result_model.h"

#include "data/assay/base_assay.h"
#include "data/assay/view/csv_writer.h"
#include "data/assay/view/detail/rebind_assay.h"
#include "data/assay/extrapolation.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/protocol_readers.h"
#include "utility/language_change.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <string_view>

namespace data::assay::view {

namespace detail {

namespace {

using format::QuantityAffixMode;

struct TitlePatterns {
    QRegularExpression number{QStringLiteral(R"(_(\d+))")};
    QRegularExpression wavelength{QStringLiteral("[a-z]+@([a-z0-9]+)"), QRegularExpression::CaseInsensitiveOption};
    QRegularExpression reference{QStringLiteral(R"(\|(.+))")};

    static TitlePatterns const& get()
    {
        static TitlePatterns const patterns;
        return patterns;
    }
};

bool is_corrected(std::string_view key)
{
    return key.starts_with("corrected");
}

bool is_reading_column(std::string_view key)
{
    static constexpr std::string_view known[] = {"name",
                                                 "well",
                                                 "readout",
                                                 "dilution",
                                                 "result",
                                                 "",
                                                 "concentration",
                                                 "standard concentration",
                                                 "mean",
                                                 "mean corrected",
                                                 "b0",
                                                 "mean b0",
                                                 "variation corrected",
                                                 "variation concentration",
                                                 "number",
                                                 "time"};
    return !is_corrected(key) && std::ranges::find(known, key) == std::end(known);
}

// Columns that the blanks table leaves empty: a blank has no name, result or dilution of its own.
bool is_empty_in_blanks(std::string_view key)
{
    return key == "name" || key == "result" || key == "dilution" || key == "number" || key == "time" ||
           is_corrected(key);
}

std::optional<int> key_number(QString const& key)
{
    auto const match = TitlePatterns::get().number.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    auto const number = match.captured(1).toInt(&ok);
    return ok ? number : 0;
}

// "450 (620)" for a reading column of a wavelength and its reference.
QString wavelength_title(QString key)
{
    auto const& patterns = TitlePatterns::get();
    if (key.contains(QLatin1Char('@')))
        key.replace(patterns.wavelength, QStringLiteral("\\1"));
    return key.replace(patterns.reference, QStringLiteral(" (\\1)"));
}

} // namespace

QString format_label_result_cell(table::LabelResultCell const& cell, QuantityAffixMode mode)
{
    struct Visitor {
        QuantityAffixMode mode;

        QString operator()(std::string const& text) const
        {
            //% "Excluded"
            return text == "result-well-excluded" ? qtTrId("result-well-excluded") : QString::fromStdString(text);
        }
        QString operator()(format::DisplayValue const& value) const
        {
            return format::display_value_to_string(value, mode);
        }
        QString operator()(std::vector<format::DisplayValue> const& values) const
        {
            QStringList lines;
            for (auto const& value : values)
                lines.append(format::display_value_to_string(value, mode));
            return lines.join(QLatin1Char('\n'));
        }
    };
    return std::visit(Visitor{mode}, cell);
}

struct ResultModelPrivate {
    ResultModel* model;
    std::shared_ptr<BaseAssay> assay;
    // The assay's protocol when it has a single-cuvette evaluation formula, with its reader.
    std::shared_ptr<protocol::BaseProtocol> formula_protocol;
    protocol::ProtocolReader const* formula_reader = nullptr;
    well_data::LabelType label_type;
    std::vector<std::string> header;
    std::vector<table::LabelResultRow> rows;
    int reading_column_count = 0;
    bool has_formula = false;
    QString measured_quantity_unit = QStringLiteral("OD");
    QString result_unit;

    [[nodiscard]] int column_count() const { return static_cast<int>(header.size()) + (has_formula ? 1 : 0); }
    [[nodiscard]] bool is_blanks() const { return label_type == well_data::LabelType::Blanks; }
    [[nodiscard]] bool is_formula_column(int column) const { return has_formula && column == column_count() - 1; }

    [[nodiscard]] bool formula_shown() const
    {
        using protocol::Analysis;
        using protocol::Evaluation;
        return formula_protocol && formula_protocol->evaluation() == Evaluation::Quantitative &&
               formula_protocol->analysis() == Analysis::Direct &&
               !formula_reader->evaluation_formula_text(*formula_protocol).empty() &&
               !formula_protocol->is_hidden_restriction(protocol::RestrictionKey::EvaluationMethod);
    }

    void refresh()
    {
        if (!assay) {
            clear();
            return;
        }
        auto new_rows = assay->result(label_type);
        auto new_header = assay->result_header(label_type);
        auto const new_formula = formula_shown();
        auto const old_columns = column_count();
        auto const new_columns = static_cast<int>(new_header.size()) + (new_formula ? 1 : 0);
        auto const same_shape = !rows.empty() && new_rows.size() == rows.size() && new_columns == old_columns;
        auto const formula_changed = new_formula != has_formula;
        if (!same_shape)
            model->beginResetModel();
        rows = std::move(new_rows);
        header = std::move(new_header);
        has_formula = new_formula;
        reading_column_count = static_cast<int>(std::ranges::count_if(header, is_reading_column));
        if (!same_shape) {
            model->endResetModel();
        } else if (old_columns > 0) {
            auto const last_row = static_cast<int>(rows.size()) - 1;
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(last_row, old_columns - 1), {});
            Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, old_columns - 1);
        }
        if (formula_changed)
            Q_EMIT model->has_formula_changed();
    }

    void clear()
    {
        auto const had_formula = has_formula;
        auto const had_content = !rows.empty() || column_count() > 0;
        if (had_content)
            model->beginResetModel();
        header.clear();
        rows.clear();
        reading_column_count = 0;
        has_formula = false;
        if (had_content)
            model->endResetModel();
        if (had_formula)
            Q_EMIT model->has_formula_changed();
    }

    [[nodiscard]] QString title(int section) const
    {
        auto const& key = header[static_cast<std::size_t>(section)];
        if (is_blanks() && (key.empty() || key == "name" || key == "result" || key == "dilution" ||
                            key == "concentration" || key == "standard concentration" || key == "number" ||
                            key == "time" || is_corrected(key)))
            return {};
        auto const qkey = QString::fromStdString(key);
        //% "Name"
        if (key == "name") return qtTrId("column-title-name");
        //% "Position(s)"
        if (key == "well") return qtTrId("column-title-position");
        //% "Readout"
        if (key == "readout") return qtTrId("column-title-readout");
        //% "Result"
        if (key == "result") return qtTrId("column-title-result");
        //% "Dilution"
        if (key == "dilution") return qtTrId("column-title-dilution-factor");
        if (key.empty()) return {};
        //% "Concentration"
        if (key == "concentration") return qtTrId("column-title-concentration");
        //% "Standard Concentration"
        if (key == "standard concentration") return qtTrId("column-title-standard-concentration");
        if (is_corrected(key)) {
            if (auto const number = key_number(qkey); number && reading_column_count > 1)
                //% "Corrected #%1"
                return qtTrId("column-title-corrected-multi").arg(*number);
            //% "Corrected"
            return qtTrId("column-title-corrected");
        }
        //% "Mean"
        if (key == "mean") return qtTrId("column-title-mean");
        //% "Mean corrected"
        if (key == "mean corrected") return qtTrId("column-title-mean-corrected");
        //% "B0 value(s)"
        if (key == "b0") return qtTrId("column-title-b0");
        //% "Mean B0 value"
        if (key == "mean b0") return qtTrId("column-title-mean-b0");
        //% "Meas Variation"
        if (key == "variation corrected") return qtTrId("column-title-meas-variation");
        //% "Conc. Variation"
        if (key == "variation concentration") return qtTrId("column-title-conc-variation");
        //% "Number"
        if (key == "number") return qtTrId("column-title-number");
        //% "Time"
        if (key == "time") return qtTrId("column-title-time");
        //% "%1 Values"
        if (key == "value") return qtTrId("column-title-values").arg(measured_quantity_unit);
        return reading_title(qkey);
    }

    [[nodiscard]] QString reading_title(QString const& key) const
    {
        auto const quantitative_cuvette =
            formula_protocol && formula_protocol->evaluation() == protocol::Evaluation::Quantitative;
        if (auto const number = key_number(key); number && quantitative_cuvette && reading_column_count > 1)
            //% "Readout #%1"
            return qtTrId("column-title-readout-multi").arg(*number);
        if (key.contains(QLatin1Char('@')) || key.contains(QLatin1Char('|')))
            return wavelength_title(key);
        //% "Readout"
        return qtTrId("column-title-readout-single");
    }

    [[nodiscard]] table::LabelResultCell const* cell(int row, int column) const
    {
        auto const& cells = rows[static_cast<std::size_t>(row)];
        if (column >= static_cast<int>(cells.size()) || column >= static_cast<int>(header.size()))
            return nullptr;
        return &cells[static_cast<std::size_t>(column)];
    }

    [[nodiscard]] bool shows_empty(int column) const
    {
        return is_blanks() && column < static_cast<int>(header.size()) &&
               is_empty_in_blanks(header[static_cast<std::size_t>(column)]);
    }

    [[nodiscard]] bool extrapolated(int row, int column) const
    {
        auto const* value = cell(row, column);
        auto const* number = value != nullptr && !shows_empty(column) ? std::get_if<format::DisplayValue>(value) : nullptr;
        return number != nullptr && is_marked_extrapolated(number->second);
    }

    [[nodiscard]] QString cell_text(int row, int column, QuantityAffixMode mode) const
    {
        auto const* value = cell(row, column);
        if (value == nullptr || shows_empty(column))
            return {};
        return format_label_result_cell(*value, mode);
    }

    [[nodiscard]] bool is_name(int column) const
    {
        return column < static_cast<int>(header.size()) && header[static_cast<std::size_t>(column)] == "name";
    }

    [[nodiscard]] bool name_overridden(int row, int column) const
    {
        return is_name(column) && assay && assay->has_result_name_override(label_type, static_cast<std::size_t>(row));
    }

    // The CSV lines of one cell: one per number of a list or per line of a text the evaluation
    // made (a group's well positions); a name is the user's text and stays one field, line breaks
    // and all.
    [[nodiscard]] QStringList csv_lines(int row, int column, QString const& decimal_point) const
    {
        auto const* value = cell(row, column);
        if (value == nullptr || shows_empty(column))
            return {QString()};
        QStringList lines;
        if (auto const* number = std::get_if<format::DisplayValue>(value)) {
            lines.append(csv_number(*number, decimal_point));
        } else if (auto const* numbers = std::get_if<std::vector<format::DisplayValue>>(value)) {
            for (auto const& n : *numbers)
                lines.append(csv_number(n, decimal_point));
        } else if (auto const text = format_label_result_cell(*value, QuantityAffixMode::OmitSuffix); is_name(column)) {
            lines.append(text);
        } else {
            lines = text.split(QLatin1Char('\n'));
        }
        if (lines.isEmpty())
            lines.append(QString());
        if (name_overridden(row, column)) {
            for (auto& line : lines)
                line += QLatin1Char(' ') + qtTrId("synopsis-value-overridden");
        }
        return lines;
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
    d->formula_reader = protocol::protocol_reader(protocol.get());
    if (d->formula_reader != nullptr && d->formula_reader->evaluation_formula == nullptr)
        d->formula_reader = nullptr;
    d->formula_protocol = d->formula_reader != nullptr ? protocol : nullptr;
    d->measured_quantity_unit =
        protocol && protocol->measurement_unit() == "RFU" ? QStringLiteral("RFU") : QStringLiteral("OD");
    d->result_unit.clear();
    if (d->formula_protocol && d->formula_protocol->evaluation() != protocol::Evaluation::NoEvaluation)
        d->result_unit = d->formula_reader->evaluation_unit(*d->formula_protocol);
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
    return static_cast<int>(d->rows.size());
}

int ResultModel::columnCount(QModelIndex const&) const
{
    return d->column_count();
}

QVariant ResultModel::data(QModelIndex const& index, int role) const
{
    auto const row = index.row();
    auto const column = index.column();
    if (row < 0 || column < 0 || index.model() != this || row >= rowCount() || column >= columnCount())
        return QString();
    switch (role) {
    case TypeRole:
        return static_cast<int>(!d->is_blanks() && d->is_formula_column(column) ? Formula : Value);
    case FormulaRole:
        if (d->is_blanks())
            return {};
        if (d->is_formula_column(column) && d->formula_protocol)
            return QVariant::fromValue(d->formula_reader->evaluation_formula(*d->formula_protocol).get());
        return d->cell_text(row, column, format::QuantityAffixMode::AppendSuffix);
    case IsNameRole: return d->is_name(column);
    case IsNameOverriddenRole: return d->name_overridden(row, column);
    case IsExtrapolatedRole: return d->extrapolated(row, column);
    case Qt::EditRole: return d->cell_text(row, column, format::QuantityAffixMode::OmitSuffix);
    default: return d->cell_text(row, column, format::QuantityAffixMode::AppendSuffix);
    }
}

QStringList ResultModel::widest_lines(int column) const
{
    // How much shorter than the longest a line may be and still be the widest in a proportional font.
    constexpr qsizetype slack = 3;
    if (column < 0 || column >= columnCount())
        return {};
    QStringList lines;
    for (int row = 0; row < rowCount(); ++row)
        lines.append(d->cell_text(row, column, format::QuantityAffixMode::AppendSuffix).split(QLatin1Char('\n')));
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

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(d->header.size()))
        return QString();
    return d->title(section);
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
    return d->has_formula;
}

QString ResultModel::to_csv(QString const& decimal_point, QString const& delimiter) const
{
    // A blank has no name, result or formula of its own: its table keeps where and what was read.
    std::vector<int> columns;
    for (int column = 0; column < columnCount(); ++column) {
        if (!d->is_blanks()) {
            columns.push_back(column);
        } else if (column < static_cast<int>(d->header.size())) {
            auto const& key = d->header[static_cast<std::size_t>(column)];
            if (key == "well" || key == "readout" || detail::is_reading_column(key))
                columns.push_back(column);
        }
    }

    QStringList titles;
    for (auto const column : columns)
        titles.append(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QString text = csv_line(titles, delimiter);
    for (int row = 0; row < rowCount(); ++row) {
        std::vector<QStringList> cells;
        qsizetype line_count = 1;
        for (auto const column : columns) {
            cells.push_back(d->csv_lines(row, column, decimal_point));
            line_count = std::max(line_count, cells.back().size());
        }
        for (qsizetype line = 0; line < line_count; ++line) {
            QStringList fields;
            for (auto const& lines : cells)
                fields.append(line < lines.size() ? lines[line] : QString());
            text += csv_line(fields, delimiter);
        }
    }
    return text;
}

} // namespace data::assay::view
