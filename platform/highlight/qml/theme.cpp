/*
 * Holds the active palette and offers the colour arithmetic that pages use on it. Theme data
 * passes through read_theme_data(), and an accepted palette replaces the old one whole, so
 * overrides of an earlier theme do not linger. One signal then refreshes every colour property.
 * The colour helpers are static and keep no state.
 */
#include "highlight/qml/theme.h"

#include "highlight/qml/log_category.h"
#include "highlight/text_color.h"

#include "foundation/logging/logger.h"

#include <algorithm>

namespace osr::highlight::qml {

namespace {

auto highlight_logger()
{
    return foundation::logging::detail::logger(log_c_highlight());
}

} // namespace

Theme::Theme(QObject* parent) : QObject(parent), fonts_(new ThemeFonts(this)) {}

bool Theme::setGlobalThemeData(QVariant const& data)
{
    auto const reading = read_theme_data(data);
    if (!reading) {
        highlight_logger()->warn("Theme data not applied, the look stays as it was: {}", reading.error().toStdString());
        return false;
    }
    for (auto const& line : reading->ignored)
        highlight_logger()->warn("Theme data: ignoring {}", line.toStdString());
    // Applying the same theme again counts as success but emits nothing, which spares the bindings
    // a pointless re-evaluation.
    if (reading->palette == palette_)
        return true;
    palette_ = reading->palette;
    Q_EMIT palette_changed();
    return true;
}

QColor Theme::mix(QColor const& first, QColor const& second, double weight)
{
    auto const w = std::clamp(weight, 0.0, 1.0);
    auto const a = first.toRgb();
    auto const b = second.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() * w + b.redF() * (1 - w)),
                            static_cast<float>(a.greenF() * w + b.greenF() * (1 - w)),
                            static_cast<float>(a.blueF() * w + b.blueF() * (1 - w)),
                            static_cast<float>(a.alphaF() * w + b.alphaF() * (1 - w)));
}

QColor Theme::withAlpha(QColor const& color, double alpha)
{
    auto result = color.toRgb();
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QColor Theme::subtleShade(QColor const& color, double amount)
{
    // The amount scales the opacity the colour already has: alpha 0.5 with amount 0.1 gives 0.05,
    // not 0.1.
    return withAlpha(color, color.alphaF() * std::clamp(amount, 0.0, 1.0));
}

QColor Theme::textColor(QColor const& background, QColor const& preferred)
{
    return text_color(background, preferred);
}

QColor Theme::lightVariant(QColor const& color)
{
    // The weight belongs to the colour itself, so black becomes 0 * 0.22 + 1 * 0.78 = 0.78 in each
    // channel.
    return mix(color, Qt::white, 0.22);
}

QColor Theme::darkVariant(QColor const& color)
{
    return mix(color, Qt::black, 0.55);
}

} // namespace osr::highlight::qml
