#pragma once

// The colours of the variable categories and the text colour readable on them. They stand for the
// UI kit's palette (theme colours 18, 19, 20 and its text-colour rule) until the UI kit is linked
// into the data layer; the calls keep the UI kit's shape so that they can be swapped one for one.

#include <QColor>

namespace data::protocol::formula::detail {

enum class PaletteEntry { Standards = 18, Samples = 19, Controls = 20 };

[[nodiscard]] QColor theme_color(PaletteEntry entry);
// Black on light backgrounds, white on dark ones.
[[nodiscard]] QColor text_color(QColor const& background);

} // namespace data::protocol::formula::detail
