#pragma once

#include "devices/simulation/simulated_reader.h"

namespace osr::devices::simulation {

// A simulated Pelquin, the single-cuvette absorbance reader. Cuvettes are read from the
// scenario in the order they are inserted; a measurement with no cuvette inserted counts as the
// next cuvette. With auto mode on it measures each inserted cuvette by itself, and, when it is
// not initialised, initialises itself once the cuvette is taken out.
class PelquinReader : public SimulatedReader {
    Q_OBJECT

public:
    // `number` tells readers of one model apart (serial and location).
    explicit PelquinReader(int number, QObject* parent = nullptr);

protected:
    std::optional<QVariant> measure(DeviceFeature feature, QVariant const& configuration) override;
    [[nodiscard]] QList<QVariant> measurement_transients(DeviceFeature feature, QVariant const& result) const override;
    void slot_changed() override;

private:
    [[nodiscard]] bool auto_mode() const;

    int cuvette_ordinal_ = -1;
};

} // namespace osr::devices::simulation
