#include "result_readouts.h"

#include "miravex_road.h"
#include "../readout/readout_fixture.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "readout/base_workflow.h"
#include "readout/kinetic_plate_workflow.h"
#include "controllers/readout/readout_controller.h"
#include "wait_for.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/scenario.h"
#include "devices/simulation/simulated_reader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>
#include <QTimer>


#include <algorithm>
#include <memory>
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

// The reader answers what is queued and the state machine takes what it posted.
void settle(SimulatedReader const& reader)
{
    int idle_turns = 0;
    for (int round = 0; round < 1000 && idle_turns < 10; ++round) {
        QCoreApplication::processEvents();
        idle_turns = reader.pending_executions() > 0 ? 0 : idle_turns + 1;
    }
}

// A reader of the model reading the scenario, current on the readout page.
std::shared_ptr<SimulatedReader> plug(osr::devices::simulation::Bench& bench, ReadoutController& readout, Model model,
                                      Scenario const& scenario)
{
    bench.set_scenario(scenario);
    auto reader = bench.add(model);
    auto const listed = kivo::test::wait_for(
        [&] {
            readout.set_current_device(reader.get());
            return readout.current_device() == reader.get();
        },
        10000);
    return listed ? reader : nullptr;
}

// Starts the protocol on the current reader; the started result.
std::shared_ptr<BaseAssay> start(ReadoutController& readout, data::protocol::BaseProtocol& protocol)
{
    readout.set_current_protocol(&protocol);
    readout.start_workflow();
    auto* const workflow = readout.current_workflow();
    return workflow == nullptr ? nullptr : workflow->assay_ptr()->shared_ptr();
}

// The result stays its data manager's: returned to QML from a method, it would otherwise become
// the JavaScript collector's to delete.
QObject* handed_to_qml(std::shared_ptr<BaseAssay> const& assay)
{
    QQmlEngine::setObjectOwnership(assay.get(), QQmlEngine::CppOwnership);
    return assay.get();
}

bool evaluated(BaseAssay const& assay)
{
    return kivo::test::wait_for(
        [&assay] {
            return assay.workflow_state() == State::Finished && !assay.evaluation_running()
                   && !assay.result(data::well_data::LabelType::Samples).empty();
        },
        20000);
}

// A kinetic run goes on as soon as it waits for its next interval: its clock moves on to the
// interval's end and the interval timer fires, so the readings carry a real run's times without
// its waits.
void skip_interval_waits(readout::KineticPlateWorkflow& workflow, BaseAssay const& assay)
{
    auto const ahead_ms = std::make_shared<qint64>(0);
    workflow.set_clock([ahead_ms] { return QDateTime::currentDateTimeUtc().addMSecs(*ahead_ms); });
    auto* const timer = workflow.findChild<QTimer*>(QStringLiteral("kinetic interval timer"));
    kivo::test::wait_for(
        [&] {
            if (timer != nullptr && timer->isActive() && timer->remainingTime() > 0) {
                auto const now = QDateTime::currentDateTimeUtc().addMSecs(*ahead_ms);
                *ahead_ms += std::max<qint64>(0, now.msecsTo(workflow.sub_timer_end_time()));
                timer->start(0);
            }
            return assay.workflow_state() == State::Finished;
        },
        20000);
}

// The plate run: the plate goes in, the reader reads it (by itself: the protocols measure
// automatically) and the result is evaluated.
QObject* run_plate(osr::devices::simulation::Bench& bench, ReadoutController& readout,
                   data::protocol::BaseProtocol& protocol, Scenario const& scenario)
{
    auto const reader = plug(bench, readout, Model::Miravex, scenario);
    if (!reader)
        return nullptr;
    reader->insert();
    auto const assay = start(readout, protocol);
    if (auto* const kinetic = dynamic_cast<readout::KineticPlateWorkflow*>(readout.current_workflow()); assay && kinetic)
        skip_interval_waits(*kinetic, *assay);
    auto const done = assay && evaluated(*assay);
    reader->remove();
    bench.unplug(*reader);
    return done ? handed_to_qml(assay) : nullptr;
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
    auto const scenario = road::immunoassay();
    auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
    return run_plate(*bench_, *readout_, *protocol, scenario);
}

QObject* ResultReadouts::miravex_validated()
{
    auto const scenario = road::immunoassay();
    auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
    protocol->set_name("Immunoassay validated");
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
    criterion("Top standard over blank", "ST_0[0] > 39000", true, true);
    criterion("Top standard per blank spread", "ST_0[0] / (BK[0] - BK[0]) > 1", false, true);
    return run_plate(*bench_, *readout_, *protocol, scenario);
}

QObject* ResultReadouts::miravex_kinetic(int seconds)
{
    auto scenario = road::immunoassay();
    scenario.set_fluorescence(osr::devices::simulation::ChannelResponse{.growth_per_cycle = 0.05, .logistic = road::truth});
    auto const protocol = road::immunoassay_protocol(*protocols_, scenario);
    protocol->set_name("Immunoassay kinetic");
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_interval_value(1);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_duration_value(seconds);
    return run_plate(*bench_, *readout_, *protocol, scenario);
}

QObject* ResultReadouts::pelquin_regression()
{
    return pelquin_run({0, 5, 10, 20, 40, 80, 15, 30, 60});
}

QObject* ResultReadouts::pelquin_beyond_standards()
{
    return pelquin_run({0, 5, 10, 20, 40, 80, 15, 120, 2});
}

QObject* ResultReadouts::pelquin_run(std::vector<double> const& concentrations)
{
    Scenario scenario;
    scenario.set_absorbance({.offset = 0.05, .slope = 0.02});
    scenario.set_cuvette_concentrations(concentrations);
    auto const reader = plug(*bench_, *readout_, Model::Pelquin, scenario);
    if (!reader)
        return nullptr;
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
    if (!assay)
        return nullptr;
    settle(*reader);
    for (int cuvette = 0; cuvette < 9; ++cuvette) {
        reader->insert();
        settle(*reader);
        reader->remove();
        settle(*reader);
    }
    if (auto* const workflow = readout_->current_workflow())
        workflow->next_step();
    settle(*reader);
    auto const done = evaluated(*assay);
    bench_->unplug(*reader);
    return done ? handed_to_qml(assay) : nullptr;
}

} // namespace kivo::test
