#pragma once

#include "devices/simulation/simulated_reader.h"

namespace osr::devices::simulation {

// A simulated Zorvane, the 96-well absorbance plate reader; the automated variant also reports
// plate presence, its temperature and its carrier alignment. A reading with a reference wavelength
// subtracts that wavelength's background (its offset) from every well.
class ZorvaneReader : public SimulatedReader {
    Q_OBJECT

public:
    ZorvaneReader(int number, bool automated, QObject* parent = nullptr);

protected:
    std::optional<QVariant> measure(DeviceFeature feature, QVariant const& configuration) override;
    [[nodiscard]] QList<QVariant> measurement_transients(DeviceFeature feature, QVariant const& result) const override;
    [[nodiscard]] int wells_per_reading() const override { return Scenario::well_count; }
    void slot_changed() override;
};

} // namespace osr::devices::simulation
