#pragma once

// The customisation point of the JSON codec, kept free of the JSON library so that a value type
// can say how it is stored without pulling the codec into its header.
//
// A value type of your own is made storable by specialising Codec:
//   template<> struct osr::foundation::json::Codec<MyType> {
//       static constexpr unsigned kinds = kind_string;   // the JSON types it reads from
//       template<class Json> static void write(MyType const& value, Json& out);
//       template<class Json> static bool read(Json const& in, MyType& value, ReadError& error);
//   };
// `write` fills `out` (a null JSON value on entry) and throws write_error() on failure; `read`
// returns false after describing the failure in `error` (see fail() and wrong_type()). Readers
// report instead of throwing because untagged variants try alternatives until one fits.

#include <string>
#include <string_view>

namespace osr::foundation::json {

template<class T, class Enable = void>
struct Codec;

// A value of a json::Tree (tree.h), the reader's fast JSON tree.
class TreeValue;

// JSON value types, as a bit set: `Codec<T>::kinds` lists those T can be read from.
enum Kind : unsigned {
    kind_null = 1U << 0U,
    kind_bool = 1U << 1U,
    kind_integer = 1U << 2U,
    kind_float = 1U << 3U,
    kind_string = 1U << 4U,
    kind_array = 1U << 5U,
    kind_object = 1U << 6U,
};
inline constexpr unsigned kind_number = kind_integer | kind_float;

// Why a read failed. `located` is set once the message names the failing field, so that the
// enclosing records pass it on unchanged.
struct ReadError {
    std::string message;
    bool located = false;
};

// Set the reason of a failed read; return false for `return fail(...)`.
bool fail(ReadError& error, std::string message);
// The value has the JSON type `got` where `expected` (e.g. "a string") was needed.
bool wrong_type(ReadError& error, std::string_view expected, std::string_view got);
// A required member is missing: "Field named '<name>' not found."
bool missing_field(ReadError& error, std::string_view name);
// A message that is exact as it is and must not be decorated with the field name.
bool fail_exactly(ReadError& error, std::string message);
// Names the member `name` as the place of a failure that is not located yet.
void locate(ReadError& error, std::string_view name);

// Throws the writer's runtime error: "An error occured while writing to JSON: <reason>".
[[noreturn]] void write_error(std::string_view reason);

} // namespace osr::foundation::json
