#pragma once

#include <QColor>

namespace osr::highlight {

// The roles of the palette. The well categories keep the numbers 18 to 20: documents, plots and
// the formula variables name them by number.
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
    SemiShadedBackground = 11,
    Shadow = 12,
    Separator = 13,
    InputBorder = 14,
    GoodBackground = 15,
    ComponentKnown = 18,        // standards
    ComponentUnknown = 19,      // samples
    ComponentControlBlank = 20, // blanks and controls
};

// The two palettes a theme starts from; a customer theme overrides single roles of one of them.
enum class ThemeBase : int { Light = 0, Dark = 1 };

// The opaque colour of a palette entry; an invalid colour for a number outside the enumeration.
// The application code (documents, plots) always reads the light palette, so what it stores does
// not depend on the look the user chose; the well categories are the same in both palettes.
[[nodiscard]] QColor theme_color(ThemeColor entry, ThemeBase base = ThemeBase::Light);

} // namespace osr::highlight
