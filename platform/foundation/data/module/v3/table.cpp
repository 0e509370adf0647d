/*
 * Writes a table cell to JSON and recovers its kind from the shape of the JSON value alone,
 * without a type tag. Writing visits the held alternative; reading tests the JSON kinds in a fixed
 * order and hands the value to the codec of the matching alternative. Both are templates defined
 * here, so the instantiations at the end decide which document types can be used.
 */
#include "foundation/data/module/v3/table.h"

#include "foundation/data/v2/serializable_double.h"
#include "foundation/json/codec.h"
#include "foundation/json/detail/read_alternative.h"

namespace osr::foundation::json {

namespace {

using V3Cell = data::module::v3::TableCell;
using data::detail::SerializableDouble;

} // namespace

template<class Json>
void Codec<V3Cell>::write(V3Cell const& cell, Json& out)
{
    std::visit(
        [&]<class Held>(Held const& held) {
            if constexpr (std::is_same_v<Held, double>) {
                out = Json::object();
                Codec<SerializableDouble>::write(SerializableDouble(held), out["double"]);
            } else if constexpr (std::is_same_v<Held, boost::uuids::uuid>) {
                // A uuid gets an object around it because a bare string would be read back as
                // text.
                out = Json::object();
                Codec<boost::uuids::uuid>::write(held, out["uuid"]);
            } else {
                Codec<Held>::write(held, out);
            }
        },
        cell);
}

template<class Json>
bool Codec<V3Cell>::read(Json const& in, V3Cell& cell, ReadError& error)
{
    if (in.is_string())
        return detail::read_alternative<std::string>(in, cell, error);
    // Has to come before the is_number() test, which is also true for floats. 1.5 becomes a double
    // here, while 3 goes on to the 32-bit integer. The writer wraps its doubles in an object, so a
    // bare float is an additional accepted form.
    if (in.is_number_float())
        return detail::read_alternative<double>(in, cell, error);
    if (in.is_number())
        return detail::read_alternative<std::int32_t>(in, cell, error);
    if (in.is_object()) {
        // "uuid" is looked up first and wins if an object has both members. Other members are
        // ignored.
        if (auto const found = in.find("uuid"); found != in.end())
            return detail::read_alternative<boost::uuids::uuid>(*found, cell, error);
        if (auto const found = in.find("double"); found != in.end()) {
            // Read into a local first, so the cell keeps its old content when the number cannot be
            // read.
            SerializableDouble number;
            if (!Codec<SerializableDouble>::read(*found, number, error))
                return false;
            cell = number.value();
            return true;
        }
        return fail(error, "A table cell object needs a member 'uuid' or 'double'.");
    }
    return wrong_type(error, "a table cell", in.type_name());
}

// Writing covers TextSlot and reading covers TreeValue, next to both nlohmann types. Another
// document type needs its own line here, or its callers fail to link.
template void Codec<V3Cell>::write(V3Cell const&, nlohmann::json&);
template void Codec<V3Cell>::write(V3Cell const&, nlohmann::ordered_json&);
template void Codec<V3Cell>::write(V3Cell const&, TextSlot&);
template bool Codec<V3Cell>::read(nlohmann::json const&, V3Cell&, ReadError&);
template bool Codec<V3Cell>::read(nlohmann::ordered_json const&, V3Cell&, ReadError&);
template bool Codec<V3Cell>::read(TreeValue const&, V3Cell&, ReadError&);

} // namespace osr::foundation::json
