#pragma once

// Readout settings of the plate absorbance reader, second form: the wavelengths are either a
// signal with a reference or a list of signals, stored as the object of the alternative.

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace osr::foundation::data::module::v2 {

struct SampleReferenceWavelengths {
    std::int32_t signal = 0;
    std::int32_t reference = -1; // below 1: no reference
    bool operator==(SampleReferenceWavelengths const&) const = default;
};
BOOST_DESCRIBE_STRUCT(SampleReferenceWavelengths, (), (signal, reference))

struct MultiSignalWavelengths {
    std::vector<std::int32_t> wavelengths;
    bool operator==(MultiSignalWavelengths const&) const = default;
};
BOOST_DESCRIBE_STRUCT(MultiSignalWavelengths, (), (wavelengths))

struct ZorvaneReadoutConfig {
    boost::uuids::uuid id{};
    std::string urn;
    std::variant<SampleReferenceWavelengths, MultiSignalWavelengths> wavelength_config;
    bool autostart = false;
    bool rapid_measurement = false;

    bool operator==(ZorvaneReadoutConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(ZorvaneReadoutConfig, (), (id, urn, wavelength_config, autostart, rapid_measurement))

} // namespace osr::foundation::data::module::v2
