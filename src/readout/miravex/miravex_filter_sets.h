#pragma once

// How the Miravex workflows talk to the fluorescence plate reader: the protocol's filter sets
// paired with the reader's, the reader configured for one of them, the filter sets as one text,
// and a fluorescence result as well readings.

#include "data/assay/measurements.h"
#include "foundation/data/module/v1/fluorescence_filter_set.h"

#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

namespace osr::devices {
class Device;
}

namespace data::protocol::miravex {
class MiravexProtocol;
}

namespace readout::miravex {

using FilterSet = osr::foundation::data::module::v1::FluorescenceFilterSet;

// A protocol filter set and the reader's index of the same bands.
struct MatchedFilterSet {
    std::uint8_t index = 0;
    FilterSet filter_set;
};

// One pair per protocol filter set, in protocol order; empty when the reader cannot measure one
// of them (or has no fluorescence measurement at all).
std::vector<MatchedFilterSet> match_filter_sets(osr::devices::Device const& device,
                                                data::protocol::miravex::MiravexProtocol const& protocol);
// The next fluorescence measurement reads filter set `index` over the wells with a label.
void configure_filter_set(osr::devices::Device& device, data::protocol::miravex::MiravexProtocol const& protocol,
                          std::uint8_t index);
// "Ex 470-490 nm, Em 510-530 nm" per filter set, joined by ", ".
std::string describe_filter_sets(data::protocol::miravex::MiravexProtocol const& protocol);
// The quantity text of one filter set.
std::string describe_filter_set(FilterSet const& set);
// Whether a fluorescence result holds the readings of filter set `index`.
bool holds_filter_set(QVariant const& value, std::uint8_t index);
// The readings of filter set `index` in a fluorescence result, one per well, with one time stamp
// and the set's quantity text; empty when the result has none for the index.
std::vector<data::assay::WellMeasurement> make_well_measurements(FilterSet const& set, std::uint8_t index,
                                                                 QVariant const& value);

} // namespace readout::miravex
