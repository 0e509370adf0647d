/*
 * Translates the cells of the current table kind to and from JSON, where the shape of the value
 * alone decides the kind on reading. A uuid is the one alternative wrapped here; the others are
 * written by their own codecs. The reader tests the JSON kinds from the specific to the general,
 * and that order matters for numbers and for objects.
 */
#include "foundation/data/module/v4/table.h"

#include "foundation/json/codec.h"
#include "foundation/json/detail/read_alternative.h"

namespace osr::foundation::json {

namespace {

using V4Cell = data::module::v4::TableCell;

} // namespace

template<class Json>
void Codec<V4Cell>::write(V4Cell const& cell, Json& out)
{
    std::visit(
        [&]<class Held>(Held const& held) {
            if constexpr (std::is_same_v<Held, boost::uuids::uuid>) {
                out = Json::object();
                Codec<boost::uuids::uuid>::write(held, out["uuid"]);
            } else {
                Codec<Held>::write(held, out);
            }
        },
        cell);
}

template<class Json>
bool Codec<V4Cell>::read(Json const& in, V4Cell& cell, ReadError& error)
{
    if (in.is_string())
        return detail::read_alternative<std::string>(in, cell, error);
    // Tested before is_number(), which floats also satisfy. A bare float such as 1.5 becomes a
    // DoubleValue without a display format, whereas 3 is read as a 32-bit integer.
    if (in.is_number_float()) {
        cell = data::v2::DoubleValue{in.template get<double>(), std::nullopt};
        return true;
    }
    if (in.is_number())
        return detail::read_alternative<std::int32_t>(in, cell, error);
    if (in.is_array())
        return detail::read_alternative<data::v2::DoubleVectorValue>(in, cell, error);
    if (in.is_object()) {
        // The uuid test must come first, because an object without that member is taken to be a
        // DoubleValue, whose codec then accepts or refuses it.
        if (auto const found = in.find("uuid"); found != in.end())
            return detail::read_alternative<boost::uuids::uuid>(*found, cell, error);
        return detail::read_alternative<data::v2::DoubleValue>(in, cell, error);
    }
    return wrong_type(error, "a table cell", in.type_name());
}

// The templates are defined in this source file, so other files can use just the document types
// instantiated here.
template void Codec<V4Cell>::write(V4Cell const&, nlohmann::json&);
template void Codec<V4Cell>::write(V4Cell const&, nlohmann::ordered_json&);
template void Codec<V4Cell>::write(V4Cell const&, TextSlot&);
template bool Codec<V4Cell>::read(nlohmann::json const&, V4Cell&, ReadError&);
template bool Codec<V4Cell>::read(nlohmann::ordered_json const&, V4Cell&, ReadError&);
template bool Codec<V4Cell>::read(TreeValue const&, V4Cell&, ReadError&);

} // namespace osr::foundation::json
