/*
 * Turns an assay into one CSV text: heading lines, synopsis rows, then separate blocks for the
 * heat map, the result tables and the validation. A block helper with nothing to show returns an
 * empty string, which the document function drops before joining the rest. Delimiter and decimal
 * point travel together in a CsvFormat, chosen beforehand from the settings or the locale.
 */
#include "data/assay/view/csv_export.h"

#include "data/assay/base_assay.h"
#include "data/assay/plate_assay.h"
#include "data/assay/view/detail/plate_csv.h"
#include "data/assay/view/detail/result_table_text.h"
#include "data/assay/view/detail/validation_table_text.h"
#include "data/assay/view/heatmap_time_points.h"
#include "data/meta/meta_row.h"
#include "data/meta/meta_value_pieces.h"
#include "data/protocol/base_protocol.h"
#include "data/settings/csv_options.h"

#include <QDateTime>
#include <QLocale>

namespace data::assay::view {

namespace {

// The pieces of a row value, the translation ids among them translated, joined.
QString translated_parts(meta::MetaRow const& row)
{
    QString text;
    for (auto const& piece : meta::meta_value_pieces(row))
        text += piece.id ? qtTrId(piece.text.c_str()) : QString::fromStdString(piece.text);
    return text;
}

QString synopsis_value(meta::MetaRow const& row)
{
    // A check row is the translated word followed directly by the text of its pieces; an infinity
    // row ignores its pieces and gives the sign alone. A kind outside the enumeration leaves the
    // field empty.
    switch (row.kind) {
    case meta::MetaKind::Text: return translated_parts(row);
    //% "Yes"
    case meta::MetaKind::Check: return qtTrId("synopsis-value-enabled") + translated_parts(row);
    case meta::MetaKind::Infinity: return QString(QChar(0x221E));
    }
    return {};
}

QString synopsis_lines(BaseAssay const& assay, QString const& delimiter)
{
    QString text;
    std::string const* section = nullptr;
    // Held in a local for the whole loop, because `section` points into these rows.
    auto const rows = assay.synopsis_meta();
    for (auto const& row : rows) {
        // Only neighbouring rows are compared: sections A, A, B give one blank line, while A, B, A
        // give two. The rows therefore have to arrive grouped by section.
        if (section != nullptr && *section != row.section)
            text += QLatin1Char('\n');
        section = &row.section;
        text += csv_line({qtTrId(row.name.c_str()), synopsis_value(row)}, delimiter);
    }
    return text;
}

QString table_block(BaseAssay const& assay, well_data::LabelType label, QString const& title, CsvFormat const& format)
{
    auto const table = detail::ResultTableText::of(assay, label);
    if (table.rows.empty())
        return {};
    return csv_line({title}, format.delimiter) + table.to_csv(&assay, format.decimal_point, format.delimiter);
}

QString heatmap_block(BaseAssay const& assay, std::optional<std::size_t> column, CsvFormat const& format)
{
    // An assay that is not a PlateAssay, or one without result columns, has no heat map; the check
    // comes first so that no column is looked up among none.
    auto const* plate = dynamic_cast<PlateAssay const*>(&assay);
    if (plate == nullptr || plate->plate_well_result_headers().empty())
        return {};
    // `value_or` evaluates its argument even when a column is given, so the opening column is
    // worked out on every call.
    return detail::plate_csv(detail::plate_csv_wells(*plate, column.value_or(heatmap_opening_column(*plate))), format);
}

QString validation_block(BaseAssay const& assay, QString const& delimiter)
{
    auto const rows = assay.validation_result();
    if (rows.empty())
        return {};
    //% "Assay Validation"
    return csv_line({qtTrId("validation-result-table-title")}, delimiter) +
           detail::validation_table_csv(assay.validation_result_header(), rows, delimiter);
}

} // namespace

CsvFormat csv_export_format(settings::CsvOptions const* options)
{
    // Missing options, custom options switched off and a delimiter equal to the decimal point all
    // end at the locale's pair below.
    if (options != nullptr && options->custom_enabled() && options->delimiter() != options->decimal_point())
        return {options->decimal_point(), options->delimiter()};
    auto const point = QLocale().decimalPoint();
    return {point, settings::CsvOptions::default_delimiter_for(point)};
}

QString csv_export_document(BaseAssay const& assay, CsvFormat const& format, std::optional<std::size_t> heatmap_column)
{
    auto const& delimiter = format.delimiter;
    auto const protocol = assay.protocol_base();
    // QDateTime takes the milliseconds as counted from the UTC epoch and shows them in the
    // system's local time zone.
    auto const modified = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(assay.last_modified().time_since_epoch()).count());
    QString text = csv_line({QString::fromStdString(assay.name())}, delimiter);
    // Without a protocol an empty line is still written, which keeps the time on the third line.
    text += csv_line({protocol ? QString::fromStdString(protocol->name()) : QString()}, delimiter);
    text += csv_line({modified.toString(QStringLiteral("yyyy-MM-dd hh:mm"))}, delimiter);
    // A spreadsheet of a run that ended early says so before any number.
    if (auto const completeness = assay.completeness_text(); !completeness.isEmpty())
        text += csv_line({completeness}, delimiter);
    text += synopsis_lines(assay, delimiter);
    // Everything before this already ends with a line feed, so this one makes the blank line ahead
    // of the first block.
    text += QLatin1Char('\n');

    using well_data::LabelType;
    // The list order is the order in the file.
    QStringList blocks{heatmap_block(assay, heatmap_column, format),
                       //% "Blank"
                       table_block(assay, LabelType::Blanks, qtTrId("well-label-blank"), format),
                       //% "Standard"
                       table_block(assay, LabelType::Standards, qtTrId("well-label-standard"), format),
                       //% "Sample"
                       table_block(assay, LabelType::Samples, qtTrId("well-label-sample"), format),
                       validation_block(assay, delimiter)};
    // Null and empty QStrings compare equal, so every block without text goes; left in, each would
    // add a stray line feed at the join.
    blocks.removeAll(QString());
    return text + blocks.join(QLatin1Char('\n'));
}

} // namespace data::assay::view
