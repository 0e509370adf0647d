/*
 * Divides a plot's area between its canvas and the text around it. The order of steps matters:
 * font heights alone settle the canvas height, which decides the y ticks; their widest label
 * settles the left margin, and only then is the width for the x ticks known. The margins are built
 * from the same lengths the painting uses, so a change to one side needs the other.
 */
#include "foundation/plot/detail/axes_layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>

namespace osr::foundation::plot::detail {

namespace {

constexpr double tick_font_px = 11.0;
constexpr double title_font_px = 12.0;
// Room between neighbouring labels: y labels are one line high, x labels as wide as their text.
constexpr double y_label_spacing_lines = 3.0;
constexpr double x_label_min_spacing = 60.0;
constexpr double x_label_gap = 16.0;
constexpr double min_right_margin = 12.0;

double widest(std::vector<Tick> const& ticks, QFontMetricsF const& metrics)
{
    // Ticks without a label add nothing, and an empty list gives 0.
    double width = 0.0;
    for (auto const& tick : ticks)
        width = std::max(width, metrics.horizontalAdvance(tick.label));
    return width;
}

} // namespace

AxesFonts default_axes_fonts()
{
    auto ticks = QGuiApplication::font();
    ticks.setPixelSize(static_cast<int>(tick_font_px));
    auto titles = QGuiApplication::font();
    titles.setPixelSize(static_cast<int>(title_font_px));
    titles.setWeight(QFont::Medium);
    return {ticks, titles};
}

QString axis_title(QString const& title, QString const& unit)
{
    if (unit.isEmpty())
        return title;
    // A unit without a title stands alone, without parentheses.
    if (title.isEmpty())
        return unit;
    // The two-string form of arg fills both places in one pass, so a "%2" inside the title stays
    // as text.
    return QStringLiteral("%1 (%2)").arg(title, unit);
}

AxesLayout layout_axes(QSizeF size, Viewport const& view, QString const& x_title, QString const& y_title,
                       AxesFonts const& fonts, QLocale const& locale)
{
    QFontMetricsF const tick_metrics(fonts.ticks);
    QFontMetricsF const title_metrics(fonts.titles);
    AxesLayout layout{{}, {}, {}, x_title, y_title};

    // The topmost y label is centred on its tick and may rise half a line above the canvas.
    auto const top = outer_margin + tick_metrics.height() / 2;
    auto const x_title_room = x_title.isEmpty() ? 0.0 : title_gap + title_metrics.height();
    auto const bottom = major_tick_length + label_gap + tick_metrics.height() + x_title_room + outer_margin;
    // An item too small for its margins, or not yet sized, still gets a canvas one pixel high.
    auto const canvas_height = std::max(1.0, size.height() - top - bottom);
    layout.y_ticks = axis_ticks(view.y, view.y_log, canvas_height, tick_metrics.height() * y_label_spacing_lines, locale);

    auto const y_title_room = y_title.isEmpty() ? 0.0 : title_metrics.height() + title_gap;
    auto const left = outer_margin + y_title_room + widest(layout.y_ticks, tick_metrics) + label_gap + major_tick_length;

    // The x labels' widths decide how many fit, and the last one may reach past the canvas.
    auto const width_for = [&](double right) { return std::max(1.0, size.width() - left - right); };
    auto right = min_right_margin;
    // A first pass with the smallest right margin, made only to learn how wide the labels are.
    layout.x_ticks = axis_ticks(view.x, view.x_log, width_for(right), x_label_min_spacing, locale);
    auto const label_width = widest(layout.x_ticks, tick_metrics);
    // A label centred on the right edge reaches half its width past it: 50 pixels wide needs 25 +
    // 4 = 29, more than the minimum of 12.
    right = std::max(min_right_margin, label_width / 2 + outer_margin);
    // The second pass uses the final width and keeps labels apart: the same 50 pixel label asks
    // for a spacing of 66 instead of 60.
    layout.x_ticks = axis_ticks(view.x, view.x_log, width_for(right),
                                std::max(x_label_min_spacing, label_width + x_label_gap), locale);

    layout.canvas = QRectF(left, top, width_for(right), canvas_height);
    return layout;
}

} // namespace osr::foundation::plot::detail
