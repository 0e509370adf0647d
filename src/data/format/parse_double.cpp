#include "data/format/parse_double.h"

#include <QString>

namespace data::format {

std::optional<double> try_parse_double(std::string const& text, QLocale const& locale)
{
    if (text.empty())
        return std::nullopt;
    bool ok = false;
    double const value = locale.toDouble(QString::fromStdString(text), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace data::format
