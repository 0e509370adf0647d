#pragma once

// Codecs of single values: flags, integers (char as its code), floating-point numbers, texts,
// uuids, time points, literal texts and described enums.

#include "foundation/json/attributes.h"
#include "foundation/json/codec_fwd.h"
#include "foundation/json/detail/json_kind.h"
#include "foundation/json/detail/text_forms.h"
#include "foundation/util/timepoint.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace osr::foundation::json {

namespace detail {
// std::in_range does not take character types; check a char against the byte type of its sign.
template<class T>
using range_checked_t = std::conditional_t<std::is_same_v<T, char>,
                                           std::conditional_t<std::is_signed_v<char>, signed char, unsigned char>, T>;
} // namespace detail

template<>
struct Codec<bool> {
    static constexpr unsigned kinds = kind_bool;

    template<class Json>
    static void write(bool value, Json& out)
    {
        out = value;
    }

    template<class Json>
    static bool read(Json const& in, bool& value, ReadError& error)
    {
        if (!in.is_boolean())
            return wrong_type(error, "a boolean", in.type_name());
        value = in.template get<bool>();
        return true;
    }
};

// Every integer type, char included: a char is stored as its integer code.
template<class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, wchar_t>
             && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>)
struct Codec<T> {
    static constexpr unsigned kinds = kind_integer;

    template<class Json>
    static void write(T value, Json& out)
    {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    }

    template<class Json>
    static bool read(Json const& in, T& value, ReadError& error)
    {
        if (in.is_number_unsigned())
            return assign(in.template get<std::uint64_t>(), value, error);
        if (in.is_number_integer())
            return assign(in.template get<std::int64_t>(), value, error);
        return wrong_type(error, "an integer", in.type_name());
    }

private:
    template<class Wide>
    static bool assign(Wide wide, T& value, ReadError& error)
    {
        if (!std::in_range<detail::range_checked_t<T>>(wide))
            return fail(error, "Integer " + std::to_string(wide) + " is out of range.");
        value = static_cast<T>(wide);
        return true;
    }
};

// Plain floating-point members are JSON numbers; a non-finite value cannot be one, so writing it
// fails rather than producing null or invalid JSON.
template<class T>
    requires std::is_floating_point_v<T>
struct Codec<T> {
    static constexpr unsigned kinds = kind_number;

    template<class Json>
    static void write(T value, Json& out)
    {
        if (!std::isfinite(value))
            write_error("The number " + detail::number_text(static_cast<double>(value))
                        + " cannot be written as a JSON number.");
        if constexpr (std::is_same_v<T, float>)
            out = detail::widen_shortest(value);
        else
            out = static_cast<double>(value);
    }

    template<class Json>
    static bool read(Json const& in, T& value, ReadError& error)
    {
        if (!in.is_number())
            return wrong_type(error, "a number", in.type_name());
        auto const wide = in.template get<double>();
        if (!rounds_to_finite(wide))
            return fail(error, "Number " + detail::number_text(wide) + " is out of range.");
        value = static_cast<T>(wide);
        return true;
    }

private:
    // Only a float is narrower than the double a JSON number is read as. Magnitudes below half a
    // step above the largest float round to a finite float; the shortest text of that largest
    // float, 3.4028235e+38, is one of them although as a double it lies above it.
    static bool rounds_to_finite(double wide)
    {
        if constexpr (std::is_same_v<T, float>)
            return std::abs(wide) < 0x1.ffffffp127;
        else
            return true;
    }
};

template<>
struct Codec<std::string> {
    static constexpr unsigned kinds = kind_string;
    // Takes every string, so untagged variants try it after the alternatives with a stricter form.
    static constexpr bool accepts_any = true;

    template<class Json>
    static void write(std::string const& value, Json& out)
    {
        out = value;
    }

    template<class Json>
    static bool read(Json const& in, std::string& value, ReadError& error)
    {
        if (!in.is_string())
            return wrong_type(error, "a string", in.type_name());
        value = detail::string_of(in);
        return true;
    }
};

template<>
struct Codec<boost::uuids::uuid> {
    static constexpr unsigned kinds = kind_string;

    template<class Json>
    static void write(boost::uuids::uuid const& value, Json& out)
    {
        out = detail::uuid_text(value);
    }

    template<class Json>
    static bool read(Json const& in, boost::uuids::uuid& value, ReadError& error)
    {
        if (!in.is_string())
            return wrong_type(error, "a uuid string", in.type_name());
        auto const parsed = detail::parse_uuid(detail::string_of(in));
        if (!parsed)
            return fail(error, "Could not parse input '" + std::string(detail::string_of(in)) + "' as uuid");
        value = *parsed;
        return true;
    }
};

// System-clock time points of any resolution (the clock's own, or microseconds), through the
// foundation's time-point text, which keeps microseconds.
template<class Duration>
struct Codec<std::chrono::time_point<std::chrono::system_clock, Duration>> {
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Duration>;
    static constexpr unsigned kinds = kind_string;

    template<class Json>
    static void write(TimePoint value, Json& out)
    {
        out = util::serialize_timepoint(std::chrono::time_point_cast<std::chrono::system_clock::duration>(value));
    }

    template<class Json>
    static bool read(Json const& in, TimePoint& value, ReadError& error)
    {
        if (!in.is_string())
            return wrong_type(error, "a time point string", in.type_name());
        auto const parsed = util::deserialize_timepoint(detail::string_of(in));
        if (!parsed)
            return fail_exactly(error, "Could not parse input '" + std::string(detail::string_of(in)) + "' as timepoint");
        value = std::chrono::floor<Duration>(*parsed);
        return true;
    }
};

template<FixedString Text>
struct Codec<Literal<Text>> {
    static constexpr unsigned kinds = kind_string;

    template<class Json>
    static void write(Literal<Text> const&, Json& out)
    {
        out = std::string(Text.view());
    }

    template<class Json>
    static bool read(Json const& in, Literal<Text>&, ReadError& error)
    {
        if (!in.is_string())
            return wrong_type(error, "a string", in.type_name());
        if (detail::string_of(in) != Text.view())
            return fail(error, "Expected the text '" + std::string(Text.view()) + "', got '"
                                   + std::string(detail::string_of(in)) + "'.");
        return true;
    }
};

// Enums described with BOOST_DESCRIBE_ENUM (or BOOST_DESCRIBE_NESTED_ENUM) are stored by the exact
// name of their value; a value without a name as its decimal number, as text. Reading takes an
// exact, case-sensitive name, else the leading decimal integer of the text, named or not.
template<class E>
    requires(std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value)
struct Codec<E> {
    static constexpr unsigned kinds = kind_string;

    template<class Json>
    static void write(E value, Json& out)
    {
        char const* name = nullptr;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto described) {
            if (name == nullptr && described.value == value)
                name = described.name;
        });
        if (name != nullptr)
            out = name;
        else
            out = std::to_string(std::to_underlying(value));
    }

    template<class Json>
    static bool read(Json const& in, E& value, ReadError& error)
    {
        if (!in.is_string())
            return wrong_type(error, "an enum name", in.type_name());
        std::string_view const text = detail::string_of(in);
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto described) {
            if (!found && text == described.name) {
                value = described.value;
                found = true;
            }
        });
        if (found)
            return true;
        using Underlying = std::underlying_type_t<E>;
        using Stored = std::conditional_t<std::is_signed_v<Underlying>, std::int32_t, std::uint32_t>;
        auto const number = detail::leading_integer(text);
        if (!number || !std::in_range<Stored>(*number) || !std::in_range<detail::range_checked_t<Underlying>>(*number))
            return fail(error, "Could not parse input '" + std::string(text) + "' as enum value");
        value = static_cast<E>(*number);
        return true;
    }
};

} // namespace osr::foundation::json
