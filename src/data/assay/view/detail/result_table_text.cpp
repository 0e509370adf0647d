#include "data/assay/view/detail/result_table_text.h"

#include "data/assay/base_assay.h"
#include "data/assay/extrapolation.h"
#include "data/assay/view/csv_writer.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_kinds.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <string_view>

namespace data::assay::view::detail {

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

// The text of one cell: a text, a number, or the numbers of a list one per line.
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

bool formula_shown(protocol::BaseProtocol const& protocol, protocol::CuvetteEvaluation const& cuvette)
{
    return protocol.evaluation() == protocol::Evaluation::Quantitative &&
           protocol.analysis() == protocol::Analysis::Direct &&
           !cuvette.formula_text(protocol).empty() &&
           !protocol.is_hidden_restriction(protocol::RestrictionKey::EvaluationMethod);
}

} // namespace

ResultTableText ResultTableText::of(BaseAssay const& assay, well_data::LabelType label)
{
    ResultTableText table;
    table.label_type = label;
    table.rows = assay.result(label);
    table.header = assay.result_header(label);
    table.reading_column_count = static_cast<int>(std::ranges::count_if(table.header, is_reading_column));
    auto const protocol = assay.protocol_base();
    if (protocol && protocol->measurement_unit() == "RFU")
        table.measured_quantity_unit = QStringLiteral("RFU");
    if (auto const* cuvette = protocol::capability_of<protocol::CuvetteEvaluation>(protocol.get())) {
        table.quantitative_cuvette = protocol->evaluation() == protocol::Evaluation::Quantitative;
        table.has_formula = formula_shown(*protocol, *cuvette);
    }
    return table;
}

bool ResultTableText::is_name(int column) const
{
    return column < static_cast<int>(header.size()) && header[static_cast<std::size_t>(column)] == "name";
}

QString ResultTableText::title(int section) const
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

QString ResultTableText::reading_title(QString const& key) const
{
    if (auto const number = key_number(key); number && quantitative_cuvette && reading_column_count > 1)
        //% "Readout #%1"
        return qtTrId("column-title-readout-multi").arg(*number);
    if (key.contains(QLatin1Char('@')) || key.contains(QLatin1Char('|')))
        return wavelength_title(key);
    //% "Readout"
    return qtTrId("column-title-readout-single");
}

table::LabelResultCell const* ResultTableText::cell(int row, int column) const
{
    auto const& cells = rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size()) || column >= static_cast<int>(header.size()))
        return nullptr;
    return &cells[static_cast<std::size_t>(column)];
}

bool ResultTableText::shows_empty(int column) const
{
    return is_blanks() && column < static_cast<int>(header.size()) &&
           is_empty_in_blanks(header[static_cast<std::size_t>(column)]);
}

bool ResultTableText::extrapolated(int row, int column) const
{
    auto const* value = cell(row, column);
    auto const* number = value != nullptr && !shows_empty(column) ? std::get_if<format::DisplayValue>(value) : nullptr;
    return number != nullptr && is_marked_extrapolated(number->second);
}

int ResultTableText::line_count(int row) const
{
    struct Lines {
        std::size_t operator()(std::string const& text) const
        {
            return static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
        }
        std::size_t operator()(format::DisplayValue const&) const { return 1; }
        std::size_t operator()(std::vector<format::DisplayValue> const& values) const { return values.size(); }
    };
    std::size_t most = 1;
    for (int column = 0; column < static_cast<int>(header.size()); ++column) {
        if (auto const* value = cell(row, column); value != nullptr && !shows_empty(column))
            most = std::max(most, std::visit(Lines{}, *value));
    }
    return static_cast<int>(most);
}

QString ResultTableText::cell_text(int row, int column, QuantityAffixMode mode) const
{
    auto const* value = cell(row, column);
    if (value == nullptr || shows_empty(column))
        return {};
    return format_label_result_cell(*value, mode);
}

// The CSV lines of one cell: one per number of a list or per line of a text the evaluation made
// (a group's well positions); a name is the user's text and stays one field, line breaks and all.
QStringList ResultTableText::csv_lines(int row, int column, QString const& decimal_point, bool renamed) const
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
    if (renamed && is_name(column)) {
        for (auto& line : lines)
            line += QLatin1Char(' ') + qtTrId("synopsis-value-overridden");
    }
    return lines;
}

QString ResultTableText::to_csv(BaseAssay const* assay, QString const& decimal_point, QString const& delimiter) const
{
    // A blank has no name, result or formula of its own: its table keeps where and what was read.
    std::vector<int> columns;
    for (int column = 0; column < column_count(); ++column) {
        if (!is_blanks()) {
            columns.push_back(column);
        } else if (column < static_cast<int>(header.size())) {
            auto const& key = header[static_cast<std::size_t>(column)];
            if (key == "well" || key == "readout" || is_reading_column(key))
                columns.push_back(column);
        }
    }

    QStringList titles;
    for (auto const column : columns)
        titles.append(column < static_cast<int>(header.size()) ? title(column) : QString());
    QString text = csv_line(titles, delimiter);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        auto const renamed =
            assay != nullptr && assay->has_result_name_override(label_type, static_cast<std::size_t>(row));
        std::vector<QStringList> cells;
        qsizetype line_count = 1;
        for (auto const column : columns) {
            cells.push_back(csv_lines(row, column, decimal_point, renamed));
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

} // namespace data::assay::view::detail
