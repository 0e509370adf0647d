/*
 * Turns stored number formats into display specs, resolving translation ids to text during the
 * conversion, so a spec keeps the language it was built in.
 */
#include "data/format/number_spec_conversion.h"

#include "foundation/data/v2/double_value.h"

namespace data::format {

namespace {

QString text_of(std::optional<std::string> const& text)
{
    // An absent text becomes a null QString, which counts as empty for the display callers.
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

NumberDisplaySpec to_number_display_spec(osr::foundation::data::v2::NumberSpec const& spec)
{
    NumberDisplaySpec display;
    display.format = spec.format;
    display.precision = spec.precision;
    display.truncate = spec.truncate;
    display.omit_group_separator = spec.omit_group_separator;
    // An id that is present but empty counts as absent, so an empty reason still falls through to
    // the text id.
    if (spec.nan_reason_id && !spec.nan_reason_id->empty())
        display.nan_text = qtTrId(spec.nan_reason_id->c_str());
    else if (spec.nan_text_id && !spec.nan_text_id->empty())
        display.nan_text = qtTrId(spec.nan_text_id->c_str());
    display.prefix = text_of(spec.prefix);
    display.suffix = text_of(spec.suffix);
    display.infinity_mode = 3;
    return display;
}

DisplayValue to_display_value(osr::foundation::data::v2::DoubleValue const& value)
{
    return {value.value.value(), value.number_spec ? to_number_display_spec(*value.number_spec) : NumberDisplaySpec{}};
}

} // namespace data::format
