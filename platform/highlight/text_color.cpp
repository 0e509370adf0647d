/*
 * Picks text colours by comparing relative luminances. Each colour is converted to RGB, its
 * channels are linearised and weighted into one luminance, and two luminances form the contrast
 * ratio that text_color() tests. The fallback colours come from the light palette, whatever theme
 * is active.
 */
#include "highlight/text_color.h"

#include "highlight/theme_color.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace osr::highlight {

namespace {

double linear_channel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relative_luminance(QColor const& color)
{
    auto const rgb = color.toRgb();
    return 0.2126 * linear_channel(rgb.redF()) + 0.7152 * linear_channel(rgb.greenF()) +
           0.0722 * linear_channel(rgb.blueF());
}

} // namespace

double contrast_ratio(QColor const& first, QColor const& second)
{
    auto const a = relative_luminance(first);
    auto const b = relative_luminance(second);
    // Putting the larger luminance on top makes the argument order irrelevant, and 0.05 keeps the
    // divisor above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor text_color(QColor const& background, QColor const& preferred)
{
    auto const dark = theme_color(ThemeColor::Foreground);
    if (!background.isValid())
        return preferred.isValid() ? preferred : dark;
    if (preferred.isValid() && contrast_ratio(preferred, background) >= minimum_text_contrast)
        return preferred;
    auto const light = theme_color(ThemeColor::Background);
    return contrast_ratio(dark, background) >= contrast_ratio(light, background) ? dark : light;
}

} // namespace osr::highlight
