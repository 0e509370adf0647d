#pragma once

// Readout settings of the plate absorbance reader, first form: the wavelengths are either a list
// of signal wavelengths or a [signal, reference] pair. Both are JSON arrays, and reading tries the
// list first, so every stored array reads back as a list.

#include "foundation/json/codec_fwd.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace osr::foundation::json {
class TextSlot;
}

namespace osr::foundation::data::module::v1 {

using SignalReferencePair = std::pair<std::int32_t, std::int32_t>;

struct ZorvaneReadoutConfig {
    static constexpr std::string_view json_tag = "ZorvaneReadoutConfig";

    boost::uuids::uuid id{};
    std::string urn;
    std::variant<std::vector<std::int32_t>, SignalReferencePair> wavelengths;
    bool autostart = false;
    bool rapid_measurement = false;

    bool operator==(ZorvaneReadoutConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(ZorvaneReadoutConfig, (), (id, urn, wavelengths, autostart, rapid_measurement))

} // namespace osr::foundation::data::module::v1

// A [signal, reference] pair is stored as a two-element array.
template<>
struct osr::foundation::json::Codec<osr::foundation::data::module::v1::SignalReferencePair> {
    using Pair = osr::foundation::data::module::v1::SignalReferencePair;
    static constexpr unsigned kinds = kind_array;

    static void write(Pair const& value, nlohmann::json& out);
    static void write(Pair const& value, nlohmann::ordered_json& out);
    static void write(Pair const& value, TextSlot& out);
    static bool read(nlohmann::json const& in, Pair& value, ReadError& error);
    static bool read(nlohmann::ordered_json const& in, Pair& value, ReadError& error);
    static bool read(TreeValue const& in, Pair& value, ReadError& error);
};
