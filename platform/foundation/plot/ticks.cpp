/*
 * Chooses where an axis gets its ticks and how their labels read. The pixel length and the wanted
 * label spacing set the density: a linear axis rounds its raw step up to a tidy one, while a
 * logarithmic axis walks the decades and falls back to linear steps when fewer than two powers of
 * ten lie in range. The step also sets the number of decimals, so the labels of a linear axis
 * match each other.
 */
#include "foundation/plot/ticks.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace osr::foundation::plot {

namespace {

// Beyond these magnitudes plain decimals grow too long for an axis.
constexpr double plain_upper_limit = 1e7;
constexpr int plain_decade_min = -3;
constexpr int plain_decade_max = 4;
// Minor decade ticks need this many pixels per decade to stay apart.
constexpr double minor_ticks_min_decade_px = 40.0;
// Labels at 1, 2, 5 and 10 split a decade into about 0.30, 0.40 and 0.30 of its length; at three
// spacings per decade the narrowest gap is thus about 0.9 of the wanted spacing.
constexpr double labelled_steps_min_spacings = 3.0;

// Rounds up, so ticks never come out denser than asked, apart from the tolerance: 0.03 has the
// power 0.01 and gives 0.05, while 7 passes all three factors and gives 10. The tolerance keeps a
// step a rounding error above 2 from jumping to 5.
double nice_step(double raw_step)
{
    auto const power = std::pow(10.0, std::floor(std::log10(raw_step)));
    for (auto const factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw_step * (1 - 1e-9))
            return factor * power;
    }
    return 10.0 * power;
}

int decimals_for(double step)
{
    // A step of 0.05 gives 1.3, rounded up to 2 decimals; the small subtraction keeps an exact
    // power such as 0.01 from gaining a third.
    return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

QString superscript(int exponent)
{
    static constexpr std::array<char16_t, 10> digits{u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    QString text;
    for (auto const c : QString::number(std::abs(exponent)))
        text += QChar(digits[static_cast<std::size_t>(c.digitValue())]);
    return exponent < 0 ? QString(QChar(u'⁻')) + text : text;
}

QString number_label(double value, double step, double magnitude, QLocale const& locale)
{
    if (std::abs(value) < step * 1e-6)
        value = 0.0; // no "-0" from rounding
    // Plain decimals are used up to five places; a finer step, or a large magnitude, goes on to
    // the power of ten form.
    if (magnitude < plain_upper_limit && decimals_for(step) <= -plain_decade_min + 2)
        return locale.toString(value, 'f', decimals_for(step));
    // One power of ten for the whole axis: "2.5×10⁸".
    if (value == 0.0)
        return locale.toString(0);
    auto const exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    auto const scale = std::pow(10.0, exponent);
    return locale.toString(value / scale, 'f', decimals_for(step / scale)) + QStringLiteral("×10") + superscript(exponent);
}

QString decade_label(int exponent, QLocale const& locale)
{
    if (exponent >= plain_decade_min && exponent <= plain_decade_max)
        return locale.toString(std::pow(10.0, exponent), 'f', std::max(0, -exponent));
    return QStringLiteral("10") + superscript(exponent);
}

std::vector<Tick> linear_ticks(double lower, double upper, double length_px, double spacing_px,
                               QLocale const& locale)
{
    auto const count = std::max(1.0, std::floor(length_px / spacing_px));
    auto const step = nice_step((upper - lower) / count);
    auto const magnitude = std::max(std::abs(lower), std::abs(upper));
    std::vector<Tick> ticks;
    // For 0 to 10 on 400 px with 100 px spacing the raw step 2.5 becomes 5, giving 0, 5 and 10.
    // Multiplying the index instead of adding up steps keeps rounding errors from growing, and the
    // tolerances keep ticks that fall on a bound.
    for (auto i = std::ceil(lower / step - 1e-9); i * step <= upper + step * 1e-9; i += 1.0)
        ticks.push_back({i * step, true, number_label(i * step, step, magnitude, locale)});
    return ticks;
}

std::vector<Tick> log_ticks(AxisRange range, double length_px, double spacing_px, QLocale const& locale)
{
    auto const lower = std::log10(range.lower);
    auto const upper = std::log10(range.upper);
    auto const decade_px = length_px / (upper - lower);
    auto const first = static_cast<int>(std::ceil(lower - 1e-9));
    auto const last = static_cast<int>(std::floor(upper + 1e-9));
    // With fewer than two decades in view, decades alone would leave the axis nearly unlabelled.
    if (last - first < 1)
        return linear_ticks(range.lower, range.upper, length_px, spacing_px, locale);
    // At 30 px per decade and 80 px spacing every third decade is kept. The test below takes
    // multiples of this number rather than counting from the first visible decade, so a pan does
    // not change which decades are labelled.
    auto const every = std::max(1, static_cast<int>(std::ceil(spacing_px / decade_px)));
    auto const with_minor = every == 1 && decade_px >= minor_ticks_min_decade_px;
    // Few, wide decades get labels at 2 and 5 as well.
    auto const label_steps = last - first < 3 && decade_px >= labelled_steps_min_spacings * spacing_px;
    std::vector<Tick> ticks;
    // Starts one decade early for the minor ticks below the first visible power of ten: a range
    // from 30 to 5000 has first = 2, yet 30 to 90 belong to exponent 1.
    for (auto exponent = first - 1; exponent <= last; ++exponent) {
        auto const decade = std::pow(10.0, exponent);
        if (exponent >= first && exponent % every == 0)
            ticks.push_back({decade, true, decade_label(exponent, locale)});
        if (!with_minor)
            continue;
        for (auto factor = 2; factor <= 9; ++factor) {
            auto const value = factor * decade;
            if (value < range.lower || value > range.upper)
                continue;
            if (label_steps && (factor == 2 || factor == 5))
                ticks.push_back({value, true, number_label(value, decade, decade * 10, locale)});
            else
                ticks.push_back({value, false, {}});
        }
    }
    std::ranges::sort(ticks, {}, &Tick::value);
    return ticks;
}

} // namespace

std::vector<Tick> axis_ticks(AxisRange range, bool log, double length_px, double spacing_px, QLocale const& locale)
{
    // The negated comparisons turn away NaN as well as zero, negative and reversed input.
    if (!(length_px > 0.0) || !(spacing_px > 0.0) || !(range.upper > range.lower))
        return {};
    return log ? log_ticks(range, length_px, spacing_px, locale)
               : linear_ticks(range.lower, range.upper, length_px, spacing_px, locale);
}

} // namespace osr::foundation::plot
