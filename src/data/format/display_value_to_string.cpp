/*
 * Puts the affixes around the bare number text; `number_to_string` looks at neither of them, so
 * even an empty NaN text gets its prefix and unit.
 */
#include "data/format/display_value_to_string.h"

#include "data/format/number_to_string.h"

namespace data::format {

QString display_value_to_string(DisplayValue const& value, QuantityAffixMode mode)
{
    auto const& [number, spec] = value;
    QString text = number_to_string(number, spec);
    if (!spec.prefix.isEmpty())
        text = spec.prefix + QLatin1Char(' ') + text;
    if (mode == QuantityAffixMode::AppendSuffix && !spec.suffix.isEmpty())
        text += QLatin1Char(' ') + spec.suffix;
    return text;
}

} // namespace data::format
