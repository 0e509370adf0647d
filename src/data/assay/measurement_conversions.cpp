/*
 * Copies plate readings between their stored records and the structs the assays work with, field
 * by field and in the same well order. Each plate function builds a fresh result through the loop
 * over its wells, and the two append functions run that conversion once per plate, adding behind
 * what the output already holds.
 */
#include "data/assay/measurement_conversions.h"

namespace data::assay {

WellMeasurement to_well_measurement(osr::foundation::data::module::v1::WellMeasurement const& stored)
{
    return {stored.value.value, stored.timestamp, stored.quantity};
}

PlateMeasurement to_plate_measurement(osr::foundation::data::module::v1::PlateMeasurement const& stored)
{
    PlateMeasurement plate;
    plate.values.reserve(stored.values.size());
    for (auto const& well : stored.values)
        plate.values.push_back(to_well_measurement(well));
    return plate;
}

void append_plate_measurements(std::span<osr::foundation::data::module::v1::PlateMeasurement const> stored,
                               std::vector<PlateMeasurement>& out)
{
    // Counts the plates already in `out` as well: with 2 held and 3 stored it asks for room for 5,
    // so the loop does not reallocate.
    out.reserve(out.size() + stored.size());
    for (auto const& plate : stored)
        out.push_back(to_plate_measurement(plate));
}

std::vector<osr::foundation::data::module::v1::WellMeasurement> to_stored_well_measurements(
    PlateMeasurement const& measurement)
{
    std::vector<osr::foundation::data::module::v1::WellMeasurement> stored;
    stored.reserve(measurement.values.size());
    for (auto const& well : measurement.values)
        stored.push_back({.value = {.value = well.value}, .timestamp = well.timestamp, .quantity = well.quantity});
    return stored;
}

void append_stored_plate_measurements(std::span<PlateMeasurement const> measurements,
                                      std::vector<osr::foundation::data::module::v1::PlateMeasurement>& out)
{
    out.reserve(out.size() + measurements.size());
    for (auto const& plate : measurements)
        out.push_back({to_stored_well_measurements(plate)});
}

} // namespace data::assay
