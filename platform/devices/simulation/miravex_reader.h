#pragma once

#include "devices/fluorescence_measurement.h"
#include "devices/simulation/simulated_reader.h"

namespace osr::devices::simulation {

// A simulated Miravex, the 96-well fluorescence plate reader. One execution measures the
// configured filter sets over the selected wells; wells not selected read not-a-number.
class MiravexReader : public SimulatedReader {
    Q_OBJECT

public:
    explicit MiravexReader(int number, QObject* parent = nullptr);

    // The filter sets the reader offers (its descriptor of feature 4).
    void set_filter_sets(QList<FluorescenceMeasurement_filterset> const& filter_sets);
    // The side the reader reads from (its descriptor of feature 10).
    void set_top_side(bool top_side);

    // The filter sets a new simulated Miravex offers: 0 Ex 470-490 / Em 510-530,
    // 1 Ex 530-550 / Em 580-600, 2 Ex 340-360 / Em 440-460, and 3 Ex 426-498 / Em 507-584, the
    // green channel the protocol editor offers, so that every protocol made in the window runs.
    static QList<FluorescenceMeasurement_filterset> default_filter_sets();

protected:
    std::optional<QVariant> measure(DeviceFeature feature, QVariant const& configuration) override;
    [[nodiscard]] QList<QVariant> measurement_transients(DeviceFeature feature, QVariant const& result) const override;
    [[nodiscard]] int wells_per_reading() const override { return Scenario::well_count; }
};

} // namespace osr::devices::simulation
