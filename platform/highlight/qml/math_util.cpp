/*
 * Formats numbers for QML in the default locale. formatNumber turns loose script values into a
 * NumberFormat, and format_number deals with the non-finite values before any logarithm is taken,
 * then hands 's' to the prefix code and the rest to QLocale.
 */
#include "highlight/qml/math_util.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace osr::highlight::qml {

namespace {

constexpr int largest_si_step = 8;
// y z a f p n µ m (none) k M G T P E Z Y: steps of a thousand from 10^-24 to 10^24.
constexpr std::array<char const*, 2 * largest_si_step + 1> si_prefixes{
    "y", "z", "a", "f", "p", "n", "\u00b5", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};

QLocale locale_for(NumberFormat const& format)
{
    QLocale locale;
    if (format.omit_group_separator)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

double rounded(double value, int decimals)
{
    auto const scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString format_short(double value, NumberFormat const& format)
{
    auto const decimals = std::max(0, format.decimals.value_or(2));
    // The power of a thousand: 45123 has a logarithm of about 4.65, a third of that is 1.55, and
    // the floor 1 selects "k". Zero has no logarithm and takes step 0.
    auto step = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value)) / 3));
    // Keeps the index within the prefix table; values beyond it get a mantissa outside the usual
    // range.
    step = std::clamp(step, -largest_si_step, largest_si_step);
    auto mantissa = rounded(value / std::pow(1000.0, step), decimals);
    // 999.999 rounds up to the next prefix's 1.
    if (std::abs(mantissa) >= 1000 && step < largest_si_step) {
        ++step;
        // Divides the original value again: 999999 first rounds to 1000 at "k", then gives "1M".
        mantissa = rounded(value / std::pow(1000.0, step), decimals);
    }
    // The shortest form drops trailing zeros, so 45.10 shows as 45.1.
    return locale_for(format).toString(mantissa, 'f', QLocale::FloatingPointShortest) +
           QString::fromUtf8(si_prefixes.at(static_cast<std::size_t>(step + largest_si_step)));
}

} // namespace

QString format_number(double value, NumberFormat const& format)
{
    if (std::isnan(value))
        return {};
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221e") : QStringLiteral("-\u221e");
    if (format.format == 's')
        return format_short(value, format);
    return locale_for(format).toString(value, format.format, format.decimals.value_or(QLocale::FloatingPointShortest));
}

QString MathUtil::formatNumber(QVariant const& value, QVariantMap const& options)
{
    auto ok = false;
    // For null, `ok` stays false and the placeholder 0.0 is never formatted.
    auto const number = value.isNull() ? 0.0 : value.toDouble(&ok);
    if (!ok)
        return {};
    NumberFormat format;
    if (auto const decimals = options.value(QStringLiteral("decimals")); decimals.isValid() && !decimals.isNull())
        format.decimals = decimals.toInt();
    auto const letter = options.value(QStringLiteral("format")).toString();
    // The length test matters because contains() also accepts an empty text or "fe".
    if (letter.size() == 1 && QStringLiteral("gfes").contains(letter))
        format.format = letter.at(0).toLatin1();
    else if (format.decimals)
        format.format = 'f';
    format.omit_group_separator = options.value(QStringLiteral("omitGroupSeparator")).toBool();
    return format_number(number, format);
}

} // namespace osr::highlight::qml
