/*
 * Produces evaluated results for QML tests by running real readouts on simulated readers. Each
 * public method sets up a protocol and a scenario and goes one of two ways: run_plate inserts a
 * single plate and skips the waits of a kinetic run, pelquin_run feeds cuvettes one after another.
 * Both plug a reader in, start the protocol through the readout controller, wait for the
 * evaluation and hand the result to QML. A step that fails throws ReadoutFailure; the reader is
 * unplugged as the stack unwinds, and reported() turns the failure into a JavaScript error.
 */
#include "result_readouts.h"

#include "miravex_road.h"
#include "../readout/readout_fixture.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "readout/base_workflow.h"
#include "readout/kinetic_plate_workflow.h"
#include "controllers/readout/readout_controller.h"
#include "wait_for.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/scenario.h"
#include "devices/simulation/simulated_reader.h"

#include <fmt/format.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJSEngine>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QTimer>


#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using controllers::readout::ReadoutController;

namespace kivo::test {

using data::assay::BaseAssay;
using osr::devices::simulation::Model;
using osr::devices::simulation::Scenario;
using osr::devices::simulation::SimulatedReader;

namespace {

using State = BaseAssay::WorkflowState;

// A wait of the readouts that ended without what it waited for; the test that asked fails with it.
class ReadoutFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long a run may stand still, with no new readings and no new interval, before it is taken
// for stuck.
constexpr int still_ms = 20000;
// How long an evaluation of a finished run may take.
constexpr int evaluation_ms = 60000;

std::string state_name(State state)
{
    return QMetaEnum::fromType<State>().valueToKey(static_cast<int>(state));
}

// The reader answers what is queued and the state machine takes what it posted.
void settle(SimulatedReader const& reader)
{
    constexpr int most_rounds = 1000;
    int idle_turns = 0;
    // Ten turns in a row must find nothing pending, since one turn can post the work of the next:
    // after nine idle turns, one with an execution pending sets the count back to 0 and ten more
    // are needed. The loop gives up after 1000 turns.
    for (int round = 0; round < most_rounds && idle_turns < 10; ++round) {
        QCoreApplication::processEvents();
        idle_turns = reader.pending_executions() > 0 ? 0 : idle_turns + 1;
    }
    if (idle_turns < 10)
        throw ReadoutFailure("the simulated reader still had executions pending after " + std::to_string(most_rounds)
                             + " turns of the event loop");
}

// A reader of the model reading the scenario, current on the readout page.
std::shared_ptr<SimulatedReader> plug(osr::devices::simulation::Bench& bench, ReadoutController& readout, Model model,
                                      Scenario const& scenario)
{
    bench.set_scenario(scenario);
    auto reader = bench.add(model);
    constexpr int listing_ms = 10000;
    // The condition itself makes the reader current, again at each try, since the choice does not
    // hold until the reader is listed.
    auto const listed = kivo::test::wait_for(
        [&] {
            readout.set_current_device(reader.get());
            return readout.current_device() == reader.get();
        },
        listing_ms);
    // The caller's Unplugged does not exist yet when this throws, so the reader is taken off the
    // bench here.
    if (!listed) {
        bench.unplug(*reader);
        throw ReadoutFailure("the simulated reader plugged in was not listed as the current reader within "
                             + std::to_string(listing_ms / 1000) + " s");
    }
    return reader;
}

// Unplugs the reader when the run is over, also when it failed.
struct Unplugged {
    osr::devices::simulation::Bench& bench;
    std::shared_ptr<SimulatedReader> reader;
    ~Unplugged() { bench.unplug(*reader); }
};

// Starts the protocol on the current reader; the started result.
std::shared_ptr<BaseAssay> start(ReadoutController& readout, data::protocol::BaseProtocol& protocol)
{
    readout.set_current_protocol(&protocol);
    readout.start_workflow();
    // Whether the start succeeded is read from the controller: no workflow, or a workflow without
    // a result, means that it did not.
    auto* const workflow = readout.current_workflow();
    if (workflow == nullptr || workflow->assay_ptr() == nullptr)
        throw ReadoutFailure("the readout of the protocol '" + protocol.name() + "' did not start");
    return workflow->assay_ptr()->shared_ptr();
}

// The result stays its data manager's: returned to QML from a method, it would otherwise become
// the JavaScript collector's to delete.
QObject* handed_to_qml(std::shared_ptr<BaseAssay> const& assay)
{
    QQmlEngine::setObjectOwnership(assay.get(), QQmlEngine::CppOwnership);
    return assay.get();
}

// The run finished and its evaluation gave sample results.
void evaluated(BaseAssay const& assay)
{
    // Finished with no evaluation running is not enough, as that can also hold before the
    // evaluation has begun or after one that gave nothing. Sample results settle it.
    auto const done = [&assay] {
        return assay.workflow_state() == State::Finished && !assay.evaluation_running()
               && !assay.result(data::well_data::LabelType::Samples).empty();
    };
    if (kivo::test::wait_for(done, evaluation_ms))
        return;
    if (assay.workflow_state() != State::Finished)
        throw ReadoutFailure("the run ended in the state " + state_name(assay.workflow_state()) + ", not Finished");
    if (assay.evaluation_running())
        throw ReadoutFailure("the evaluation of the finished run did not end within " + std::to_string(evaluation_ms / 1000)
                             + " s");
    throw ReadoutFailure("the evaluation of the finished run gave no sample results");
}

// A kinetic run goes on as soon as it waits for its next interval: its clock moves on to the
// interval's end and the interval timer fires, so the readings carry a real run's times without
// its waits. Waits for the run to end, however long that takes while it goes on.
void skip_interval_waits(readout::KineticPlateWorkflow& workflow, BaseAssay const& assay)
{
    // How far the workflow's clock runs ahead of real time. Shared with the clock function, which
    // the workflow keeps and may call after this function has returned.
    auto const ahead_ms = std::make_shared<qint64>(0);
    workflow.set_clock([ahead_ms] { return QDateTime::currentDateTimeUtc().addMSecs(*ahead_ms); });
    auto* const timer = workflow.findChild<QTimer*>(QStringLiteral("kinetic interval timer"));
    int steps = 0;
    auto const stepped = [&steps] { ++steps; };
    // The context of both connections: they end with it on return, before the counter they write
    // to is gone.
    QObject guard;
    QObject::connect(&assay, &BaseAssay::evaluable_data_changed, &guard, stepped);
    QObject::connect(&workflow, &readout::BaseWorkflow::sub_timer_end_time_changed, &guard, stepped);
    for (;;) {
        auto const steps_before = steps;
        // Waits for one step or the end of the run, so the 20 s count anew from each step and a
        // long run passes as long as it moves.
        auto const ended_or_stepped = kivo::test::wait_for(
            [&] {
                // A timer already set to 0 has no time remaining, so it is left to fire and the
                // clock is not moved again for it.
                if (timer != nullptr && timer->isActive() && timer->remainingTime() > 0) {
                    // The time as the workflow sees it. If that is 12:00:10.200 and the interval
                    // ends at 12:00:11.000, the offset grows by 800 ms; an end already past adds
                    // 0, so the offset does not shrink.
                    auto const now = QDateTime::currentDateTimeUtc().addMSecs(*ahead_ms);
                    *ahead_ms += std::max<qint64>(0, now.msecsTo(workflow.sub_timer_end_time()));
                    timer->start(0);
                }
                return assay.workflow_state() != State::Running || steps != steps_before;
            },
            still_ms);
        // Looked at before the time limit, so that a run that ended is not reported as stuck. Any
        // end returns here; evaluated() then tells a finished run from another.
        if (assay.workflow_state() != State::Running)
            return;
        if (!ended_or_stepped)
            throw ReadoutFailure(fmt::format("the kinetic run stood still for {} s, {:.0f} % done, after {} readings and intervals",
                                             still_ms / 1000, 100 * workflow.progress(), steps));
    }
}

// The plate run: the plate goes in, the reader reads it (by itself: the protocols measure
// automatically) and the result is evaluated.
QObject* run_plate(osr::devices::simulation::Bench& bench, ReadoutController& readout,
                   data::protocol::BaseProtocol& protocol, Scenario const& scenario)
{
    Unplugged const plugged{bench, plug(bench, readout, Model::Miravex, scenario)};
    plugged.reader->insert();
    auto const assay = start(readout, protocol);
    // A run of another kind gives null here and goes straight to the wait for its evaluation.
    if (auto* const kinetic = dynamic_cast<readout::KineticPlateWorkflow*>(readout.current_workflow()))
        skip_interval_waits(*kinetic, *assay);
    evaluated(*assay);
    plugged.reader->remove();
    return handed_to_qml(assay);
}

} // namespace

ResultReadouts::ResultReadouts(std::shared_ptr<osr::devices::simulation::Bench> bench,
                               std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                               std::shared_ptr<ReadoutController> readout)
    : bench_(std::move(bench))
    , protocols_(std::move(protocols))
    , readout_(std::move(readout))
{
}

ResultReadouts::~ResultReadouts() = default;

QObject* ResultReadouts::miravex_immunoassay()
{
    return reported([this] {
        auto const scenario = road::immunoassay();
        auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
        return run_plate(*bench_, *readout_, *protocol, scenario);
    });
}

QObject* ResultReadouts::miravex_validated()
{
    return reported([this] { return validated_run(); });
}

QObject* ResultReadouts::validated_run()
{
    auto const scenario = road::immunoassay();
    auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
    protocol->set_name("Immunoassay validated");
    // Starts from the protocol's default criterion and appends at the end, so the criteria keep
    // the order of the calls below.
    auto const criterion = [&protocol](std::string name, std::string formula, bool blank_corrected, bool enabled) {
        auto criterion = protocol->default_validation_criterion();
        criterion.enabled = enabled;
        criterion.name = std::move(name);
        criterion.formula.text = std::move(formula);
        criterion.formula.use_blank_correction = blank_corrected;
        protocol->add_validation_criteria(protocol->validation_criteria_count(), criterion);
    };
    criterion("Blank < 500 RFU", "BK[0] < 500", false, true);
    criterion("Top standard ≥ 41000 RFU", "ST_0[0] >= 41000", false, true);
    criterion("Not checked", "BK[0] > 1", false, false);
    // The same standard as in the second criterion, now with blank correction and a lower limit,
    // 39000 in place of 41000.
    criterion("Top standard over blank", "ST_0[0] > 39000", true, true);
    // The divisor is a value less itself, thus 0: a criterion whose formula has no finite result.
    criterion("Top standard per blank spread", "ST_0[0] / (BK[0] - BK[0]) > 1", false, true);
    return run_plate(*bench_, *readout_, *protocol, scenario);
}

QObject* ResultReadouts::miravex_predefined()
{
    return reported([this] {
        auto const scenario = road::immunoassay();
        auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
        protocol->set_name("Immunoassay predefined");
        protocol->set_predefined_parameters(true);
        auto& parameters = *protocol->fitting_parameters();
        // The position in the array is the parameter's index: a goes to 0, b to 1, c to 2 and d to
        // 3.
        std::array const values{road::truth.a, road::truth.b, road::truth.c, road::truth.d};
        for (std::size_t index = 0; index < values.size(); ++index)
            parameters.set_parameter_value(index, values[index]);
        return run_plate(*bench_, *readout_, *protocol, scenario);
    });
}

QObject* ResultReadouts::miravex_kinetic(int seconds)
{
    return reported([this, seconds] { return kinetic_run(seconds); });
}

QObject* ResultReadouts::kinetic_run(int seconds)
{
    auto scenario = road::immunoassay();
    scenario.set_fluorescence(osr::devices::simulation::ChannelResponse{.growth_per_cycle = 0.05, .logistic = road::truth});
    auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
    protocol->set_name("Immunoassay kinetic");
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_interval_value(1);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    // With the interval of 1 s set above, a call with 5 asks for 5 s of such intervals; their
    // waits pass on the workflow's shifted clock, not in real time.
    protocol->set_kinetic_duration_value(seconds);
    return run_plate(*bench_, *readout_, *protocol, scenario);
}

QObject* ResultReadouts::pelquin_regression()
{
    // One concentration per cuvette in the order of insertion: the blank 0, the standards 5 to 80
    // as given to set_standards, then three samples. 15, 30 and 60 lie within the standards.
    return reported([this] { return pelquin_run({0, 5, 10, 20, 40, 80, 15, 30, 60}); });
}

QObject* ResultReadouts::pelquin_beyond_standards()
{
    // Of the samples, 120 lies above the highest standard, 80, and 2 below the lowest, 5; 15 stays
    // between them.
    return reported([this] { return pelquin_run({0, 5, 10, 20, 40, 80, 15, 120, 2}); });
}

// The list has to match the protocol set up below and its loop over nine cuvettes: one blank, five
// standards, three samples.
QObject* ResultReadouts::pelquin_run(std::vector<double> const& concentrations)
{
    Scenario scenario;
    scenario.set_absorbance({.offset = 0.05, .slope = 0.02});
    scenario.set_cuvette_concentrations(concentrations);
    Unplugged const plugged{*bench_, plug(*bench_, *readout_, Model::Pelquin, scenario)};
    auto& reader = *plugged.reader;
    auto const protocol = protocols_->manager<data::protocol::pelquin::PelquinProtocolManager>()->list_model().emplace(0);
    protocol->set_name("Protein");
    protocol->set_wavelength(405);
    protocol->set_automatic_measurement(true);
    protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_evaluation_unit("mg/L");
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    readout::test::set_standards(*protocol, {5.0F, 10.0F, 20.0F, 40.0F, 80.0F}, "mg/L");
    auto const assay = start(*readout_, *protocol);
    settle(reader);
    // Settles after each insertion and each removal, so that a cuvette's reading is done before it
    // goes and its removal is taken in before the next one comes.
    for (int cuvette = 0; cuvette < 9; ++cuvette) {
        reader.insert();
        settle(reader);
        reader.remove();
        settle(reader);
    }
    // After the ninth cuvette the run is moved on by hand, if a workflow is still current.
    if (auto* const workflow = readout_->current_workflow())
        workflow->next_step();
    settle(reader);
    evaluated(*assay);
    return handed_to_qml(assay);
}

// The test that asked learns why a run gave no result: a JavaScript error in its function.
template <class Run>
QObject* ResultReadouts::reported(Run run)
{
    try {
        return run();
    } catch (ReadoutFailure const& failure) {
        auto const message = QStringLiteral("No evaluated result: %1").arg(QString::fromStdString(failure.what()));
        // Null when this object belongs to no JavaScript engine; the message then goes to the log.
        if (auto* const engine = qjsEngine(this))
            engine->throwError(message);
        else
            qWarning().noquote() << message;
        return nullptr;
    }
}

} // namespace kivo::test
