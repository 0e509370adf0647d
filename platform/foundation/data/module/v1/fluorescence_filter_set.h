/*
 * Plain record of two wavelength bands, each kept as a pair of bounds, that compares member by
 * member and is described for generic code.
 */
#pragma once

// The excitation and emission bands of one fluorescence measurement, in nm.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace osr::foundation::data::module::v1 {

struct FluorescenceFilterSet {
    // The upper bound leads each pair, so aggregate initialisation reads upper, lower, upper,
    // lower.
    std::uint16_t excitation_wavelength_upper_bound = 0;
    std::uint16_t excitation_wavelength_lower_bound = 0;
    std::uint16_t measurement_wavelength_upper_bound = 0;
    std::uint16_t measurement_wavelength_lower_bound = 0;

    bool operator==(FluorescenceFilterSet const&) const = default;
};
BOOST_DESCRIBE_STRUCT(FluorescenceFilterSet, (),
                      (excitation_wavelength_upper_bound, excitation_wavelength_lower_bound,
                       measurement_wavelength_upper_bound, measurement_wavelength_lower_bound))

} // namespace osr::foundation::data::module::v1
