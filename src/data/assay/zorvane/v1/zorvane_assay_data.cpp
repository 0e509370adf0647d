/*
 * Lifts a version 1 record to version 2. The plate converters nest: a kinetic record's plates go
 * through the list converter and each plate through the single one, while endpoint plates enter at
 * the list. The common record is brought to form 7 before its tables are searched, and is handed
 * to the new record only once their cells are converted.
 */
#include "data/assay/zorvane/v1/zorvane_assay_data.h"

#include "data/assay/stored/assay_migration.h"
#include "data/assay/stored/numeric_text_cells.h"
#include "data/assay/zorvane/v2/zorvane_assay_data.h"
#include "data/format/number_specs.h"

#include <string_view>
#include <variant>

namespace data::assay::zorvane::v1 {

namespace {

namespace module = osr::foundation::data::module;

// A reading of 0.5 becomes the pair {0.5, nullopt}: the number with no display format. Wells keep
// their order, and a plate without wells gives an empty one.
module::v1::PlateMeasurement to_plate_measurement(ZorvanePlateMeasurement const& plate)
{
    module::v1::PlateMeasurement converted;
    converted.values.reserve(plate.values.size());
    for (auto const& well : plate.values)
        converted.values.push_back({.value = {well.value, std::nullopt}, .timestamp = well.timestamp,
                                    .quantity = well.quantity});
    return converted;
}

std::vector<module::v1::PlateMeasurement> to_plate_measurements(std::vector<ZorvanePlateMeasurement> const& plates)
{
    std::vector<module::v1::PlateMeasurement> converted;
    converted.reserve(plates.size());
    for (auto const& plate : plates)
        converted.push_back(to_plate_measurement(plate));
    return converted;
}

// Each cycle keeps its scheduled start, even when it holds no plates; the kinetic sample result
// table is not carried over.
module::v1::KineticData to_kinetic_data(ZorvaneKineticData const& kinetic)
{
    module::v1::KineticData converted;
    for (auto const& record : kinetic.measurements)
        converted.measurements.push_back(
            {.scheduled_start = record.scheduled_start, .measurements = to_plate_measurements(record.measurements)});
    return converted;
}

// Sample results stored their absorbances as texts; every column but the well's holds them.
void convert_sample_result_tables(osr::foundation::data::common::commondata::v7::CommonData& common)
{
    constexpr std::string_view suffix = ".samples_result";
    // A copy, so that setting the suffix leaves the shared specification as it is.
    auto spec = format::number_specs::ABSORBANCE_SPEC;
    spec.suffix = "OD";
    auto const absorbance = [&spec](double value, std::string_view column)
        -> std::optional<osr::foundation::data::v2::DoubleValue> {
        // No value for this column, which holds no absorbances.
        if (column == "well")
            return std::nullopt;
        return osr::foundation::data::v2::DoubleValue{value, spec};
    };
    // Tables are changed in place, hence the reference. The null test must come first, as a module
    // of another kind yields no table; only the urn's end is compared, so "x.samples_result"
    // matches and "x.samples_result.y" does not.
    for (auto& held : common.modules) {
        auto* table = std::get_if<module::v4::Table>(&held.as_variant());
        if (!table || !table->urn.ends_with(suffix) || table->column_names.empty())
            continue;
        stored::convert_numeric_text_cells(*table, absorbance);
    }
}

} // namespace

bool ZorvaneAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v2::ZorvaneAssayData migrate_one(ZorvaneAssayData const& data)
{
    auto next = stored::start_assay_migration<v2::ZorvaneAssayData>(data);
    auto common = osr::foundation::data::common::commondata::v6::migrate_one(data.common);
    convert_sample_result_tables(common);
    stored::adopt_common(next, std::move(common));
    next.protocol = protocol::zorvane::v1::migrate_one(data.protocol);
    // An absent reading stays absent, while one stored without plates stays present and empty.
    if (data.endpoint)
        next.endpoint = module::v1::EndpointData{to_plate_measurements(data.endpoint->measurement)};
    if (data.kinetic)
        next.kinetic = to_kinetic_data(*data.kinetic);
    return next;
}

} // namespace data::assay::zorvane::v1
