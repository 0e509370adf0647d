#include "foundation/data/module/v3/table.h"

#include "foundation/data/v2/serializable_double.h"
#include "foundation/json/codec.h"

namespace osr::foundation::json {

namespace {

using Cell = data::module::v3::TableCell;
using data::detail::SerializableDouble;

template<class Alternative, class Json>
bool read_as(Json const& in, Cell& cell, ReadError& error)
{
    return Codec<Alternative>::read(in, cell.template emplace<Alternative>(), error);
}

} // namespace

template<class Json>
void Codec<Cell>::write(Cell const& cell, Json& out)
{
    std::visit(
        [&]<class Held>(Held const& held) {
            if constexpr (std::is_same_v<Held, double>) {
                out = Json::object();
                Codec<SerializableDouble>::write(SerializableDouble(held), out["double"]);
            } else if constexpr (std::is_same_v<Held, boost::uuids::uuid>) {
                out = Json::object();
                Codec<boost::uuids::uuid>::write(held, out["uuid"]);
            } else {
                Codec<Held>::write(held, out);
            }
        },
        cell);
}

template<class Json>
bool Codec<Cell>::read(Json const& in, Cell& cell, ReadError& error)
{
    if (in.is_string())
        return read_as<std::string>(in, cell, error);
    if (in.is_number_float())
        return read_as<double>(in, cell, error);
    if (in.is_number())
        return read_as<std::int32_t>(in, cell, error);
    if (in.is_object()) {
        if (auto const found = in.find("uuid"); found != in.end())
            return read_as<boost::uuids::uuid>(*found, cell, error);
        if (auto const found = in.find("double"); found != in.end()) {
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

template void Codec<Cell>::write(Cell const&, nlohmann::json&);
template void Codec<Cell>::write(Cell const&, nlohmann::ordered_json&);
template void Codec<Cell>::write(Cell const&, TextSlot&);
template bool Codec<Cell>::read(nlohmann::json const&, Cell&, ReadError&);
template bool Codec<Cell>::read(nlohmann::ordered_json const&, Cell&, ReadError&);
template bool Codec<Cell>::read(TreeValue const&, Cell&, ReadError&);

} // namespace osr::foundation::json
