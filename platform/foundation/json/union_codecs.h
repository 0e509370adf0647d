#pragma once

// Codecs of variants.
//
// TaggedUnion<"disc", A, B...>: one JSON object, the discriminator member first with the held
// alternative's json_tag, then the alternative's own members.
//
// std::variant<A, B...> (untagged): written as the held alternative. Reading looks at the JSON
// value's type and tries, in declaration order, the alternatives that can be read from that type;
// the first that reads wins. Alternatives that take any value of the type (std::string for JSON
// strings) come last, after every stricter one failed. So in variant<string, int32, double, uuid>
// a JSON string holding a uuid reads as the uuid and any other string as text, a JSON integer
// that fits 32 bits as int32 and every other number as double. std::monostate is null.

#include "foundation/json/attributes.h"
#include "foundation/json/codec_fwd.h"
#include "foundation/json/detail/json_kind.h"
#include "foundation/json/struct_codec.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace osr::foundation::json {

namespace detail {

template<class T>
concept any_of_kind = Codec<T>::accepts_any;

template<class Variant, std::size_t... I, class Json>
bool read_untagged(Json const& in, Variant& value, ReadError& error, std::index_sequence<I...>)
{
    auto const kind = kind_of(in);
    ReadError first_error;
    bool read = false;
    auto const attempt = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>, bool catch_all) {
        using Alternative = std::variant_alternative_t<Index, Variant>;
        if (read || (Codec<Alternative>::kinds & kind) == 0 || any_of_kind<Alternative> != catch_all)
            return;
        ReadError alternative_error;
        auto& held = value.template emplace<Index>();
        if (Codec<Alternative>::read(in, held, alternative_error))
            read = true;
        else if (first_error.message.empty())
            first_error = std::move(alternative_error);
    };
    (attempt(std::integral_constant<std::size_t, I>{}, false), ...);
    (attempt(std::integral_constant<std::size_t, I>{}, true), ...);
    if (read)
        return true;
    if (first_error.message.empty())
        return wrong_type(error, "a value of one of the variant's alternatives", in.type_name());
    error = std::move(first_error);
    return false;
}

} // namespace detail

template<>
struct Codec<std::monostate> {
    static constexpr unsigned kinds = kind_null;

    template<class Json>
    static void write(std::monostate, Json& out)
    {
        out = nullptr;
    }

    template<class Json>
    static bool read(Json const& in, std::monostate&, ReadError& error)
    {
        return in.is_null() || wrong_type(error, "null", in.type_name());
    }
};

template<class... Alternatives>
struct Codec<std::variant<Alternatives...>> {
    static constexpr unsigned kinds = (Codec<Alternatives>::kinds | ...);

    template<class Json>
    static void write(std::variant<Alternatives...> const& value, Json& out)
    {
        if (value.valueless_by_exception())
            write_error("A variant holds no value.");
        std::visit([&]<class Alternative>(Alternative const& held) { Codec<Alternative>::write(held, out); }, value);
    }

    template<class Json>
    static bool read(Json const& in, std::variant<Alternatives...>& value, ReadError& error)
    {
        return detail::read_untagged(in, value, error, std::index_sequence_for<Alternatives...>{});
    }
};

template<FixedString Discriminator, class... Alternatives>
struct Codec<TaggedUnion<Discriminator, Alternatives...>> {
    using Union = TaggedUnion<Discriminator, Alternatives...>;
    static constexpr unsigned kinds = kind_object;

    template<class Json>
    static void write(Union const& value, Json& out)
    {
        if (value.valueless_by_exception())
            write_error("A tagged union holds no value.");
        out = Json::object();
        std::visit(
            [&]<class Alternative>(Alternative const& held) {
                out[std::string(Discriminator.view())] = std::string(Alternative::json_tag);
                Codec<Alternative>::write_members(held, out);
            },
            value.as_variant());
    }

    template<class Json>
    static bool read(Json const& in, Union& value, ReadError& error)
    {
        if (!in.is_object())
            return wrong_type(error, "an object", in.type_name());
        auto const tag = in.find(Discriminator.view());
        if (tag == in.end())
            return missing_field(error, Discriminator.view());
        if (!tag->is_string()) {
            wrong_type(error, "a string", tag->type_name());
            locate(error, Discriminator.view());
            return false;
        }
        return read_alternative(in, detail::string_of(*tag), value, error,
                                std::index_sequence_for<Alternatives...>{});
    }

private:
    template<class Json, std::size_t... I>
    static bool read_alternative(Json const& in, std::string_view tag, Union& value, ReadError& error,
                                 std::index_sequence<I...>)
    {
        bool matched = false;
        bool ok = false;
        auto const attempt = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
            using Alternative = std::variant_alternative_t<Index, typename Union::variant_type>;
            if (matched || tag != Alternative::json_tag)
                return;
            matched = true;
            ok = Codec<Alternative>::read_members(in, value.as_variant().template emplace<Index>(Alternative{}), error);
        };
        (attempt(std::integral_constant<std::size_t, I>{}), ...);
        if (matched)
            return ok;
        return fail(error, "Unknown value '" + std::string(tag) + "' of the discriminator field '"
                               + std::string(Discriminator.view()) + "'.");
    }
};

} // namespace osr::foundation::json
