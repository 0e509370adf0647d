#pragma once

// A kinetic Miravex plate without evaluation for the result tests: its readings, its groups and
// its validation criteria, to be evaluated by the test.

#include "plate_components.h"

#include "data/assay/miravex/miravex_assay.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace kivo::test::assay {

// A1, A2 blank (mean 11 + c at cycle c), the sample `sample_name` in A3 and A4 (corrected 100 + 9c
// and 120 + 9c), S-2 in A5 (corrected 200 + 19c), the unassigned wells reading 0; three cycles 30 s
// apart.
inline std::shared_ptr<data::assay::miravex::MiravexAssay> kinetic_miravex_plate(std::string const& sample_name)
{
    using namespace kivo::test::plate;
    using namespace std::chrono_literals;
    auto const blanks = blank("BK", true, 1);
    auto const group = samples({sample_name, "S-2"});
    data::protocol::miravex::MiravexProtocol protocol(record_of<data::protocol::miravex::MiravexProtocol>(
        {.known = {},
         .unknown = {group},
         .control = {blanks},
         .layout = layout(96, {{0, blanks.id, 0}, {1, blanks.id, 0}, {2, group.id, 0}, {3, group.id, 0},
                               {4, group.id, 1}})}));
    protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_interval_value(30);
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(60);
    add_criterion(protocol, 0, "SA_0[2] > SA_1[0]", true);
    add_criterion(protocol, 1, "BK[1] == 12", false);
    auto assay = std::make_shared<data::assay::miravex::MiravexAssay>(protocol);
    auto const start = std::chrono::system_clock::time_point(1'700'000'000s);
    for (int c = 0; c < 3; ++c) {
        std::vector<double> values(96, 0.0);
        values[0] = 10 + c;
        values[1] = 12 + c;
        values[2] = 111 + 10 * c;
        values[3] = 131 + 10 * c;
        values[4] = 211 + 20 * c;
        data::assay::PlateMeasurement plate;
        for (auto const value : values)
            plate.values.push_back({value, start + c * 30s, "RFU 485/535"});
        assay->add_kinetic_measurement(start + c * 30s, plate);
    }
    return assay;
}

} // namespace kivo::test::assay
