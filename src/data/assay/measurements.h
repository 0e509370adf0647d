#pragma once

// The readings an assay holds, in the form the evaluation and the views work with: a reading of
// one well or cuvette, a reading of a whole plate, and the readings of one label.

#include "data/well_data/labels.h"

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace data::assay {

struct WellMeasurement {
    double value = std::numeric_limits<double>::quiet_NaN();
    std::chrono::system_clock::time_point timestamp{};
    std::string quantity; // the measured quantity as the readout names it

    bool operator==(WellMeasurement const&) const = default;
};

// One reading of a plate: one value per well, in well order.
struct PlateMeasurement {
    std::vector<WellMeasurement> values;

    bool operator==(PlateMeasurement const&) const = default;
};

// What the evaluation takes of one well or cuvette: its label, its readings in recording order and
// whether the user left it out.
struct LabelledMeasurements {
    well_data::Label label;
    std::vector<WellMeasurement> measurements;
    bool excluded = false;
};

using LabelledList = std::vector<LabelledMeasurements>;

} // namespace data::assay
