/*
 * Simulates a reader that measures one cuvette at one wavelength. Cuvettes are told apart by a
 * running ordinal, which selects the concentration and goes into the sample key. The ordinal
 * advances either when a cuvette goes in or, with an empty slot, at each accepted measurement. In
 * auto mode a slot change also starts an execution without a caller asking for it.
 */
#include "devices/simulation/pelquin_reader.h"

#include "devices/absorbance_measurement_config.h"

namespace osr::devices::simulation {

PelquinReader::PelquinReader(int number, QObject* parent)
    : SimulatedReader(Identity{.name = QStringLiteral("Pelquin"),
                               .serial = QStringLiteral("PLQ-SIM-%1").arg(number, 4, 10, QLatin1Char('0')),
                               .location = QStringLiteral("sim:pelquin/%1").arg(number),
                               .driver = QStringLiteral("com.ostrel.pelquin.simulated"),
                               .device_type = QStringLiteral("com.ostrel.pelquin"),
                               .reference_number = QStringLiteral("R4100")},
                      {DF_AbsorbanceMeasurement, DF_Calibration, DF_SlotStatus, DF_FirmwareVersion, DF_DeviceType,
                       DF_Diagnostics, DF_FirmwareUpdate},
                      parent)
{
    set_descriptor(DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{260, 280, 340, 405, 450, 490, 540, 562, 600, 620, 660}));
    set_descriptor(DF_FirmwareVersion, QStringLiteral("1.4.2"));
    set_descriptor(DF_DeviceType, QStringLiteral("Single-cuvette absorbance reader"));
}

std::optional<QVariant> PelquinReader::measure(DeviceFeature, QVariant const& configuration)
{
    if (!configuration.canConvert<AbsorbanceMeasurement_config>())
        return std::nullopt;
    auto const wavelengths = configuration.value<AbsorbanceMeasurement_config>().wavelengths();
    // The emptiness test has to come first, because front() on an empty list is undefined. Only
    // the first wavelength is used; a second one is ignored.
    if (wavelengths.isEmpty() || !offers_wavelength(wavelengths.front()))
        return std::nullopt;
    auto const wavelength = wavelengths.front();
    // With nothing inserted, each reading stands for a new cuvette, so its cycles start again.
    // With a cuvette in place, repeated readings keep the ordinal and only take further cycles.
    if (!is_inserted()) {
        ++cuvette_ordinal_;
        reset_cycles();
    }
    auto const cycle = take_cycle(0);
    auto const value = within_photometric_range(scenario().reading(scenario().absorbance(wavelength),
                                                                   scenario().cuvette_concentration(cuvette_ordinal_), cycle,
                                                                   sample_key(cuvette_ordinal_, wavelength)));
    return QVariant(static_cast<float>(value));
}

QList<QVariant> PelquinReader::measurement_transients(DeviceFeature, QVariant const& result) const
{
    // The running value settles towards the reading.
    return {QVariant(result.toFloat() * 0.95F)};
}

void PelquinReader::slot_changed()
{
    // Advanced before the automatic measurement below is started, so that reading belongs to the
    // new cuvette.
    if (is_inserted())
        ++cuvette_ordinal_;
    if (!auto_mode())
        return;
    // Insertion starts a measurement whether or not the reader is initialised; removal starts a
    // calibration only while it is not.
    if (is_inserted())
        execute_by_itself(DF_AbsorbanceMeasurement);
    else if (!is_initialized())
        execute_by_itself(DF_Calibration);
}

// Looks up the configuration at each call, so a change applies from the next slot change. Without
// a stored configuration the mode is off.
bool PelquinReader::auto_mode() const
{
    auto const config = configuration(DF_AbsorbanceMeasurement);
    return config.canConvert<AbsorbanceMeasurement_config>() && config.value<AbsorbanceMeasurement_config>().isAutoModeEnabled();
}

} // namespace osr::devices::simulation
