#pragma once

#include "devices/device.h"
#include "devices/simulation/scenario.h"
#include "devices/simulation/timing.h"

#include <QList>

#include <initializer_list>
#include <memory>
#include <optional>

namespace osr::devices::simulation {

namespace detail {
struct SimulatedReaderPrivate;
}

// The engine every simulated reader model runs on. Executions queue up and run one after the
// other on the GUI thread: an action request first when one is armed, then the transient values
// spread over the execution's duration, then exactly one `executed`. Configurations are taken
// when `execute` is called. The public functions below `stopOperations` are the control surface
// through which tests (and the bench) play the part of the user and of the hardware. The window
// knows a reader is simulated by this type ("Ostrel.Devices" SimulatedReader) and lets the user
// put a cuvette or plate in and take it out, which no one could do otherwise.
class SimulatedReader : public Device {
    Q_OBJECT
    Q_PROPERTY(bool inserted READ is_inserted NOTIFY insertedChanged)

public:
    ~SimulatedReader() override;

    void execute(DeviceFeature feature) override;
    void confirmAction(int action) override;
    void abortAction(int action) override;
    void stopOperations() override;

    void set_timing(Timing timing);
    [[nodiscard]] Scenario const& scenario() const;
    void set_scenario(Scenario scenario);

    // The cuvette or plate goes in or comes out: the slot-status descriptor follows.
    Q_INVOKABLE void insert();
    Q_INVOKABLE void remove();
    [[nodiscard]] bool is_inserted() const;
    // The next reading of every channel counts as cycle 0 again (an insertion does the same).
    void reset_cycles();

    void set_initialized(bool initialized);
    void set_temperature(double celsius);
    void set_parts_aligned(bool aligned);
    using Device::set_firmware_corrupted;
    using Device::set_reference_number;

    // Sets an error code now, as a reader does when something goes wrong between executions.
    // A recoverable code (0x8001) clears itself at the next execution, which the reader retries;
    // any other code makes every execution fail until `clearFeatureErrors()`.
    void inject_error(int code, QString const& tr_id, QString const& additional_tr_id = {});
    // The next execution of `feature` fails; with a code, the reader sets that error first.
    void fail_next_execution(DeviceFeature feature, int code = 0, QString const& tr_id = {},
                             QString const& additional_tr_id = {});
    // The next execution of `feature` first asks the user (`actionRequired`) and waits for
    // `confirmAction`; `abortAction` makes it fail.
    void require_action(DeviceFeature feature, QString const& tr_id = {});
    // The next execution of `feature` answers this value instead of the scenario's.
    void queue_result(DeviceFeature feature, QVariant const& value);
    // The next execution of `feature` runs, then keeps its answer (its `executed`), and the
    // executions after it wait, until `release_held_answer()`: a reader slow to answer while the
    // user goes on.
    void hold_next_answer(DeviceFeature feature);
    void release_held_answer();
    [[nodiscard]] bool holds_answer() const;
    void remove_feature(DeviceFeature feature);
    void restore_feature(DeviceFeature feature);

    // The connection breaks: every pending execution is answered with a failure at once, in
    // order (the running one leaves its half-done state, as after a stop), then the reader
    // closes. `open_connection` opens it again.
    void close_connection();
    void open_connection();

    [[nodiscard]] int pending_executions() const;

Q_SIGNALS:
    void insertedChanged();

protected:
    SimulatedReader(Identity identity, std::initializer_list<DeviceFeature> features, QObject* parent);

    // The result of a measurement (features 2 and 4) with the configuration taken at `execute`;
    // none when the reader cannot measure so (it logs why), which fails the execution.
    virtual std::optional<QVariant> measure(DeviceFeature feature, QVariant const& configuration) = 0;
    // The intermediate values shown while that measurement runs.
    [[nodiscard]] virtual QList<QVariant> measurement_transients(DeviceFeature feature, QVariant const& result) const = 0;
    // Called after the slot-status descriptor changed.
    virtual void slot_changed() {}
    // How many wells one measurement reads: a cuvette, unless the reader reads plates.
    [[nodiscard]] virtual int wells_per_reading() const { return 1; }

    // Queues an execution the reader starts by itself (automatic measurement, calibration).
    void execute_by_itself(DeviceFeature feature);
    // The cycle of the next reading of a channel, counted from the last insertion.
    int take_cycle(int channel);
    [[nodiscard]] bool is_initialized() const;
    // Whether the absorbance descriptor lists the wavelength: a reader has no filter for others.
    [[nodiscard]] bool offers_wavelength(int wavelength) const;

private:
    friend struct detail::SimulatedReaderPrivate;
    std::unique_ptr<detail::SimulatedReaderPrivate> d;
};

} // namespace osr::devices::simulation
