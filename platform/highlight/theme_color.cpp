#include "highlight/theme_color.h"

namespace osr::highlight {

namespace {

// Every foreground entry reaches a contrast of at least 4.5:1 on Background and ShadedBackground.
// The three well categories come from a palette that stays distinct under the common forms of
// colour blindness: blue standards, orange samples, grey blanks and controls.
QColor light_color(ThemeColor entry)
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
    case ThemeColor::SemiShadedBackground: return QColor(0xf8f9fa);
    case ThemeColor::Shadow: return QColor(0, 0, 0);
    case ThemeColor::Separator: return QColor(0xe8eaed);
    case ThemeColor::InputBorder: return QColor(0x73777c);
    case ThemeColor::GoodBackground: return QColor(0xe6f4ea);
    case ThemeColor::ComponentKnown: return QColor(0x0072b2);
    case ThemeColor::ComponentUnknown: return QColor(0xe69f00);
    case ThemeColor::ComponentControlBlank: return QColor(0x999999);
    }
    return {};
}

// The dark palette keeps the same contrasts: cards a little lighter than the backdrop, foregrounds
// lightened until they read on both.
QColor dark_color(ThemeColor entry)
{
    switch (entry) {
    case ThemeColor::Background: return QColor(0x26282c);
    case ThemeColor::Foreground: return QColor(0xe8eaed);
    case ThemeColor::ShadedBackground: return QColor(0x17181b);
    case ThemeColor::ShadedForeground: return QColor(0xa9aeb5);
    case ThemeColor::Accent: return QColor(0x8ab4f8);
    case ThemeColor::SubtleBorder: return QColor(0x3c4043);
    case ThemeColor::GoodForeground: return QColor(0x81c995);
    case ThemeColor::WarningForeground: return QColor(0xf6ae5b);
    case ThemeColor::WarningBackground: return QColor(0x3a2a14);
    case ThemeColor::ErrorForeground: return QColor(0xf28b82);
    case ThemeColor::FormulaOperator: return QColor(0xd7aefb);
    case ThemeColor::SemiShadedBackground: return QColor(0x1e2023);
    case ThemeColor::Shadow: return QColor(0, 0, 0);
    case ThemeColor::Separator: return QColor(0x34373b);
    case ThemeColor::InputBorder: return QColor(0x80868b);
    case ThemeColor::GoodBackground: return QColor(0x1d3526);
    case ThemeColor::ComponentKnown:
    case ThemeColor::ComponentUnknown:
    case ThemeColor::ComponentControlBlank: return light_color(entry);
    }
    return {};
}

} // namespace

QColor theme_color(ThemeColor entry, ThemeBase base)
{
    return base == ThemeBase::Dark ? dark_color(entry) : light_color(entry);
}

} // namespace osr::highlight
