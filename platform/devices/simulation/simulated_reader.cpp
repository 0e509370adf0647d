/*
 * Plays a reader's executions one after another from a queue, driven by a single-shot timer.
 * execute() decides at the call what an execution will meet (a failure, an action to confirm, a
 * held answer, a prepared result) and queues it. The timer then takes the front operation through
 * its phases: an optional wait for the user, the transient values at even intervals, and the final
 * answer. Failed executions go through the same queue, so their answers come in order too.
 * Stopping or closing can happen from inside a signal handler, so state is settled before signals
 * go out.
 */
#include "devices/simulation/simulated_reader.h"

#include "devices/devices.h"
#include "devices/slot_status.h"
#include "foundation/logging/logger.h"

#include <QHash>
#include <QMetaEnum>
#include <QTimer>

#include <deque>
#include <map>
#include <random>
#include <set>

namespace osr::devices::simulation {

namespace {

using Feature = Device::DeviceFeature;

auto logger()
{
    return foundation::logging::detail::logger(log_c_devices());
}

// valueToKey gives null for a value outside the enum; the fallback keeps the log call from
// formatting a null string.
char const* feature_key(Feature feature)
{
    auto const* key = QMetaEnum::fromType<Feature>().valueToKey(feature);
    return key != nullptr ? key : "unknown feature";
}

QVariant progress(int value, int maximum)
{
    return QVariantList{value, maximum};
}

} // namespace

namespace detail {

// With code 0 the execution fails without putting an error on the reader; complete() calls
// set_error only for other codes.
struct Failure {
    int code = 0;
    QString tr_id;
    QString additional_tr_id;
};

// One call of execute(), with what was decided then. The configuration is a snapshot, so later
// changes to the reader's configuration do not reach a queued operation.
struct Operation {
    Feature feature{};
    QVariant configuration;
    // Once set, the operation skips prepare() and ends with executed(false), whatever else it
    // carries.
    std::optional<Failure> failure;
    // Stands in for the value the execution would otherwise work out.
    std::optional<QVariant> queued_result;
    std::optional<QString> action_text;
    // Makes the operation wait in Answered, after its last transient value, until
    // release_held_answer().
    bool held = false;
    // Runs with no duration, for executions that were aborted or stopped.
    bool immediate = false;
    int action_id = -1;
    // Filled by prepare() for measurements; the other features get their value in complete().
    QVariant result;
    std::deque<QVariant> transients;
    // The time between two timer ticks, fixed when the operation starts running.
    std::chrono::milliseconds step{0};
};

// Holds the queue and the state machine behind SimulatedReader. The timer is pending in Starting
// and Running; in AwaitingAction and Answered nothing moves until a call from outside.
struct SimulatedReaderPrivate {
    enum class Phase { Idle, Starting, AwaitingAction, Running, Answered };

    SimulatedReader* q;
    Timing timing;
    Scenario scenario;
    // Draws durations only. It is declared after `scenario` because its initialiser reads the seed
    // from there; set_scenario() does not seed it again.
    std::mt19937 random;
    QTimer timer;
    // The front operation is the current one whenever the phase is not Idle.
    std::deque<Operation> queue;
    Phase phase = Phase::Idle;
    // Kept besides isOpen(), as it already turns false while close_connection() is still sending
    // its answers.
    bool connected = true;
    bool inserted = false;
    int next_action_id = 1;
    // The next cycle number per channel, cleared when a cuvette is inserted.
    std::map<int, int> cycles;
    // The armed entries below apply to the next execute() of their feature and are used up by it.
    // Arming a feature twice replaces the failure or action, and a second hold adds nothing.
    std::map<Feature, Failure> armed_failures;
    std::map<Feature, QString> armed_actions;
    std::set<Feature> armed_holds;
    // A queue per feature, unlike the armed entries: successive executions take successive values.
    std::map<Feature, std::deque<QVariant>> queued_results;

    explicit SimulatedReaderPrivate(SimulatedReader* reader)
        : q(reader), random(scenario.seed() ^ static_cast<std::uint32_t>(qHash(reader->serial())))
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, q, [this] { on_timeout(); });
    }

    void enqueue(Operation operation)
    {
        queue.push_back(std::move(operation));
        pump();
    }

    // Starts the front operation if none is current, and does nothing otherwise, so it can be
    // called after any change to the queue.
    void pump()
    {
        if (phase != Phase::Idle || queue.empty())
            return;
        phase = Phase::Starting;
        // Goes through the event loop even with no delay, so execute() returns before its
        // operation starts or answers.
        timer.start(0);
    }

    void on_timeout()
    {
        // Every path that empties the queue stops the timer first.
        Q_ASSERT(!queue.empty());
        // This reference survives executions being added from a signal handler, as push_back on a
        // deque leaves references to its elements valid. Removing the operation ends it.
        auto& operation = queue.front();
        if (phase == Phase::Starting) {
            // An operation bound to fail does not ask the user for anything.
            if (operation.action_text && !operation.failure) {
                operation.action_id = next_action_id++;
                phase = Phase::AwaitingAction;
                // A listener may unplug the reader, which drops the operation: the text it
                // hands on must outlive that.
                auto const text = *operation.action_text;
                Q_EMIT q->actionRequired(operation.action_id, text);
                return;
            }
            run(operation);
            return;
        }
        if (operation.transients.empty()) {
            // The operation stays at the front while held, so those behind it wait and
            // pending_executions() still counts it.
            if (operation.held) {
                phase = Phase::Answered;
                return;
            }
            finish();
            return;
        }
        auto const value = operation.transients.front();
        // Popping the value and arming the timer come before the signal. A handler that stops or
        // closes the reader then has the last word on the timer, and the operation, perhaps gone
        // by then, is not touched afterwards.
        operation.transients.pop_front();
        timer.start(operation.step);
        Q_EMIT q->transientValue(operation.feature, value);
    }

    void run(Operation& operation)
    {
        phase = Phase::Running;
        // A failed operation gets no transient values and does not call measure().
        if (!operation.failure)
            prepare(operation);
        auto const duration = operation.immediate ? std::chrono::milliseconds(0) : draw_duration(operation.feature);
        // One step more than there are transient values, the last one leading to the answer:
        // diagnostics has five, so 3000 ms become six steps of 500 ms. Without transient values
        // the step is the whole duration.
        operation.step = duration / static_cast<long>(operation.transients.size() + 1);
        timer.start(operation.step);
    }

    std::chrono::milliseconds draw_duration(Feature feature)
    {
        // The distribution requires its upper bound to be no lower than its lower one; std::max
        // covers a longest time set below the shortest.
        std::uniform_int_distribution<long long> distribution(timing.shortest.count(),
                                                              std::max(timing.shortest, timing.longest).count());
        auto const drawn = std::chrono::milliseconds(distribution(random));
        if (feature != Feature::DF_AbsorbanceMeasurement && feature != Feature::DF_FluorescenceMeasurement)
            return drawn;
        // Measurements take longer the more wells they read: 10 ms per well over 96 wells adds 960
        // ms.
        return drawn + timing.per_well * q->wells_per_reading();
    }

    // Marks an execution as failed for a reason of the simulation's own, which goes to the log.
    // The code stays 0, so the reader's error is left alone.
    void fail(Operation& operation, char const* reason)
    {
        logger()->warn("{} {}: {} fails: {}", q->name().toStdString(), q->serial().toStdString(),
                       feature_key(operation.feature), reason);
        operation.failure = Failure{};
    }

    // Works out the result and the transient values of an execution that starts now.
    void prepare(Operation& operation)
    {
        switch (operation.feature) {
        case Feature::DF_AbsorbanceMeasurement:
        case Feature::DF_FluorescenceMeasurement: {
            // Applies only to readers that offer initialisation, and comes before the prepared
            // result, which therefore does not get round it.
            if (q->hasFeature(Feature::DF_Calibration) && !q->is_initialized())
                return fail(operation, "the reader is not initialised");
            // Neither measure() nor measurement_transients() is called, so the prepared value
            // arrives without transient values.
            if (operation.queued_result) {
                operation.result = *operation.queued_result;
                return;
            }
            auto result = q->measure(operation.feature, operation.configuration);
            if (!result)
                return fail(operation, "the configuration cannot be measured");
            operation.result = *result;
            auto const transients = q->measurement_transients(operation.feature, operation.result);
            operation.transients.assign(transients.begin(), transients.end());
            return;
        }
        case Feature::DF_Diagnostics:
            operation.transients = {progress(0, 0), progress(1, 4), progress(2, 4), progress(3, 4), progress(4, 4)};
            return;
        case Feature::DF_FirmwareUpdate:
            if (operation.configuration.toString().isEmpty())
                return fail(operation, "no firmware version is configured");
            for (int step = 1; step <= 10; ++step)
                operation.transients.push_back(progress(step, 10));
            return;
        // The remaining features have no transient values; complete() works out their answer when
        // the time is up.
        default:
            return;
        }
    }

    void finish()
    {
        // Taken off the queue, and the phase set to Idle, before the signal: a handler may call
        // execute() or close the connection and finds a consistent state.
        auto operation = std::move(queue.front());
        queue.pop_front();
        phase = Phase::Idle;
        // Comes before the signal so that a handler of `executed` already sees the new descriptors
        // and error.
        auto const [ok, value] = complete(operation);
        Q_EMIT q->executed(operation.feature, ok, value);
        // Does nothing if a handler has already started the next operation by calling execute().
        pump();
    }

    // The last effects of an execution on the reader's state, and what `executed` carries.
    std::pair<bool, QVariant> complete(Operation const& operation)
    {
        if (operation.failure) {
            if (operation.failure->code != 0)
                q->set_error(operation.failure->code, operation.failure->tr_id, operation.failure->additional_tr_id);
            // The update counts as half written, whatever made it fail; a later successful one
            // clears the mark.
            if (operation.feature == Feature::DF_FirmwareUpdate)
                q->set_firmware_corrupted(true);
            if (operation.feature == Feature::DF_Diagnostics)
                q->set_descriptor(Feature::DF_Diagnostics, diagnostics_report(false));
            return {false, {}};
        }
        switch (operation.feature) {
        case Feature::DF_AbsorbanceMeasurement:
        case Feature::DF_FluorescenceMeasurement:
            return {true, operation.result};
        case Feature::DF_Calibration:
            // The same descriptor is_initialized() reads, so a successful initialisation lets
            // measurements through again.
            q->set_descriptor(Feature::DF_Calibration, true);
            return {true, {}};
        case Feature::DF_Diagnostics:
            q->set_descriptor(Feature::DF_Diagnostics, diagnostics_report(true));
            return {true, {}};
        case Feature::DF_FirmwareUpdate:
            q->set_firmware_corrupted(false);
            q->set_descriptor(Feature::DF_FirmwareVersion, operation.configuration.toString());
            return {true, operation.configuration};
        case Feature::DF_SlotStatus:
            // Reads the slot when the answer is due, not when it was asked for: a cuvette inserted
            // meanwhile shows as occupied. A prepared result changes only the answer, not the
            // stored status.
            return {true, operation.queued_result.value_or(
                              QVariant::fromValue(inserted ? SlotStatus::Occupied : SlotStatus::Empty))};
        default:
            return {true, operation.queued_result.value_or(q->descriptor(operation.feature))};
        }
    }

    // Builds the report from the reader's current data, also for failed diagnostics, with the
    // tests then marked as not done.
    QByteArray diagnostics_report(bool passed) const
    {
        QString report;
        auto const line = [&report](char const* label, QString const& value) {
            // The negative width pads the label on the right to 16 characters, so the values line
            // up: "Model:" gets ten spaces.
            report += QStringLiteral("%1%2\r\n").arg(QLatin1String(label), -16).arg(value);
        };
        line("Model:", q->name());
        line("Serial number:", q->serial());
        line("Reference:", q->referenceNumber());
        line("Firmware:", q->descriptor(Feature::DF_FirmwareVersion).toString());
        line("Driver:", q->deviceInfo().driver());
        line("Light source:", passed ? QStringLiteral("ok") : QStringLiteral("not tested"));
        line("Detector:", passed ? QStringLiteral("ok") : QStringLiteral("not tested"));
        line("Self test:", passed ? QStringLiteral("passed") : QStringLiteral("aborted"));
        return report.toLatin1();
    }
};

} // namespace detail

// The Device base is built first, which the private part needs because its constructor asks the
// reader for its serial. A new reader has an empty slot and counts as initialised.
SimulatedReader::SimulatedReader(Identity identity, std::initializer_list<DeviceFeature> features, QObject* parent)
    : Device(std::move(identity), parent), d(std::make_unique<detail::SimulatedReaderPrivate>(this))
{
    for (auto const feature : features)
        set_feature_available(feature, true);
    set_descriptor(DF_SlotStatus, QVariant::fromValue(SlotStatus::Empty));
    set_descriptor(DF_Calibration, true);
}

// Defined here, where SimulatedReaderPrivate is complete, as the unique_ptr has to delete it.
SimulatedReader::~SimulatedReader() = default;

void SimulatedReader::execute(DeviceFeature feature)
{
    detail::Operation operation{.feature = feature, .configuration = configuration(feature)};
    // The checks run in order of precedence. An armed failure is used up only when the reader is
    // connected and offers the feature; otherwise it stays for a later execution. It also wins
    // over an error already reported, which then stays in place.
    if (!d->connected || !isOpen()) {
        d->fail(operation, "the reader is not connected");
    } else if (!hasFeature(feature)) {
        d->fail(operation, "the reader does not offer it now");
    } else if (auto const armed = d->armed_failures.find(feature); armed != d->armed_failures.end()) {
        operation.failure = armed->second;
        d->armed_failures.erase(armed);
    } else if (errorCode() != 0 && errorCode() != recoverable_error_code) {
        d->fail(operation, "the reader reports an error");
    } else if (errorCode() == recoverable_error_code) {
        // A recoverable error does not block the execution but is cleared by it.
        set_error(0, {}, {});
    }
    // The action, the hold and the prepared result are used up even when the operation is already
    // bound to fail, so the second execution always gets the second result.
    if (auto const action = d->armed_actions.find(feature); action != d->armed_actions.end()) {
        operation.action_text = action->second;
        d->armed_actions.erase(action);
    }
    if (d->armed_holds.erase(feature) > 0)
        operation.held = true;
    if (auto& results = d->queued_results[feature]; !results.empty()) {
        operation.queued_result = results.front();
        results.pop_front();
    }
    d->enqueue(std::move(operation));
}

void SimulatedReader::execute_by_itself(DeviceFeature feature)
{
    execute(feature);
}

void SimulatedReader::confirmAction(int action)
{
    // The number has to match too, so a late answer to an earlier action, or a second
    // confirmation, is logged and ignored.
    if (d->phase != detail::SimulatedReaderPrivate::Phase::AwaitingAction || d->queue.front().action_id != action) {
        logger()->debug("{} {}: no pending action {} to confirm", name().toStdString(), serial().toStdString(), action);
        return;
    }
    d->run(d->queue.front());
}

void SimulatedReader::abortAction(int action)
{
    if (d->phase != detail::SimulatedReaderPrivate::Phase::AwaitingAction || d->queue.front().action_id != action) {
        logger()->debug("{} {}: no pending action {} to abort", name().toStdString(), serial().toStdString(), action);
        return;
    }
    auto& operation = d->queue.front();
    // The failure makes run() skip the measurement, and with no duration the answer follows from
    // the timer and not inside this call.
    operation.failure = detail::Failure{};
    operation.immediate = true;
    d->run(operation);
}

void SimulatedReader::stopOperations()
{
    d->timer.stop();
    // Back to Idle so that pump() starts the front operation afresh; being failed by then, it
    // neither asks for its action again nor measures.
    d->phase = detail::SimulatedReaderPrivate::Phase::Idle;
    // The operations are failed and not dropped, so each still gets its `executed`, one after
    // another. Clearing the hold and the transient values keeps them from waiting or reporting
    // further progress.
    for (auto& operation : d->queue) {
        operation.failure = detail::Failure{};
        operation.held = false;
        operation.immediate = true;
        operation.transients.clear();
    }
    d->pump();
}

void SimulatedReader::set_timing(Timing timing)
{
    d->timing = timing;
}

Scenario const& SimulatedReader::scenario() const
{
    return d->scenario;
}

// Applies to measurements that start from now on, also queued ones, since measure() is called when
// they start. Cycle counts are kept.
void SimulatedReader::set_scenario(Scenario scenario)
{
    d->scenario = std::move(scenario);
}

void SimulatedReader::insert()
{
    // A second insert without a removal changes nothing, so it does not restart the cycles of the
    // cuvette being read.
    if (d->inserted)
        return;
    d->inserted = true;
    d->cycles.clear();
    set_descriptor(DF_SlotStatus, QVariant::fromValue(SlotStatus::Occupied));
    // Called once the slot state and its descriptor are up to date, as the subclass may react by
    // starting an execution; listeners are told last.
    slot_changed();
    Q_EMIT insertedChanged();
}

// Cycle counts are left alone here; the next insert clears them.
void SimulatedReader::remove()
{
    if (!d->inserted)
        return;
    d->inserted = false;
    set_descriptor(DF_SlotStatus, QVariant::fromValue(SlotStatus::Empty));
    slot_changed();
    Q_EMIT insertedChanged();
}

bool SimulatedReader::is_inserted() const
{
    return d->inserted;
}

void SimulatedReader::reset_cycles()
{
    d->cycles.clear();
}

int SimulatedReader::take_cycle(int channel)
{
    // Returns the count before raising it. A channel not seen before starts at 0, so successive
    // calls give 0, 1, 2.
    return d->cycles[channel]++;
}

void SimulatedReader::set_initialized(bool initialized)
{
    set_descriptor(DF_Calibration, initialized);
}

bool SimulatedReader::is_initialized() const
{
    return stored_descriptor(DF_Calibration).toBool();
}

bool SimulatedReader::offers_wavelength(int wavelength) const
{
    // A descriptor that holds no list of integers converts to an empty one, and the answer is then
    // false.
    return descriptor(DF_AbsorbanceMeasurement).value<QList<int>>().contains(wavelength);
}

void SimulatedReader::set_temperature(double celsius)
{
    set_descriptor(DF_Temperature, celsius);
}

void SimulatedReader::set_parts_aligned(bool aligned)
{
    set_descriptor(DF_PartsAlignment, aligned);
}

// While the code is neither 0 nor the recoverable one, executions without an armed failure fail;
// the recoverable one lasts until the next that gets past the checks.
void SimulatedReader::inject_error(int code, QString const& tr_id, QString const& additional_tr_id)
{
    set_error(code, tr_id, additional_tr_id);
}

void SimulatedReader::fail_next_execution(DeviceFeature feature, int code, QString const& tr_id,
                                          QString const& additional_tr_id)
{
    d->armed_failures[feature] = detail::Failure{code, tr_id, additional_tr_id};
}

void SimulatedReader::require_action(DeviceFeature feature, QString const& tr_id)
{
    d->armed_actions[feature] = tr_id;
}

void SimulatedReader::queue_result(DeviceFeature feature, QVariant const& value)
{
    d->queued_results[feature].push_back(value);
}

void SimulatedReader::hold_next_answer(DeviceFeature feature)
{
    d->armed_holds.insert(feature);
}

void SimulatedReader::release_held_answer()
{
    // Finishes within this call, so `executed` is emitted before it returns. Without a held answer
    // nothing happens.
    if (d->phase == detail::SimulatedReaderPrivate::Phase::Answered)
        d->finish();
}

bool SimulatedReader::holds_answer() const
{
    return d->phase == detail::SimulatedReaderPrivate::Phase::Answered;
}

// Availability is checked when execute() is called, so an operation already queued for this
// feature still runs.
void SimulatedReader::remove_feature(DeviceFeature feature)
{
    set_feature_available(feature, false);
}

void SimulatedReader::restore_feature(DeviceFeature feature)
{
    set_feature_available(feature, true);
}

void SimulatedReader::close_connection()
{
    if (!d->connected)
        return;
    d->connected = false;
    d->timer.stop();
    // Has to be read before the phase is reset. An operation still starting or waiting for its
    // action has not begun and leaves no traces on the reader.
    auto const running = d->phase == detail::SimulatedReaderPrivate::Phase::Running
                         || d->phase == detail::SimulatedReaderPrivate::Phase::Answered;
    d->phase = detail::SimulatedReaderPrivate::Phase::Idle;
    // Moved out before any signal, so handlers find an empty queue. The clear() is needed because
    // a moved-from deque has no guaranteed content.
    auto pending = std::move(d->queue);
    d->queue.clear();
    // What the reader was doing stays half done, as after a stop: a firmware half written is
    // corrupted, diagnostics cut short say so in their report.
    if (running && !pending.empty()) {
        pending.front().failure = detail::Failure{};
        // Called for its effects on the reader alone; the answer goes out in the loop below with
        // the others.
        d->complete(pending.front());
    }
    // An execute() from one of these handlers finds the reader disconnected and is queued as a
    // failure.
    for (auto const& operation : pending)
        Q_EMIT executed(operation.feature, false, {});
    set_open(false);
}

// Executions from before the closing do not come back, as they were already answered; armed
// failures, actions and holds are still in place.
void SimulatedReader::open_connection()
{
    d->connected = true;
    set_open(true);
}

// Includes the current operation, also while it awaits an action or holds its answer.
int SimulatedReader::pending_executions() const
{
    return static_cast<int>(d->queue.size());
}

} // namespace osr::devices::simulation
