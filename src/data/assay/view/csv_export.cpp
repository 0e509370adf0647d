#include "data/assay/view/csv_export.h"

#include "data/assay/base_assay.h"
#include "data/assay/view/plate_result_model.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"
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
    auto const rows = assay.synopsis_meta();
    for (auto const& row : rows) {
        if (section != nullptr && *section != row.section)
            text += QLatin1Char('\n');
        section = &row.section;
        text += csv_line({qtTrId(row.name.c_str()), synopsis_value(row)}, delimiter);
    }
    return text;
}

QString table_block(QString const& title, ResultModel const* model, CsvFormat const& format)
{
    if (model == nullptr || model->rowCount() == 0)
        return {};
    return csv_line({title}, format.delimiter) + model->to_csv(format.decimal_point, format.delimiter);
}

} // namespace

CsvFormat csv_export_format(settings::CsvOptions const* options)
{
    if (options != nullptr && options->custom_enabled() && options->delimiter() != options->decimal_point())
        return {options->decimal_point(), options->delimiter()};
    auto const point = QLocale().decimalPoint();
    return {point, settings::CsvOptions::default_delimiter_for(point)};
}

QString csv_export_document(BaseAssay const& assay, CsvExportTables const& tables, CsvFormat const& format)
{
    auto const& delimiter = format.delimiter;
    auto const protocol = assay.protocol_base();
    auto const modified = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(assay.last_modified().time_since_epoch()).count());
    QString text = csv_line({QString::fromStdString(assay.name())}, delimiter);
    text += csv_line({protocol ? QString::fromStdString(protocol->name()) : QString()}, delimiter);
    text += csv_line({modified.toString(QStringLiteral("yyyy-MM-dd hh:mm"))}, delimiter);
    // A spreadsheet of a run that ended early says so before any number.
    if (auto const completeness = assay.completeness_text(); !completeness.isEmpty())
        text += csv_line({completeness}, delimiter);
    text += synopsis_lines(assay, delimiter);
    text += QLatin1Char('\n');

    QStringList blocks;
    if (tables.heatmap != nullptr && tables.heatmap->measurement_count() > 0)
        blocks.append(tables.heatmap->to_csv(format.decimal_point, delimiter));
    //% "Blank"
    blocks.append(table_block(qtTrId("well-label-blank"), tables.blanks, format));
    //% "Standard"
    blocks.append(table_block(qtTrId("well-label-standard"), tables.standards, format));
    //% "Sample"
    blocks.append(table_block(qtTrId("well-label-sample"), tables.samples, format));
    if (tables.validation != nullptr && tables.validation->rowCount() > 0) {
        //% "Assay Validation"
        blocks.append(csv_line({qtTrId("validation-result-table-title")}, delimiter) +
                      tables.validation->to_csv(format.decimal_point, delimiter));
    }
    blocks.removeAll(QString());
    return text + blocks.join(QLatin1Char('\n'));
}

} // namespace data::assay::view
