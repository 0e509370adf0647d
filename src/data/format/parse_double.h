#pragma once

#include <QLocale>

#include <optional>
#include <string>

namespace data::format {

// The number written in `text` (UTF-8) as `locale` reads numbers; nothing for an empty text or
// one the locale does not read as a number. Never throws, never logs.
std::optional<double> try_parse_double(std::string const& text, QLocale const& locale);

} // namespace data::format
