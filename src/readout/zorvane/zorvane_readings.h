#pragma once

// How the Zorvane workflows talk to the 96-well absorbance reader: the reader configured for one
// signal wavelength, a plate reading as a plate measurement, and the wavelengths as one text.

#include "data/assay/measurements.h"

#include <QVariant>

#include <optional>
#include <string>

namespace osr::devices {
class Device;
}

namespace data::protocol::zorvane {
class ZorvaneProtocol;
}

namespace readout::zorvane {

// "OD@405nm, OD@450nm", each with "-OD@620nm" when the protocol has a reference wavelength.
std::string wavelength_description(data::protocol::zorvane::ZorvaneProtocol const& protocol);
// The quantity text of a reading at `wavelength`.
std::string quantity_of(data::protocol::zorvane::ZorvaneProtocol const& protocol, int wavelength);
// The reader reads (or calibrates) at `wavelength` against the protocol's reference.
void configure_wavelength(osr::devices::Device& device, data::protocol::zorvane::ZorvaneProtocol const& protocol,
                          int wavelength);
// One well reading per value, with one time stamp and the wavelength's quantity; none when the
// value is no list of readings.
std::optional<data::assay::PlateMeasurement>
to_plate_measurement(data::protocol::zorvane::ZorvaneProtocol const& protocol, int wavelength, QVariant const& value);

} // namespace readout::zorvane
