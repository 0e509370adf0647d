#pragma once

#include <QString>

class QColor;

namespace osr::highlight {

// The colour as a component stores it in `color_hex`: "#rrggbb" in lower case, transparency
// dropped; an empty text for an invalid colour, which readers take as "no colour of its own".
[[nodiscard]] QString color_hex(QColor const& color);

} // namespace osr::highlight
