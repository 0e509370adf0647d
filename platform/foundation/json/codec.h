#pragma once

// Writing and reading described records as JSON.
//
//   struct Point { Literal<"2"> derived_version; std::string name; std::optional<double> x; };
//   BOOST_DESCRIBE_STRUCT(Point, (), (derived_version, name, x))
//
//   std::string text = json::write(point);          // compact text, members in declaration order
//   Point back = json::read<Point>(text);
//
// Writing fails with a std::runtime_error whose text begins "An error occured while writing to
// JSON: "; reading fails with a std::runtime_error holding the reader's message, e.g.
// "Field named 'name' not found.". The value encodings are those of the codec headers included
// below; other value types specialise Codec (codec_fwd.h).

#include "foundation/json/codec_fwd.h"
#include "foundation/json/container_codecs.h"
#include "foundation/json/scalar_codecs.h"
#include "foundation/json/struct_codec.h"
#include "foundation/json/text_writer.h"
#include "foundation/json/tree.h"
#include "foundation/json/union_codecs.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace osr::foundation::json {

// The JSON value of `value`, its object members in declaration order.
template<class T>
nlohmann::ordered_json to_json(T const& value)
{
    nlohmann::ordered_json out;
    Codec<T>::write(value, out);
    return out;
}

// Reads a T from a parsed JSON value (nlohmann::json, nlohmann::ordered_json or a json::Tree's).
template<class T, class Json>
T from_json(Json const& in)
{
    T value{};
    ReadError error;
    if (!Codec<T>::read(in, value, error))
        throw std::runtime_error(error.message);
    return value;
}

// The compact JSON text of `value`: the text nlohmann's dump gives of to_json(value), streamed
// without building that tree. With MemberNulls::LeftOut a member of any object whose value is
// null is left out, member name and all; array elements stay.
template<class T>
std::string write(T const& value, TextWriter::MemberNulls nulls = TextWriter::MemberNulls::Written)
{
    TextWriter writer(nulls);
    try {
        Codec<T>::write(value, writer.root());
    } catch (nlohmann::json::exception const& e) {
        write_error(e.what());
    }
    return writer.finish();
}

// Reads a T from JSON text. Reading looks members up by name, so the order of the keys in the
// text does not matter. The text is read into a json::Tree; one the tree refuses goes to
// nlohmann's reader, whose message says what is wrong with it.
template<class T>
T read(std::string_view text)
{
    {
        Tree tree;
        if (tree.parse(text))
            return from_json<T>(tree.root());
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (nlohmann::json::exception const& e) {
        throw std::runtime_error(e.what());
    }
    return from_json<T>(parsed);
}

} // namespace osr::foundation::json
