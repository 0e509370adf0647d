/*
 * Stores a pair of wavelengths as a JSON array of exactly two integers. The public overloads,
 * separate for each document type, forward to two private templates, so the format is defined in
 * one place for all of them.
 */
#include "foundation/data/module/v1/zorvane_readout_config.h"

#include "foundation/json/codec.h"

namespace osr::foundation::json {

namespace {

using Pair = data::module::v1::SignalReferencePair;

// Assigning a fresh array drops whatever the slot held. Each new element is filled before the next
// is appended, so no reference to an element outlives a growth of the array.
template<class Json>
void write_pair(Pair const& value, Json& out)
{
    out = Json::array();
    Codec<std::int32_t>::write(value.first, out.emplace_back());
    Codec<std::int32_t>::write(value.second, out.emplace_back());
}

template<class Json>
bool read_pair(Json const& in, Pair& value, ReadError& error)
{
    if (!in.is_array())
        return wrong_type(error, "an array", in.type_name());
    // The size has to be known before in[0] and in[1] are used below. [450, 620] passes, [450] is
    // refused.
    if (in.size() != 2)
        return fail(error, "Expected two wavelengths, got " + std::to_string(in.size()) + ".");
    // Stops at the first element that fails. The first number may already be stored by then, so
    // the pair counts only when the result is true.
    return Codec<std::int32_t>::read(in[0], value.first, error) && Codec<std::int32_t>::read(in[1], value.second, error);
}

} // namespace

void Codec<Pair>::write(Pair const& value, nlohmann::json& out)
{
    write_pair(value, out);
}

void Codec<Pair>::write(Pair const& value, nlohmann::ordered_json& out)
{
    write_pair(value, out);
}

void Codec<Pair>::write(Pair const& value, TextSlot& out)
{
    write_pair(value, out);
}

bool Codec<Pair>::read(nlohmann::json const& in, Pair& value, ReadError& error)
{
    return read_pair(in, value, error);
}

bool Codec<Pair>::read(nlohmann::ordered_json const& in, Pair& value, ReadError& error)
{
    return read_pair(in, value, error);
}

bool Codec<Pair>::read(TreeValue const& in, Pair& value, ReadError& error)
{
    return read_pair(in, value, error);
}

} // namespace osr::foundation::json
