/*
 * Plain settings record for a reading at one wavelength, compared member by member and described
 * for generic code.
 */
#pragma once

// Readout settings of the single-cuvette reader.

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace osr::foundation::data::module::v1 {

struct PelquinReadoutConfig {
    // Static, so it takes no part in `==` or the description below.
    static constexpr std::string_view json_tag = "PelquinReadoutConfig";

    boost::uuids::uuid id{};
    std::string urn;
    std::int32_t wavelength = 0; // nm
    bool autostart = false;

    bool operator==(PelquinReadoutConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(PelquinReadoutConfig, (), (id, urn, wavelength, autostart))

} // namespace osr::foundation::data::module::v1
