/*
 * Builds the inputs of the Miravex workflow tests: protocols that differ in filter sets, start
 * mode and reading side, and a reader whose answers take no time. miravex_protocol makes an
 * endpoint protocol, and kinetic takes such a protocol and returns it with interval and duration
 * set, so the two calls nest. The bench owns the reader that the tests hand to a workflow.
 */
#pragma once

// A simulated Miravex answering at once, and protocols for it: filter sets by name, samples in
// the first half of the plate, the second half without label.

#include "data/assay/miravex/miravex_assay.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "devices/simulation/miravex_reader.h"
#include "plate_components.h"
#include "readout_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace readout::test {

using MiravexFilterSet = osr::foundation::data::module::v1::FluorescenceFilterSet;
using MiravexOrientation = osr::foundation::data::module::v1::MiravexReadoutConfig::Orientation;

// The reader's default filter sets 0 and 1, as a protocol names them.
inline MiravexFilterSet const green{.excitation_wavelength_upper_bound = 490,
                                    .excitation_wavelength_lower_bound = 470,
                                    .measurement_wavelength_upper_bound = 530,
                                    .measurement_wavelength_lower_bound = 510};
inline MiravexFilterSet const orange{.excitation_wavelength_upper_bound = 550,
                                     .excitation_wavelength_lower_bound = 530,
                                     .measurement_wavelength_upper_bound = 600,
                                     .measurement_wavelength_lower_bound = 580};
// Offered by no simulated reader.
inline MiravexFilterSet const infrared{.excitation_wavelength_upper_bound = 760,
                                       .excitation_wavelength_lower_bound = 740,
                                       .measurement_wavelength_upper_bound = 800,
                                       .measurement_wavelength_lower_bound = 780};

// Half of a 96-well plate: index 47 is the last well with a sample, index 48 the first without
// one.
constexpr std::size_t labelled_wells = 48;

inline data::protocol::miravex::MiravexProtocol miravex_protocol(std::vector<MiravexFilterSet> const& sets,
                                                                 bool automatic = true,
                                                                 MiravexOrientation orientation = MiravexOrientation::Auto)
{
    namespace plate = kivo::test::plate;
    auto const group = plate::samples(std::vector<std::string>(labelled_wells, "S"));
    std::vector<plate::Assignment> assignments;
    // Well n points at row n of the sample group, so well 5 takes the group's sixth name.
    for (std::size_t well = 0; well < labelled_wells; ++well)
        assignments.push_back({well, group.id, static_cast<std::int32_t>(well)});
    // The layout goes into a copy of a default protocol's record before the protocol is built from
    // it; the setters below then add the measuring options.
    auto record = data::protocol::miravex::MiravexProtocol().data();
    record.unknown_components.push_back(std::make_shared<plate::Component>(group));
    record.plate_layout.column_names = {"component_id", "row"};
    record.plate_layout.rows = plate::layout(96, assignments).rows;
    data::protocol::miravex::MiravexProtocol protocol(record);
    protocol.set_filter_sets(sets);
    protocol.set_automatic_measurement(automatic);
    protocol.set_orientation(orientation);
    return protocol;
}

// Works on its own copy, so the caller's protocol stays as it was. The duration is stored even for
// an infinite protocol, which lets a test show that such a run ignores it.
inline data::protocol::miravex::MiravexProtocol kinetic(data::protocol::miravex::MiravexProtocol protocol,
                                                         long interval_seconds, long duration_seconds, bool infinite)
{
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_interval_value(interval_seconds);
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(duration_seconds);
    protocol.set_kinetic_infinite_duration(infinite);
    return protocol;
}

struct MiravexBench {
    // With both delays at zero a reading needs no real time; a test that has to catch a plate half
    // read sets longer ones.
    MiravexBench() { reader.set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)}); }

    osr::devices::simulation::MiravexReader reader{1};
};

} // namespace readout::test
