#include "data/settings/csv_options.h"

#include "log_categories.h"
#include "foundation/logging/logger.h"

#include <QLocale>
#include <QSettings>

namespace data::settings {

namespace {

QString const csv_options_group = QStringLiteral("CsvOptions");

void store_csv_option(QString const& key, QVariant const& value)
{
    QSettings settings;
    settings.beginGroup(csv_options_group);
    settings.setValue(key, value);
}

// A delimiter equal to the decimal point would split every number into two fields.
void log_refused_pair(QString const& text)
{
    osr::foundation::logging::detail::logger(log_c_app())
        ->warn("CSV options refused: the delimiter and the decimal point would both be \"{}\".", text.toStdString());
}

} // namespace

CsvOptions::CsvOptions()
{
    QSettings settings;
    settings.beginGroup(csv_options_group);
    custom_enabled_ = settings.value(QStringLiteral("custom_enabled"), false).toBool();
    decimal_point_ = settings.value(QStringLiteral("decimal_point"), QLocale().decimalPoint()).toString();
    delimiter_ = settings.value(QStringLiteral("delimiter"), default_delimiter_for(decimal_point_)).toString();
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
    if (decimal_point == delimiter_) {
        log_refused_pair(decimal_point);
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
    if (delimiter == decimal_point_) {
        log_refused_pair(delimiter);
        return;
    }
    delimiter_ = delimiter;
    store_csv_option(QStringLiteral("delimiter"), delimiter);
    Q_EMIT delimiter_changed();
}

QString CsvOptions::default_delimiter_for(QString const& decimal_point)
{
    return decimal_point == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace data::settings
