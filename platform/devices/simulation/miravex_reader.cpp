/*
 * Simulates a plate reader by computing a value per well from the scenario, once for each
 * configured filter set. The offered filter sets live in the fluorescence descriptor, and measure
 * checks requests against that descriptor, so set_filter_sets takes effect with the next
 * measurement. A finished result is also the source of the partial one shown while the readout
 * runs.
 */
#include "devices/simulation/miravex_reader.h"

#include "devices/orientation_result.h"
#include "devices/simulation/plate.h"

#include <algorithm>

namespace osr::devices::simulation {

// The number is padded to four digits in the serial but not in the location: number 7 gives
// "MVX-SIM-0007" and "sim:miravex/7".
MiravexReader::MiravexReader(int number, QObject* parent)
    : SimulatedReader(Identity{.name = QStringLiteral("Miravex"),
                               .serial = QStringLiteral("MVX-SIM-%1").arg(number, 4, 10, QLatin1Char('0')),
                               .location = QStringLiteral("sim:miravex/%1").arg(number),
                               .driver = QStringLiteral("com.ostrel.miravex.simulated"),
                               .device_type = QStringLiteral("com.ostrel.miravex"),
                               .reference_number = QStringLiteral("R9160")},
                      {DF_FluorescenceMeasurement, DF_Calibration, DF_SlotStatus, DF_FirmwareVersion, DF_Temperature,
                       DF_DeviceType, DF_ReadoutOrientation, DF_PartsAlignment, DF_Diagnostics, DF_FirmwareUpdate},
                      parent)
{
    set_filter_sets(default_filter_sets());
    set_top_side(true);
    set_descriptor(DF_FirmwareVersion, QStringLiteral("2.0.3"));
    set_descriptor(DF_DeviceType, QStringLiteral("96-well fluorescence reader"));
    set_temperature(25.0);
    set_parts_aligned(true);
}

QList<FluorescenceMeasurement_filterset> MiravexReader::default_filter_sets()
{
    return {{0, 470, 490, 510, 530}, {1, 530, 550, 580, 600}, {2, 340, 360, 440, 460}, {3, 426, 498, 507, 584}};
}

void MiravexReader::set_filter_sets(QList<FluorescenceMeasurement_filterset> const& filter_sets)
{
    set_descriptor(DF_FluorescenceMeasurement, QVariant::fromValue(FluorescenceMeasurement_descriptor(filter_sets)));
}

void MiravexReader::set_top_side(bool top_side)
{
    set_descriptor(DF_ReadoutOrientation, QVariant::fromValue(Orientation_result(top_side)));
}

// Returns no value when the configuration has the wrong type, names a filter set that is not
// offered, or names none at all. Result sets follow the order of the configured indices.
std::optional<QVariant> MiravexReader::measure(DeviceFeature, QVariant const& configuration)
{
    if (!configuration.canConvert<FluorescenceMeasurement_config>())
        return std::nullopt;
    auto const config = configuration.value<FluorescenceMeasurement_config>();
    // descriptor() gives an invalid variant while the feature is unavailable; the list is then
    // empty and any configured index is refused.
    auto const offered = descriptor(DF_FluorescenceMeasurement).value<FluorescenceMeasurement_descriptor>().filterSets();
    auto const& selected = config.selectedWells();
    // An empty selection means every well. A shorter list leaves the wells beyond its end unread:
    // with 10 entries, well 12 is not selected. The size check also keeps the index within the
    // list.
    auto const is_selected = [&selected](int well) { return selected.isEmpty() || (well < selected.size() && selected[well]); };

    QList<FluorescenceMeasurement_resultset> results;
    for (auto const index : config.filterSetIndices()) {
        if (std::ranges::none_of(offered, [index](auto const& set) { return set.index() == index; }))
            return std::nullopt;
        auto const channel = scenario().fluorescence(index);
        // Taken once per filter set, outside the well loop, so the wells of one result set share
        // the same cycle.
        auto const cycle = take_cycle(index);
        results.append({index, plate_values(is_selected, [&](int well) {
                            return scenario().reading(channel, scenario().well_concentration(well), cycle, sample_key(well, index));
                        })});
    }
    // A default-made configuration has no filter set indices and ends here.
    if (results.isEmpty())
        return std::nullopt;
    return QVariant::fromValue(FluorescenceMeasurement_result(results));
}

// Gives a single intermediate value, shaped like the final result: the same filter sets in the
// same order, with their values passed through half_read.
QList<QVariant> MiravexReader::measurement_transients(DeviceFeature, QVariant const& result) const
{
    auto const complete = result.value<FluorescenceMeasurement_result>();
    QList<FluorescenceMeasurement_resultset> partial;
    for (auto const& set : complete.results())
        partial.append({set.filterSetIndex(), half_read(set.values())});
    return {QVariant::fromValue(FluorescenceMeasurement_result(partial))};
}

} // namespace osr::devices::simulation
