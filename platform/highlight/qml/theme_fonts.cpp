#include "highlight/qml/theme_fonts.h"

namespace osr::highlight::qml {

namespace {

// "Reader" is the family the application maps to the typeface it ships; the Material style of the
// controls uses the same family, so labels and controls match.
QFont reader_font(int pixel_size, QFont::Weight weight)
{
    QFont font(QStringLiteral("Reader"));
    font.setPixelSize(pixel_size);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont ThemeFonts::heading()
{
    return reader_font(18, QFont::DemiBold);
}

QFont ThemeFonts::body()
{
    return reader_font(14, QFont::Normal);
}

QFont ThemeFonts::small()
{
    return reader_font(12, QFont::Normal);
}

} // namespace osr::highlight::qml
