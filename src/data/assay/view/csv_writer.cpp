/*
 * Writes fields, lines and numbers as CSV text. Quoting happens only in `csv_field`, which
 * `csv_line` applies to each field; `csv_number` returns its text unquoted.
 */
#include "data/assay/view/csv_writer.h"

#include "data/format/number_to_string.h"

#include <QLocale>

#include <cmath>

namespace data::assay::view {

QString csv_field(QString const& text, QString const& delimiter)
{
    // Any text contains the empty string, so without the first check an empty delimiter would
    // quote every field.
    auto const needs_quotes = (!delimiter.isEmpty() && text.contains(delimiter)) || text.contains(QLatin1Char('"')) ||
                              text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!needs_quotes)
        return text;
    QString quoted = text;
    // Doubled before the outer quotes go on, or those would be doubled too: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csv_line(QStringList const& fields, QString const& delimiter)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += delimiter;
        line += csv_field(fields[i], delimiter);
    }
    line += QLatin1Char('\n');
    return line;
}

QString csv_number(format::DisplayValue const& value, QString const& decimal_point)
{
    auto spec = value.second;
    spec.omit_group_separator = true;
    auto text = format::number_to_string(value.first, spec);
    if (std::isfinite(value.first)) {
        if (auto const locale_point = QLocale().decimalPoint(); locale_point != decimal_point)
            text.replace(locale_point, decimal_point, Qt::CaseSensitive);
    }
    // Added after the decimal point is replaced, so a "." in the prefix stays as it is.
    if (!spec.prefix.isEmpty())
        text = spec.prefix + QLatin1Char(' ') + text;
    return text;
}

} // namespace data::assay::view
