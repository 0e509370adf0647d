#pragma once

#include <QString>

namespace frame {

// Registers every entry directly in `folder` as an application font, logging each outcome.
// A missing folder loads nothing and logs nothing.
void load_fonts(QString const& folder);

// The family the user interface names ("Reader"), served by the Inter fonts of ":/fonts".
void register_reader_font_family();

} // namespace frame
