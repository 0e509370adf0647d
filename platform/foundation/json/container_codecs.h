/*
 * Each codec handles only the outer shape and passes the contents to the Codec of the element
 * type, so nested containers recurse through the same calls. Readers fill the caller's object
 * directly and stop at the first failure, so a failed read can leave it partly filled. An
 * element's message travels up in the shared ReadError, and of these codecs only the map one adds
 * a name to it.
 */
#pragma once

// Codecs of values that hold other values: optional values and shared or unique pointers (null
// when empty), lists (JSON arrays) and maps keyed by text (JSON objects).

#include "foundation/json/codec_fwd.h"
#include "foundation/json/detail/json_kind.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace osr::foundation::json {

namespace detail {

// A value that may be empty: stored as null when empty; a missing member reads as empty.
template<class T>
inline constexpr bool is_nullable = false;
template<class T>
inline constexpr bool is_nullable<std::optional<T>> = true;
template<class T>
inline constexpr bool is_nullable<std::shared_ptr<T>> = true;
template<class T>
inline constexpr bool is_nullable<std::unique_ptr<T>> = true;

template<class Pointer, class Value>
struct NullableCodec {
    // Null is added to what the held value accepts: for std::optional<int> this is 1 | 4 = 5, null
    // or integer.
    static constexpr unsigned kinds = kind_null | Codec<Value>::kinds;

    template<class Json>
    static void write(Pointer const& value, Json& out)
    {
        if (value)
            Codec<Value>::write(*value, out);
        else
            out = nullptr;
    }

    template<class Json>
    static bool read(Json const& in, Pointer& value, ReadError& error)
    {
        if (in.is_null()) {
            value = Pointer{};
            return true;
        }
        // The held value must exist before its codec can fill it, so it is default-made first and
        // stays in place if the read fails. A shared pointer gets a new object, so other owners of
        // the old one see no change.
        if constexpr (std::is_same_v<Pointer, std::optional<Value>>)
            value.emplace();
        else if constexpr (std::is_same_v<Pointer, std::shared_ptr<Value>>)
            value = std::make_shared<Value>();
        else
            value = std::make_unique<Value>();
        return Codec<Value>::read(in, *value, error);
    }
};

} // namespace detail

template<class T>
struct Codec<std::optional<T>> : detail::NullableCodec<std::optional<T>, T> {};
template<class T>
struct Codec<std::shared_ptr<T>> : detail::NullableCodec<std::shared_ptr<T>, T> {};
template<class T>
struct Codec<std::unique_ptr<T>> : detail::NullableCodec<std::unique_ptr<T>, T> {};

template<class T, class Allocator>
struct Codec<std::vector<T, Allocator>> {
    static constexpr unsigned kinds = kind_array;

    template<class Json>
    static void write(std::vector<T, Allocator> const& values, Json& out)
    {
        out = Json::array();
        // The assignment above must come first: get_ref throws on a JSON value that is not an
        // array.
        auto& array = out.template get_ref<typename Json::array_t&>();
        array.reserve(values.size());
        for (auto const& value : values)
            Codec<T>::write(value, array.emplace_back());
    }

    template<class Json>
    static bool read(Json const& in, std::vector<T, Allocator>& values, ReadError& error)
    {
        if (!in.is_array())
            return wrong_type(error, "an array", in.type_name());
        auto const& array = in.template get_ref<typename Json::array_t const&>();
        // Clearing before resizing makes every element start afresh; resize alone would keep the
        // old ones.
        values.clear();
        values.resize(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            // std::vector<bool> gives out proxies instead of bool references, so the flag is read
            // into a local and then copied in.
            if constexpr (std::is_same_v<T, bool>) {
                T element{};
                if (!Codec<T>::read(array[i], element, error))
                    return false;
                values[i] = element;
            } else if (!Codec<T>::read(array[i], values[i], error)) {
                return false;
            }
        }
        return true;
    }
};

template<class T, class Compare, class Allocator>
struct Codec<std::map<std::string, T, Compare, Allocator>> {
    static constexpr unsigned kinds = kind_object;

    template<class Json>
    static void write(std::map<std::string, T, Compare, Allocator> const& values, Json& out)
    {
        out = Json::object();
        for (auto const& [key, value] : values)
            Codec<T>::write(value, out[key]);
    }

    template<class Json>
    static bool read(Json const& in, std::map<std::string, T, Compare, Allocator>& values, ReadError& error)
    {
        if (!in.is_object())
            return wrong_type(error, "an object", in.type_name());
        values.clear();
        for (auto const& [key, element] : in.items()) {
            if (!Codec<T>::read(element, values[std::string(key)], error)) {
                // Adds the key unless a deeper reader already named a place: text under key "a" of
                // a map of flags gives "Failed to read field 'a': Expected a boolean, got string."
                locate(error, key);
                return false;
            }
        }
        return true;
    }
};

} // namespace osr::foundation::json
