#include "data/format/number_to_string.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace data::format {

namespace {

// Built once per overload and kept; const use from several threads is safe. The locale writes the
// exponent letter in either case depending on the Qt version; both are matched.
template<class T>
struct Patterns {
    QRegularExpression exponent{QStringLiteral(R"([eE]\+0*(\d+))")};
    QRegularExpression comma_zeros{QStringLiteral(R"(\,?0+$)")};
    QRegularExpression point_zeros{QStringLiteral(R"(\.?0+$)")};

    static Patterns const& get()
    {
        static Patterns const patterns;
        return patterns;
    }
};

// Stored formats come from files. A double carries 17 significant digits at most; a larger
// precision would only add digits that say nothing (or make a huge text), a negative one means
// nothing at all.
constexpr int most_digits = 17;

QString infinity_text(bool negative, NumberDisplaySpec const& spec)
{
    QString const sign = negative ? QStringLiteral("-") : QString();
    QString const infinity(QChar(0x221E));
    switch (spec.infinity_mode) {
    case 0: return spec.nan_text;
    case 1: return sign + QStringLiteral("infinity");
    case 2: return sign + infinity;
    default:
        //% "Out of Range"
        return QStringLiteral("%1%2 (%3)").arg(sign, infinity, qtTrId("quantity-out-of-range"));
    }
}

// Half up, towards plus infinity: 0.125 -> 0.13, -0.125 -> -0.12. A value that the scaling would
// push past the exact integers (or to infinity) is left for the locale to round.
double round_half_up(double value, int precision)
{
    if (precision < 0)
        return value;
    double const factor = std::pow(10.0, precision);
    double const scaled = value * factor;
    if (!(std::abs(scaled) < 0x1p53))
        return value;
    return std::floor(scaled + 0.5) / factor;
}

template<class T>
QString format_number(T value, NumberDisplaySpec spec)
{
    if (std::isnan(value))
        return spec.nan_text;
    if (std::isinf(value))
        return infinity_text(std::signbit(value), spec);

    auto const& patterns = Patterns<T>::get();
    char format = spec.format;
    int precision = std::clamp(spec.precision, 0, most_digits);
    int divisions = 0;
    if (format == 's') {
        format = 'f';
        spec.truncate = true;
        for (; divisions < 5 && std::abs(value) >= T(1000); ++divisions)
            value /= T(1000);
        T const magnitude = std::abs(value);
        precision = magnitude >= T(100) ? 0 : magnitude >= T(10) ? 1 : 2;
    } else if (format == 'f') {
        value = static_cast<T>(round_half_up(static_cast<double>(value), precision));
    } else if (format == 'g' && precision == 0) {
        // No significant digits given means as many as the value needs: the locale would keep a
        // single one, and a dilution of 25 would read 3E+1. A float holds no more than its own
        // digits; the shortest text of its widened double would show the binary remainder.
        precision = std::is_same_v<T, float> ? std::numeric_limits<float>::digits10 : QLocale::FloatingPointShortest;
    }

    QLocale const locale;
    QString text = locale.toString(static_cast<double>(value), format, precision);
    if (format == 'f' && precision >= 1 && spec.truncate)
        text.remove(locale.decimalPoint() == QStringLiteral(",") ? patterns.comma_zeros : patterns.point_zeros);
    if (spec.omit_group_separator) {
        if (QString const group = locale.groupSeparator(); !group.isEmpty())
            text.remove(group, Qt::CaseSensitive);
    }
    if (spec.format == 's') {
        text.append(QLatin1Char(" kMGTP"[divisions]));
        return text.trimmed();
    }
    return text.replace(patterns.exponent, QStringLiteral("E+\\1"));
}

} // namespace

QString number_to_string(double value, NumberDisplaySpec spec)
{
    return format_number(value, std::move(spec));
}

QString number_to_string(float value, NumberDisplaySpec spec)
{
    return format_number(value, std::move(spec));
}

} // namespace data::format
