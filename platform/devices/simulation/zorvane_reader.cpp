/*
 * Plays a 96-well absorbance plate reader on the simulated reader engine, in a plain and an
 * automated variant. The constructor sets what the reader offers, then `measure` checks the
 * requested wavelengths and computes the wells' values from the scenario. `measurement_transients`
 * derives its intermediate picture from that finished result, so the result exists before anything
 * is shown.
 */
#include "devices/simulation/zorvane_reader.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/simulation/plate.h"

namespace osr::devices::simulation {

namespace {

// Number 7 in the automated variant gives serial `ZRA-SIM-0007` and location `sim:zorvane/7`: only
// the serial is padded, to four digits.
Device::Identity identity(int number, bool automated)
{
    return {.name = automated ? QStringLiteral("Zorvane Auto") : QStringLiteral("Zorvane"),
            .serial = QStringLiteral("%1-SIM-%2").arg(automated ? QStringLiteral("ZRA") : QStringLiteral("ZRV")).arg(number, 4, 10, QLatin1Char('0')),
            .location = QStringLiteral("sim:zorvane/%1").arg(number),
            .driver = QStringLiteral("com.ostrel.zorvane.simulated"),
            .device_type = QStringLiteral("com.ostrel.zorvane"),
            .reference_number = automated ? QStringLiteral("R5300") : QStringLiteral("R5200")};
}

} // namespace

ZorvaneReader::ZorvaneReader(int number, bool automated, QObject* parent)
    : SimulatedReader(identity(number, automated),
                      {DF_AbsorbanceMeasurement, DF_Calibration, DF_SlotStatus, DF_FirmwareVersion, DF_DeviceType,
                       DF_FirmwareUpdate},
                      parent)
{
    set_descriptor(DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, 450, 490, 540, 562, 595, 620, 630, 690}));
    set_descriptor(DF_FirmwareVersion, QStringLiteral("3.0.7"));
    set_descriptor(DF_DeviceType, automated ? QStringLiteral("96-well absorbance reader, automated")
                                            : QStringLiteral("96-well absorbance reader"));
    if (!automated)
        return;
    for (auto const feature : {DF_PlatePresence, DF_Temperature, DF_PartsAlignment})
        restore_feature(feature);
    set_descriptor(DF_PlatePresence, false);
    set_temperature(25.0);
    set_parts_aligned(true);
}

std::optional<QVariant> ZorvaneReader::measure(DeviceFeature, QVariant const& configuration)
{
    if (!configuration.canConvert<AbsorbanceMeasurement_config>())
        return std::nullopt;
    // The first wavelength is the signal and the second, if there is one, the reference: {450,
    // 620} reads at 450 and subtracts the offset at 620. Further entries are ignored.
    auto const wavelengths = configuration.value<AbsorbanceMeasurement_config>().wavelengths();
    if (wavelengths.isEmpty() || !offers_wavelength(wavelengths.front()))
        return std::nullopt;
    auto const signal = wavelengths.front();
    // Below 1: no reference wavelength.
    auto const reference = wavelengths.size() > 1 ? wavelengths[1] : -1;
    if (reference >= 1 && !offers_wavelength(reference))
        return std::nullopt;
    auto const background = reference >= 1 ? within_photometric_range(scenario().absorbance(reference).offset) : 0.0;
    auto const channel = scenario().absorbance(signal);
    // Taken only after the checks have passed, so a refused configuration uses up no cycle. The
    // cycle belongs to the signal wavelength and is the same for all wells of the reading.
    auto const cycle = take_cycle(signal);
    return QVariant::fromValue(plate_values([](int) { return true; }, [&](int well) {
        return within_photometric_range(
                   scenario().reading(channel, scenario().well_concentration(well), cycle, sample_key(well, signal))) -
               background;
    }));
}

QList<QVariant> ZorvaneReader::measurement_transients(DeviceFeature, QVariant const& result) const
{
    return {QVariant::fromValue(half_read(result.value<QList<float>>()))};
}

void ZorvaneReader::slot_changed()
{
    // The plain variant lacks this feature, as the constructor restores it for the automated one
    // only.
    if (hasFeature(DF_PlatePresence))
        set_descriptor(DF_PlatePresence, is_inserted());
}

} // namespace osr::devices::simulation
