#pragma once

// Codec of records described with BOOST_DESCRIBE_STRUCT(T, (Bases...), (members...)): one JSON
// object, the members of the bases first, then T's own in declaration order, each under its
// member name or the name given in field_names<T>. Members not described are neither written
// nor read; unknown keys are ignored on read; a missing member fails unless it may be empty.

#include "foundation/json/attributes.h"
#include "foundation/json/codec_fwd.h"
#include "foundation/json/container_codecs.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <type_traits>

namespace osr::foundation::json {

namespace detail {

inline constexpr unsigned any_access =
    boost::describe::mod_public | boost::describe::mod_protected | boost::describe::mod_private;

template<class T>
concept described_record =
    std::is_class_v<T> && boost::describe::has_describe_members<T>::value
    && boost::describe::has_describe_bases<T>::value;

} // namespace detail

template<class T>
    requires detail::described_record<T>
struct Codec<T> {
    static constexpr unsigned kinds = kind_object;

    template<class Json>
    static void write(T const& value, Json& out)
    {
        out = Json::object();
        write_members(value, out);
    }

    template<class Json>
    static bool read(Json const& in, T& value, ReadError& error)
    {
        if (!in.is_object())
            return wrong_type(error, "an object", in.type_name());
        return read_members(in, value, error);
    }

    // Adds the members to the object `out`; tagged unions put their discriminator before them.
    template<class Json>
    static void write_members(T const& value, Json& out)
    {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, detail::any_access>>([&](auto base) {
            using Base = typename decltype(base)::type;
            Codec<Base>::write_members(static_cast<Base const&>(value), out);
        });
        boost::mp11::mp_for_each<boost::describe::describe_members<T, detail::any_access>>([&](auto member) {
            using Member = std::remove_cvref_t<decltype(value.*member.pointer)>;
            Codec<Member>::write(value.*member.pointer, out[std::string(stored_name<T>(member.name))]);
        });
    }

    template<class Json>
    static bool read_members(Json const& in, T& value, ReadError& error)
    {
        bool ok = true;
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, detail::any_access>>([&](auto base) {
            using Base = typename decltype(base)::type;
            ok = ok && Codec<Base>::read_members(in, static_cast<Base&>(value), error);
        });
        boost::mp11::mp_for_each<boost::describe::describe_members<T, detail::any_access>>([&](auto member) {
            if (ok)
                ok = read_member(in, stored_name<T>(member.name), value.*member.pointer, error);
        });
        return ok;
    }

private:
    template<class Member, class Json>
    static bool read_member(Json const& in, std::string_view name, Member& member, ReadError& error)
    {
        auto const found = in.find(name);
        if (found == in.end()) {
            if constexpr (detail::is_nullable<Member>) {
                member = Member{};
                return true;
            } else {
                return missing_field(error, name);
            }
        }
        if (Codec<Member>::read(*found, member, error))
            return true;
        locate(error, name);
        return false;
    }
};

} // namespace osr::foundation::json
