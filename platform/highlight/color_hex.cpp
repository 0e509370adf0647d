/*
 * Formats a colour as text, testing validity first because QColor would name an invalid colour as
 * black.
 */
#include "highlight/color_hex.h"

#include <QColor>

namespace osr::highlight {

QString color_hex(QColor const& color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QString();
}

} // namespace osr::highlight
