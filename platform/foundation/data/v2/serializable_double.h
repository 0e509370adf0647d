#pragma once

// A double of the stored value records. Unlike a plain double member it is always stored as a
// JSON string ("NaN", "Infinity", "-Infinity" or its shortest decimal text), so values that are
// not finite survive a round trip through JSON.

#include "foundation/json/codec_fwd.h"
#include "foundation/json/detail/json_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::detail {

class SerializableDouble {
public:
    constexpr SerializableDouble() = default;
    constexpr SerializableDouble(double value) // NOLINT(google-explicit-constructor): a drop-in double
        : value_(value)
    {
    }
    constexpr operator double() const { return value_; } // NOLINT(google-explicit-constructor)
    [[nodiscard]] constexpr double value() const { return value_; }

private:
    double value_ = 0.0;
};

// "NaN" whatever the sign or payload, "Infinity", "-Infinity", else the shortest text that reads
// back to the same value ("0.5", "2").
std::string to_stored_text(double value);

// The reverse, lenient like a C number conversion: "NaN", "Infinity", "-Infinity", else the
// decimal number at the start of the text after white space, the rest ignored ("1.5xyz" is 1.5).
// Nothing when the text does not begin with a number or the number is too large for a double.
std::optional<double> from_stored_text(std::string_view text);

} // namespace osr::foundation::data::detail

template<>
struct osr::foundation::json::Codec<osr::foundation::data::detail::SerializableDouble> {
    using Value = osr::foundation::data::detail::SerializableDouble;
    static constexpr unsigned kinds = kind_string | kind_number;

    template<class Json>
    static void write(Value value, Json& out)
    {
        out = data::detail::to_stored_text(value);
    }

    template<class Json>
    static bool read(Json const& in, Value& value, ReadError& error)
    {
        if (in.is_number()) {
            value = in.template get<double>();
            return true;
        }
        if (!in.is_string())
            return wrong_type(error, "a number or a number text", in.type_name());
        std::string_view const text = detail::string_of(in);
        auto const parsed = data::detail::from_stored_text(text);
        if (!parsed)
            return fail(error, "Could not parse input '" + std::string(text) + "' as a number");
        value = *parsed;
        return true;
    }
};
