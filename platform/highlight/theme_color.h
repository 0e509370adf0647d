#pragma once

#include <QColor>

namespace osr::highlight {

// The palette of the light theme. The well categories keep the numbers 18 to 20: documents, plots
// and the formula variables name them by number.
enum class ThemeColor : int {
    Background = 0,
    Foreground = 1,
    ShadedBackground = 2,
    ShadedForeground = 3,
    Accent = 4,
    SubtleBorder = 5,
    GoodForeground = 6,
    WarningForeground = 7,
    WarningBackground = 8,
    ErrorForeground = 9,
    FormulaOperator = 10,
    ComponentKnown = 18,        // standards
    ComponentUnknown = 19,      // samples
    ComponentControlBlank = 20, // blanks and controls
};

// The opaque colour of a palette entry; an invalid colour for a number outside the enumeration.
[[nodiscard]] QColor theme_color(ThemeColor entry);

} // namespace osr::highlight
