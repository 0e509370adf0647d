#include "data/settings/csv_options.h"

#include "log/log_categories.h"
#include "foundation/logging/logger.h"

#include <QLocale>
#include <QSettings>

#include <algorithm>

namespace data::settings {

namespace {

QString const csv_options_group = QStringLiteral("CsvOptions");

void store_csv_option(QString const& key, QVariant const& value)
{
    QSettings settings;
    settings.beginGroup(csv_options_group);
    settings.setValue(key, value);
}

auto log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

void log_refused(char const* what, QString const& text, QString const& kept, QString const& reason)
{
    log()->warn("The CSV {} \"{}\" is refused, \"{}\" is kept: {}", what, text.toStdString(), kept.toStdString(),
                reason.toStdString());
}

// A character stored before it was refused: the file would misread, so the language's own is used.
QString stored_or(QString const& stored, QString const& other, QString const& fallback, char const* what)
{
    auto const reason = CsvOptions::refusal(stored, other);
    if (reason.isEmpty())
        return stored;
    log()->warn("The stored CSV {} \"{}\" is refused, \"{}\" is used instead: {}", what, stored.toStdString(),
                fallback.toStdString(), reason.toStdString());
    return fallback;
}

// The quotation mark opens quoted fields, a line break ends a row, and spreadsheets drop or split
// at spaces: a file using one as delimiter or decimal point reads as other fields and rows.
bool breaks_csv(QString const& character)
{
    return std::ranges::any_of(character, [](QChar c) { return c == QLatin1Char('"') || (c.isSpace() && c != QLatin1Char('\t')); });
}

// A number is written with digits, a sign and an exponent (in the language's own forms too): the
// same character as delimiter or decimal point would make it another number or split it. Numbers
// carry no group separator in the file, so the language's one is free.
bool is_in_numbers(QString const& character)
{
    QLocale const locale;
    auto const signs = locale.negativeSign() + locale.positiveSign() + locale.exponential();
    return std::ranges::any_of(character, [&signs](QChar c) {
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('e') ||
               c == QLatin1Char('E') || signs.contains(c, Qt::CaseInsensitive);
    });
}

} // namespace

CsvOptions::CsvOptions()
{
    QSettings settings;
    settings.beginGroup(csv_options_group);
    custom_enabled_ = settings.value(QStringLiteral("custom_enabled"), false).toBool();
    decimal_point_ = settings.value(QStringLiteral("decimal_point"), QLocale().decimalPoint()).toString();
    delimiter_ = settings.value(QStringLiteral("delimiter"), default_delimiter_for(decimal_point_)).toString();
    decimal_point_ = stored_or(decimal_point_, QString(), QLocale().decimalPoint(), "decimal point");
    delimiter_ = stored_or(delimiter_, decimal_point_, default_delimiter_for(decimal_point_), "delimiter");
}

CsvOptions::~CsvOptions() = default;

bool CsvOptions::custom_enabled() const
{
    return custom_enabled_;
}

QString CsvOptions::decimal_point() const
{
    return decimal_point_;
}

QString CsvOptions::delimiter() const
{
    return delimiter_;
}

void CsvOptions::set_custom_enabled(bool enabled)
{
    if (enabled == custom_enabled_)
        return;
    custom_enabled_ = enabled;
    store_csv_option(QStringLiteral("custom_enabled"), enabled);
    Q_EMIT custom_enabled_changed();
}

void CsvOptions::set_decimal_point(QString const& decimal_point)
{
    if (decimal_point == decimal_point_)
        return;
    if (auto const reason = refusal(decimal_point, delimiter_); !reason.isEmpty()) {
        log_refused("decimal point", decimal_point, decimal_point_, reason);
        return;
    }
    decimal_point_ = decimal_point;
    store_csv_option(QStringLiteral("decimal_point"), decimal_point);
    Q_EMIT decimal_point_changed();
}

void CsvOptions::set_delimiter(QString const& delimiter)
{
    if (delimiter == delimiter_)
        return;
    if (auto const reason = refusal(delimiter, decimal_point_); !reason.isEmpty()) {
        log_refused("delimiter", delimiter, delimiter_, reason);
        return;
    }
    delimiter_ = delimiter;
    store_csv_option(QStringLiteral("delimiter"), delimiter);
    Q_EMIT delimiter_changed();
}

QString CsvOptions::refusal(QString const& character, QString const& other)
{
    // No delimiter runs the fields together, and a longer one or a longer decimal point is read
    // by no spreadsheet. One character may take two UTF-16 units.
    if (character.toUcs4().size() != 1)
        //% "The decimal point and the delimiter must each be a single character."
        return qtTrId("app-csv-option-one-character");
    if (character == other)
        //% "The decimal point and the delimiter must be different characters."
        return qtTrId("app-csv-option-same-characters");
    if (breaks_csv(character))
        //% "Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file."
        return qtTrId("app-csv-option-refused-character");
    if (is_in_numbers(character))
        //% "Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file."
        return qtTrId("app-csv-option-number-character");
    return {};
}

QString CsvOptions::default_delimiter_for(QString const& decimal_point)
{
    return decimal_point == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace data::settings
