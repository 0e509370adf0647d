/*
 * Gives each variable category a fixed colour and picks black or white text by the brightness of
 * the background.
 */
#include "data/protocol/formula/detail/variable_palette.h"

namespace data::protocol::formula::detail {

QColor theme_color(PaletteEntry entry)
{
    switch (entry) {
    case PaletteEntry::Standards:
        return QColor::fromRgb(0x2e, 0x7d, 0x32);
    case PaletteEntry::Samples:
        return QColor::fromRgb(0x15, 0x65, 0xc0);
    case PaletteEntry::Controls:
        return QColor::fromRgb(0x9e, 0x9e, 0x9e);
    }
    return {};
}

QColor text_color(QColor const& background)
{
    // Perceived brightness after ITU-R BT.601.
    auto const brightness = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    // The grey of Controls reaches about 0.62 and gets black text; the blue of Samples, about
    // 0.34, gets white.
    return brightness > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace data::protocol::formula::detail
