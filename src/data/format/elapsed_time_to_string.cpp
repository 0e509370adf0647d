/*
 * Formats seconds as clock text, with the series' longest time choosing the form so that all
 * labels of one series match.
 */
#include "data/format/elapsed_time_to_string.h"

#include <algorithm>

namespace data::format {

namespace {

QString two_digits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString elapsed_time_to_string(qint64 seconds, qint64 longest_seconds)
{
    qint64 const s = std::max<qint64>(seconds, 0);
    // With a longest time of 7200, 65 seconds read 00:01:05; with 600 they read 01:05.
    if (longest_seconds >= 3600) {
        //% "hrs"
        return QStringLiteral("%1:%2:%3 (%4)")
            .arg(two_digits(s / 3600), two_digits(s % 3600 / 60), two_digits(s % 60), qtTrId("unit-hours-short"));
    }
    //% "mins"
    return QStringLiteral("%1:%2 (%3)").arg(two_digits(s % 3600 / 60), two_digits(s % 60), qtTrId("unit-minutes-short"));
}

} // namespace data::format
