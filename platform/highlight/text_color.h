#pragma once

class QColor;

namespace osr::highlight {

// The contrast a text colour needs against its background (WCAG 2 level AA for normal text).
inline constexpr double minimum_text_contrast = 4.5;

// The WCAG 2 contrast ratio of two colours, from 1 (equal luminance) to 21 (black on white);
// transparency is not looked at.
[[nodiscard]] double contrast_ratio(QColor const& first, QColor const& second);

// A text colour readable on `background`: `preferred` when it is valid and reaches the minimum
// contrast, otherwise the palette's Foreground or Background, whichever contrasts more. Without a
// valid background nothing can be judged: `preferred` when valid, else Foreground.
[[nodiscard]] QColor text_color(QColor const& background, QColor const& preferred);

} // namespace osr::highlight
