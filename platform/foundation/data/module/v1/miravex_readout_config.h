/*
 * Groups a reader's settings with a list of filter sets, so one configuration can carry several
 * pairs of bands; equality also depends on the order of the sets.
 */
#pragma once

// Readout settings of the plate fluorescence reader.

#include "foundation/data/module/v1/fluorescence_filter_set.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct MiravexReadoutConfig {
    // Which side of the plate the optics read from.
    enum class Orientation : std::int32_t { Auto = 0, Top = 1, Bottom = 2 };
    // An enumeration declared inside a class needs this nested form of the macro.
    BOOST_DESCRIBE_NESTED_ENUM(Orientation, Auto, Top, Bottom)

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<FluorescenceFilterSet> filter_sets;
    // Sixteen bits cap the time at 65535 ms, a little over 65 seconds.
    std::uint16_t integrationtime_milliseconds = 0;
    bool autostart = false;
    Orientation orientation = Orientation::Auto;

    bool operator==(MiravexReadoutConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(MiravexReadoutConfig, (),
                      (id, urn, filter_sets, integrationtime_milliseconds, autostart, orientation))

} // namespace osr::foundation::data::module::v1
