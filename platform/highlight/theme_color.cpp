#include "highlight/theme_color.h"

namespace osr::highlight {

// Every foreground entry reaches a contrast of at least 4.5:1 on Background and ShadedBackground.
// The three well categories come from a palette that stays distinct under the common forms of
// colour blindness: blue standards, orange samples, grey blanks and controls.
QColor theme_color(ThemeColor entry)
{
    switch (entry) {
    case ThemeColor::Background: return QColor(0xffffff);
    case ThemeColor::Foreground: return QColor(0x1f1f1f);
    case ThemeColor::ShadedBackground: return QColor(0xf1f3f4);
    case ThemeColor::ShadedForeground: return QColor(0x5f6368);
    case ThemeColor::Accent: return QColor(0x1565c0);
    case ThemeColor::SubtleBorder: return QColor(0xdadce0);
    case ThemeColor::GoodForeground: return QColor(0x2e7d32);
    case ThemeColor::WarningForeground: return QColor(0xa35200);
    case ThemeColor::WarningBackground: return QColor(0xfff4e5);
    case ThemeColor::ErrorForeground: return QColor(0xc62828);
    case ThemeColor::FormulaOperator: return QColor(0x6a1b9a);
    case ThemeColor::ComponentKnown: return QColor(0x0072b2);
    case ThemeColor::ComponentUnknown: return QColor(0xe69f00);
    case ThemeColor::ComponentControlBlank: return QColor(0x999999);
    }
    return {};
}

} // namespace osr::highlight
