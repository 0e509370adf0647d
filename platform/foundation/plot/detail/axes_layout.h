#pragma once

#include "foundation/plot/ticks.h"
#include "foundation/plot/viewport.h"

#include <QFont>
#include <QSizeF>
#include <QString>

#include <vector>

class QLocale;

namespace osr::foundation::plot::detail {

// Where the axes of a plot go: the canvas that remains inside the item once the tick labels and
// titles have their room, and the ticks of both axes for that canvas.
struct AxesLayout {
    QRectF canvas;
    std::vector<Tick> x_ticks;
    std::vector<Tick> y_ticks;
    QString x_title; // with the unit
    QString y_title;
};

struct AxesFonts {
    QFont ticks;
    QFont titles;
};

// Lengths in pixels shared by the layout and the painting.
inline constexpr double major_tick_length = 5.0;
inline constexpr double minor_tick_length = 3.0;
inline constexpr double label_gap = 4.0;
inline constexpr double title_gap = 6.0;
inline constexpr double outer_margin = 4.0;

[[nodiscard]] AxesFonts default_axes_fonts();

// "Title (unit)", or the title alone.
[[nodiscard]] QString axis_title(QString const& title, QString const& unit);

// `view` gives the ranges and scales; its canvas is ignored.
[[nodiscard]] AxesLayout layout_axes(QSizeF size, Viewport const& view, QString const& x_title, QString const& y_title,
                                     AxesFonts const& fonts, QLocale const& locale);

} // namespace osr::foundation::plot::detail
