#pragma once

// Plate readings between their stored form and the form the assays hand out. Stored values carry
// no display format; the conversion back keeps only the number.

#include "data/assay/measurements.h"
#include "foundation/data/module/v1/plate_measurement.h"

#include <span>
#include <vector>

namespace data::assay {

WellMeasurement to_well_measurement(osr::foundation::data::module::v1::WellMeasurement const& stored);
PlateMeasurement to_plate_measurement(osr::foundation::data::module::v1::PlateMeasurement const& stored);
void append_plate_measurements(std::span<osr::foundation::data::module::v1::PlateMeasurement const> stored,
                               std::vector<PlateMeasurement>& out);

std::vector<osr::foundation::data::module::v1::WellMeasurement> to_stored_well_measurements(
    PlateMeasurement const& measurement);
void append_stored_plate_measurements(std::span<PlateMeasurement const> measurements,
                                      std::vector<osr::foundation::data::module::v1::PlateMeasurement>& out);

} // namespace data::assay
