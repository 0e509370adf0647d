/*
 * Translates between a Zorvane protocol and the reader's values: one wavelength becomes a reader
 * configuration, and a returned list becomes a plate measurement. The same quantity text labels
 * the readings and makes up the wavelength description, so the two agree.
 */
#include "readout/zorvane/zorvane_readings.h"

#include "data/protocol/zorvane/zorvane_protocol.h"
#include "devices/absorbance_measurement_config.h"
#include "devices/device.h"

#include <chrono>

namespace readout::zorvane {

std::string quantity_of(data::protocol::zorvane::ZorvaneProtocol const& protocol, int wavelength)
{
    return data::protocol::zorvane::ZorvaneProtocol::wavelength_quantity(wavelength, protocol.reference_wavelength());
}

std::string wavelength_description(data::protocol::zorvane::ZorvaneProtocol const& protocol)
{
    std::string text;
    for (auto const wavelength : protocol.wavelengths()) {
        // The separator goes in front of every entry but the first; without wavelengths the text
        // stays empty.
        if (!text.empty())
            text += ", ";
        text += quantity_of(protocol, wavelength);
    }
    return text;
}

void configure_wavelength(osr::devices::Device& device, data::protocol::zorvane::ZorvaneProtocol const& protocol,
                          int wavelength)
{
    // Built anew for each wavelength: signal 450 with reference 620 sends the list {450, 620}.
    osr::devices::AbsorbanceMeasurement_config config;
    // The reference goes as the protocol has it, also below 1 (none).
    config.setWavelengths({wavelength, protocol.reference_wavelength()});
    config.setRapidModeEnabled(protocol.rapid_measurement());
    // Whichever feature runs next (calibration or reading), the wavelengths are the absorbance's.
    device.setConfiguration(osr::devices::Device::DF_AbsorbanceMeasurement, QVariant::fromValue(config));
}

std::optional<data::assay::PlateMeasurement>
to_plate_measurement(data::protocol::zorvane::ZorvaneProtocol const& protocol, int wavelength, QVariant const& value)
{
    // Taken once, before the conversion, so all wells of a reading share one time.
    auto const timestamp = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    if (!value.canConvert<QList<float>>())
        return std::nullopt;
    auto const readings = value.value<QList<float>>();
    // An empty list counts as no reading, so callers do not store a plate without wells.
    if (readings.isEmpty())
        return std::nullopt;
    auto const quantity = quantity_of(protocol, wavelength);
    data::assay::PlateMeasurement plate;
    plate.values.reserve(static_cast<std::size_t>(readings.size()));
    // Keeps the reader's order of values, which is what ties a reading to its well.
    for (auto const reading : readings)
        plate.values.push_back({static_cast<double>(reading), timestamp, quantity});
    return plate;
}

} // namespace readout::zorvane
