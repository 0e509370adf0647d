// The readout job manager over a database of the test's own, with the real evaluation and the
// simulated readers: single-cuvette and Miravex runs from start to a stored, evaluated result.

#include "readout/jobs/job.h"
#include "readout/jobs/job_manager.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "job_bench.h"
#include "log_capture.h"
#include "miravex/miravex_bench.h"
#include "plate_fixture.h"
#include "readout/kinetic_plate_workflow.h"
#include "readout/pelquin/pelquin_direct_workflow.h"
#include "readout/pelquin/pelquin_kinetic_workflow.h"
#include "readout/pelquin/pelquin_regression_workflow.h"
#include "readout/miravex/miravex_endpoint_workflow.h"
#include "readout/miravex/miravex_kinetic_workflow.h"
#include "readout_fixture.h"

#include "devices/simulation/bench.h"
#include "wait_for.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using data::assay::BaseAssay;
using data::assay::miravex::MiravexAssay;
using data::assay::miravex::MiravexAssayManager;
using data::assay::pelquin::PelquinAssay;
using data::assay::pelquin::PelquinAssayManager;
using data::protocol::Analysis;
using data::protocol::MeasurementMethod;
using data::protocol::pelquin::PelquinProtocol;
using osr::devices::simulation::Model;
using osr::devices::simulation::SimulatedReader;
using readout::Job;
using readout::JobManager;
using readout::test::settle;
using data::well_data::LabelType;

// Changes only name, analysis and method of the fixture's Pelquin protocol. The defaults lead to
// the direct workflow, and the name is what the tests look for in the log and on the result.
PelquinProtocol run_protocol(std::string const& name = "Run", Analysis analysis = Analysis::NoAnalysis,
                             MeasurementMethod method = MeasurementMethod::Endpoint)
{
    auto protocol = readout::test::PelquinBench::protocol();
    protocol.set_name(name);
    protocol.set_analysis(analysis);
    protocol.set_measurement_method(method);
    return protocol;
}

// The creations and ends of jobs in the order they came, and how often the busy state changed.
struct SignalLog {
    // Creations and ends share one list so that their order can be compared: a replaced run reads
    // created, finished, created. Changes of the busy state are only counted.
    explicit SignalLog(JobManager& manager)
    {
        QObject::connect(&manager, &JobManager::job_created, &manager, [this] { names.emplace_back("created"); });
        QObject::connect(&manager, &JobManager::job_finished, &manager, [this] { names.emplace_back("finished"); });
        QObject::connect(&manager, &JobManager::has_job_changed, &manager, [this] { ++changes; });
    }
    // Lets a test forget the signals of its own preparation, such as the job it starts first.
    void clear()
    {
        names.clear();
        changes = 0;
    }
    std::vector<std::string> names;
    std::size_t changes = 0;
};

// JobBench is a base class, so its bench and manager exist before the reader is plugged in and the
// signal log connects. The result lists are registered last, in the constructor body, and a job
// can only be created once the list of its type is there.
class JobManagerTest : public testing::Test, public readout::test::JobBench {
protected:
    JobManagerTest()
    {
        // The collection names "plq" and "mvx" are used again when a stored result is read back;
        // both places must agree.
        assays->emplace_manager<PelquinAssayManager>(database, "assay", "plq");
        assays->emplace_manager<MiravexAssayManager>(database, "assay", "mvx");
        // A fatal assertion cannot stand in a constructor, because it returns, so a list that
        // fails to load is reported without stopping the test.
        EXPECT_TRUE(kivo::test::wait_for([this] { return !assays->loading(); }, 10000));
    }

    [[nodiscard]] PelquinAssayManager& pelquin_results() const { return *assays->manager<PelquinAssayManager>(); }
    [[nodiscard]] int result_count() const { return assays->model()->rowCount(); }

    // A cuvette goes in, is measured and comes out.
    void cuvette()
    {
        reader->insert();
        // The reading has to be over before the cuvette comes out, or there would be nothing to
        // count. Each call adds one sample to a direct run, so two calls give two.
        settle(*reader);
        reader->remove();
        settle(*reader);
    }

    std::shared_ptr<SimulatedReader> reader = bench->add(Model::Pelquin);
    SignalLog signal_log{manager};
};

TEST_F(JobManagerTest, ADirectRunEndsAsAStoredEvaluatedResultAndFreesTheReader)
{
    kivo::test::LogCapture log;
    auto job = manager.create(run_protocol("Direct run"), reader);
    ASSERT_TRUE(job);
    EXPECT_EQ(signal_log.names, std::vector<std::string>{"created"});
    EXPECT_EQ(signal_log.changes, 1U);
    EXPECT_TRUE(manager.has_job(*reader));
    EXPECT_EQ(manager.job(*reader), job);
    EXPECT_EQ(job->device(), reader.get());
    EXPECT_NE(dynamic_cast<readout::pelquin::PelquinDirectWorkflow*>(job->workflow()), nullptr);
    EXPECT_EQ(job->protocol()->name(), "Direct run");
    ASSERT_EQ(pelquin_results().list_model().rows().size(), 1);
    // The result is listed from the moment the job is created, and it is the very object the
    // workflow fills, not a copy.
    EXPECT_EQ(pelquin_results().list_model().rows().front().get(), job->assay());
    EXPECT_EQ(job->assay()->name(), "Direct run");
    EXPECT_TRUE(log.contains(fmt::format("JobManager created job for Direct run on {} ({})", reader->name().toStdString(),
                                         reader->serial().toStdString())));

    cuvette();
    cuvette();
    // No settling follows, because the end is handled within this call: the reader is free and the
    // finished signal is out when it returns. Only the cleanup waits for the posted events.
    job->workflow()->next_step();
    // The job ends at once, and is cleaned up a turn later.
    EXPECT_FALSE(manager.has_job(*reader));
    EXPECT_EQ(signal_log.names, (std::vector<std::string>{"created", "finished"}));
    EXPECT_EQ(signal_log.changes, 2U);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.contains(fmt::format("Cleaning up finished job: 'Direct run' on {} ({})", reader->name().toStdString(),
                                         reader->serial().toStdString())));

    // The plain pointer stays good because the test still holds the job, even after the manager
    // has let go of it.
    auto const* assay = job->assay();
    ASSERT_TRUE(evaluated(*assay));
    EXPECT_EQ(assay->result(data::well_data::LabelType::Samples).size(), 2U);
    EXPECT_EQ(assay->workflow_state(), BaseAssay::WorkflowState::Finished);
    EXPECT_TRUE(pelquin_results().stored(assay->id()));
    // Aborting a job that has already ended is refused and logged, and it must not signal a second
    // end.
    EXPECT_FALSE(manager.abort(*job));
    EXPECT_TRUE(log.contains("JobManager::abort called, but Job does not exist"));
    EXPECT_EQ(signal_log.names.size(), 2U);
}

TEST_F(JobManagerTest, AKineticRunEndsAsAStoredEvaluatedResult)
{
    auto protocol = run_protocol("Kinetic run", Analysis::Regression, MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    // With a cycle every 10 seconds for 600 seconds the run cannot reach its end by itself after
    // three cycles, so it is the user's next_step() that ends it.
    protocol.set_kinetic_interval_value(10);
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(600);
    auto job = manager.create(protocol, reader);
    ASSERT_TRUE(job);
    auto* workflow = dynamic_cast<readout::pelquin::PelquinKineticWorkflow*>(job->workflow());
    ASSERT_NE(workflow, nullptr);
    auto now = QDateTime::currentDateTimeUtc();
    // The clock reads the local variable by reference, so moving `now` moves the workflow's time.
    workflow->set_clock([&now] { return now; });
    reader->insert();
    settle(*reader);
    for (int cycle = 0; cycle < 3; ++cycle) {
        now = now.addSecs(10);
        // Restarting the timer with 0 makes the interval end at the next turn instead of after 10
        // real seconds. The clock is moved first, so the workflow finds the time it expects.
        workflow->findChild<QTimer*>(QStringLiteral("interval timer"))->start(0);
        settle(*reader);
    }
    // The assay is shared before the job is released, as it is still checked after the job is
    // gone.
    auto const assay = std::static_pointer_cast<PelquinAssay>(job->assay()->shared_ptr());
    // A QPointer clears itself when its object is destroyed, so it shows when the job dies without
    // keeping it alive.
    QPointer<Job> const alive(job.get());
    // From here the manager holds the job alone. The workflow pointer stays valid until the posted
    // cleanup runs, which is what the two checks around sendPostedEvents() pin down.
    job.reset();
    workflow->next_step();
    // The job is not destroyed inside its own workflow's emission, but a turn later.
    EXPECT_FALSE(manager.has_job(*reader));
    EXPECT_FALSE(alive.isNull());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(alive.isNull());

    // One reading when the cuvette went in and one for each of the three cycles.
    EXPECT_EQ(assay->current_readout_count(), 4U);
    ASSERT_TRUE(evaluated(*assay));
    EXPECT_EQ(assay->kinetic_result().size(), 4U);
    EXPECT_TRUE(pelquin_results().stored(assay->id()));
}

struct WorkflowCase {
    Analysis analysis;
    MeasurementMethod method;
    // The full class name with its namespaces, as Qt's meta object gives it.
    char const* workflow;
};

class WorkflowOfProtocol : public JobManagerTest, public testing::WithParamInterface<WorkflowCase> {};

// The assay's protocol copy decides: kinetic whatever the analysis, else by the analysis.
TEST_P(WorkflowOfProtocol, FollowsMethodThenAnalysis)
{
    auto const job = manager.create(run_protocol("Run", GetParam().analysis, GetParam().method), reader);
    ASSERT_TRUE(job);
    // Compares the exact class, where a dynamic_cast would also accept a class derived from it.
    EXPECT_STREQ(job->workflow()->metaObject()->className(), GetParam().workflow);
}

// Regression appears with both methods and gives two different workflows, and so does no analysis:
// the method is looked at first, and the analysis counts only for endpoint runs.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkflowOfProtocol,
    testing::Values(WorkflowCase{Analysis::NoAnalysis, MeasurementMethod::Endpoint, "readout::pelquin::PelquinDirectWorkflow"},
                    WorkflowCase{Analysis::Direct, MeasurementMethod::Endpoint, "readout::pelquin::PelquinDirectWorkflow"},
                    WorkflowCase{Analysis::Regression, MeasurementMethod::Endpoint,
                                 "readout::pelquin::PelquinRegressionWorkflow"},
                    WorkflowCase{Analysis::Regression, MeasurementMethod::Kinetic, "readout::pelquin::PelquinKineticWorkflow"},
                    WorkflowCase{Analysis::NoAnalysis, MeasurementMethod::Kinetic, "readout::pelquin::PelquinKineticWorkflow"}));

TEST_F(JobManagerTest, ASecondRunOnTheReaderReplacesTheFirst)
{
    kivo::test::LogCapture log;
    auto const first = manager.create(run_protocol("First"), reader);
    ASSERT_TRUE(first);
    auto const first_id = first->assay()->id();
    auto const second = manager.create(run_protocol("Second"), reader);
    ASSERT_TRUE(second);
    EXPECT_TRUE(log.contains("JobManager will replace current job"));
    EXPECT_EQ(signal_log.names, (std::vector<std::string>{"created", "finished", "created"}));
    // One change for each step of the replacement: busy with the first run, free when it ends,
    // busy again with the second.
    EXPECT_EQ(signal_log.changes, 3U);
    EXPECT_EQ(manager.job(*reader), second);
    // The first run measured nothing: its result is gone.
    EXPECT_EQ(pelquin_results().list_model().row_of(first_id), -1);
    EXPECT_EQ(result_count(), 1);
}

// A replaced run whose assay still reports its end (somebody kept its job) ends nothing else.
TEST_F(JobManagerTest, TheEndOfAReplacedRunLeavesTheNewRunGoing)
{
    auto const first = manager.create(run_protocol("First"), reader);
    auto const second = manager.create(run_protocol("Second"), reader);
    ASSERT_TRUE(first && second);
    // The test still holds the first job, so its assay can report an end after the replacement.
    // The manager must no longer act on it.
    first->assay()->set_workflow_state(BaseAssay::WorkflowState::Finished);
    // A cleanup posted by mistake would run here, before the checks, and would show as a missing
    // job or an extra "finished".
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(manager.job(*reader), second);
    EXPECT_EQ(signal_log.names, (std::vector<std::string>{"created", "finished", "created"}));
}

// An ended job takes its workflow with it when nobody else holds the job.
TEST_F(JobManagerTest, AnAbortedRunKeepsItsResultOnlyWhenItMeasured)
{
    // The job returned by create() is released within the statement, so the manager is its only
    // holder and an abort destroys the workflow as well. The assay is shared out, because its
    // state is read after the run and perhaps its result are gone.
    auto const started = [this](std::string const& name) {
        auto assay = manager.create(run_protocol(name), reader)->assay()->shared_ptr();
        settle(*reader);
        return assay;
    };
    auto const empty = started("Empty");
    // Aborts by reader; the measured run below is aborted by its job, so both overloads are
    // covered.
    ASSERT_TRUE(manager.abort(*reader));
    EXPECT_EQ(empty->workflow_state(), BaseAssay::WorkflowState::Aborted);
    EXPECT_EQ(result_count(), 0);

    auto const measured = started("Measured");
    cuvette();
    ASSERT_TRUE(manager.abort(*manager.job(*reader)));
    EXPECT_EQ(measured->workflow_state(), BaseAssay::WorkflowState::Aborted);
    EXPECT_EQ(result_count(), 1);
    EXPECT_FALSE(manager.has_job(*reader));
    EXPECT_EQ(signal_log.names, (std::vector<std::string>{"created", "finished", "created", "finished"}));
    EXPECT_EQ(signal_log.changes, 4U);
}

// What must never start a run, and never end the run already going on the reader.
struct RefusalCase {
    // Also becomes the name of the test, so it must be unique and consist of letters and digits.
    char const* name;
    // A function rather than a protocol, so that the protocol is built when the test runs and not
    // when the table is registered.
    std::function<std::shared_ptr<data::protocol::BaseProtocol>()> protocol;
    // All of these must appear in the log; the order is not checked.
    std::vector<std::string> messages;
};

class RefusedRun : public JobManagerTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedRun, LeavesTheRunningJobAndTheResultsAlone)
{
    auto const running = manager.create(run_protocol("Running"), reader);
    ASSERT_TRUE(running);
    // Forgets the creation of the running job, so that the checks below see only what the refused
    // run did.
    signal_log.clear();
    kivo::test::LogCapture log;

    // The new run must be found impossible before the running job is touched: ending the old job
    // first would lose it for nothing.
    EXPECT_FALSE(manager.create(*GetParam().protocol(), reader));

    for (auto const& message : GetParam().messages)
        EXPECT_TRUE(log.contains(message)) << message;
    EXPECT_EQ(manager.job(*reader), running);
    EXPECT_TRUE(signal_log.names.empty());
    EXPECT_EQ(signal_log.changes, 0U);
    // The one result belongs to the running job; the refused run leaves none behind.
    EXPECT_EQ(result_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRun,
    testing::Values(
        RefusalCase{"Undecided",
                    [] {
                        // No workflow is even tried for this type, so only the manager's own
                        // message is expected. The timer cases below also expect the message about
                        // the workflow that could not be built.
                        auto protocol = std::make_shared<data::protocol::undecided::UndecidedProtocol>();
                        protocol->set_name("Open");
                        return protocol;
                    },
                    {"JobManager failed to generate job from protocol Open"}},
        // The regression workflow refuses timer steps when it is built: the plan sees it first.
        RefusalCase{"TimerStepInARegression",
                    [] {
                        auto protocol = std::make_shared<PelquinProtocol>(run_protocol("Timed", Analysis::Regression));
                        readout::test::set_steps(*protocol, {readout::test::readout_step(), readout::test::timer_step(5)});
                        return protocol;
                    },
                    {"Failed to generate workflow from assay", "JobManager failed to generate job from protocol Timed"}},
        RefusalCase{"TimerStepInAKineticRun",
                    [] {
                        // The kinetic method picks the kinetic workflow even without an analysis,
                        // so this covers the refusal in a second workflow class.
                        auto protocol = std::make_shared<PelquinProtocol>(
                            run_protocol("Timed kinetic", Analysis::NoAnalysis, MeasurementMethod::Kinetic));
                        readout::test::set_steps(*protocol, {readout::test::readout_step(), readout::test::timer_step(5)});
                        return protocol;
                    },
                    {"Failed to generate workflow from assay",
                     "JobManager failed to generate job from protocol Timed kinetic"}}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(JobManagerTest, AReaderThatIsMissingOrClosedGetsNoJob)
{
    kivo::test::LogCapture log;
    EXPECT_FALSE(manager.create(run_protocol(), nullptr));
    EXPECT_TRUE(log.contains("JobManager::create was called with a nullptr device!"));
    bench->unplug(*reader);
    // The test's own pointer keeps the unplugged reader alive, so the manager meets a closed
    // device here and not a null one.
    EXPECT_FALSE(manager.create(run_protocol(), reader));
    EXPECT_TRUE(log.contains("JobManager::create was called with a disconnected device!"));
    EXPECT_TRUE(signal_log.names.empty());
    EXPECT_EQ(result_count(), 0);
    EXPECT_FALSE(manager.job(*reader));
}

TEST_F(JobManagerTest, WithoutTheResultListOfTheTypeNothingStarts)
{
    kivo::test::LogCapture log;
    // An empty registry has no list to put a Pelquin result in. The run therefore already fails at
    // the assay, before a workflow is tried, which is why the message differs from the other
    // refusals.
    JobManager bare{std::make_shared<osr::foundation::data::DataManagerRegistry>(), nullptr, coordinator};
    EXPECT_FALSE(bare.create(run_protocol("Run"), reader));
    EXPECT_TRUE(log.contains("Failed to generate assay from protocol"));
    EXPECT_TRUE(log.contains("JobManager failed to generate job from protocol Run"));
}

TEST_F(JobManagerTest, AWorkflowThatCannotBeBuiltLeavesNoResult)
{
    kivo::test::LogCapture log;
    auto protocol = run_protocol("Broken", Analysis::Regression);
    readout::test::set_steps(protocol, {readout::test::readout_step(), readout::test::timer_step(5)});
    EXPECT_FALSE(manager.create(protocol, reader));
    EXPECT_TRUE(log.contains("Failed to generate workflow from assay"));
    EXPECT_TRUE(log.contains("JobManager failed to generate job from protocol Broken"));
    // Here the reader is idle, unlike in the refusals beside a running job, so a leftover of the
    // failed run would be the only row.
    EXPECT_EQ(result_count(), 0);
    EXPECT_TRUE(signal_log.names.empty());
}

// A Miravex run through the job manager, and the stored result read back as the next start would.
class MiravexJobTest : public JobManagerTest {
protected:
    // Null when the evaluation does not end in time, or when the result was not stored or is not
    // listed. This name hides the template of JobBench, which must be called with its class name
    // from here on.
    std::shared_ptr<MiravexAssay> stored_copy(BaseAssay const& assay) const
    {
        return JobBench::stored_copy<MiravexAssayManager, MiravexAssay>(assay, "mvx").assay;
    }

    // A second reader beside the Pelquin one on the same bench; jobs are kept by reader, so the
    // two do not disturb each other.
    std::shared_ptr<SimulatedReader> miravex = bench->add(Model::Miravex);
};

TEST_F(MiravexJobTest, AnEndpointRunOfTwoFilterSetsEndsAsAStoredEvaluatedResult)
{
    auto protocol = readout::test::miravex_protocol({readout::test::green, readout::test::orange});
    protocol.set_name("Fluorescence endpoint");
    auto job = manager.create(protocol, miravex);
    ASSERT_TRUE(job);
    EXPECT_NE(dynamic_cast<readout::miravex::MiravexEndpointWorkflow*>(job->workflow()), nullptr);
    settle(*miravex);
    miravex->insert();
    settle(*miravex);
    // Nobody calls next_step(): an endpoint run ends by itself once the plate has been read with
    // both filter sets.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(manager.has_job(*miravex));
    EXPECT_EQ(signal_log.names, (std::vector<std::string>{"created", "finished"}));

    auto const assay = std::static_pointer_cast<MiravexAssay>(job->assay()->shared_ptr());
    job.reset();
    EXPECT_EQ(assay->workflow_state(), BaseAssay::WorkflowState::Finished);
    ASSERT_EQ(assay->endpoint_measurements().size(), 2U);
    auto const stored = stored_copy(*assay);
    ASSERT_NE(stored, nullptr);
    // The same checks run on the live result and on the one loaded through a fresh registry, so a
    // value lost on the way to the database or back shows up.
    for (auto const& result : {assay, stored}) {
        EXPECT_EQ(result->result(LabelType::Samples).size(), readout::test::labelled_wells);
        // One header for each filter set, in the order the protocol names them: green first, then
        // orange.
        EXPECT_EQ(result->plate_well_result_headers(),
                  (std::vector<std::string>{"Ex 470-490 nm, Em 510-530 nm", "Ex 530-550 nm, Em 580-600 nm"}));
        for (std::size_t plate = 0; plate < 2; ++plate)
            EXPECT_EQ(result->plate_raw_well_values(plate)[5], assay->endpoint_measurements()[plate].values[5].value)
                << "the evaluation reads what the reader measured";
    }
    EXPECT_EQ(stored->result(LabelType::Samples), assay->result(LabelType::Samples));
}

TEST_F(MiravexJobTest, AKineticRunEndsByItselfAsAStoredEvaluatedResult)
{
    auto protocol = readout::test::kinetic(readout::test::miravex_protocol({readout::test::green}), 10, 20, false);
    protocol.set_name("Fluorescence kinetic");
    auto job = manager.create(protocol, miravex);
    ASSERT_TRUE(job);
    auto* workflow = dynamic_cast<readout::miravex::MiravexKineticWorkflow*>(job->workflow());
    ASSERT_NE(workflow, nullptr);
    readout::test::SteppedClock clock;
    // Taken before the run starts; both cycle times are counted from it, so the readings fall at
    // 0, 10 and 20 seconds.
    auto const origin = clock.now;
    clock.attach(*workflow);
    settle(*miravex);
    miravex->insert();
    settle(*miravex);
    readout::test::interval_over(*workflow, clock, origin.addSecs(10), *miravex);
    // The last cycle at the end's own moment: the reader answers at once, so the run must end
    // within that millisecond instead of reading again.
    readout::test::interval_over(*workflow, clock, origin.addSecs(20), *miravex);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(manager.has_job(*miravex));

    auto const assay = std::static_pointer_cast<MiravexAssay>(job->assay()->shared_ptr());
    job.reset();
    EXPECT_EQ(assay->workflow_state(), BaseAssay::WorkflowState::Finished);
    // A cycle of 10 seconds over 20 seconds gives three readings, as the first is taken at 0: 20 /
    // 10 + 1. The headers |00:00, |00:10 and |00:20 below are the same three.
    ASSERT_EQ(assay->kinetic_measurement_schedule().size(), 3U);
    auto const stored = stored_copy(*assay);
    ASSERT_NE(stored, nullptr);
    for (auto const& result : {assay, stored}) {
        auto const header = result->result_header(LabelType::Samples);
        EXPECT_EQ(header, (std::vector<std::string>{"name", "well", "|00:00", "|00:10", "|00:20"}));
        EXPECT_EQ(result->result(LabelType::Samples).size(), readout::test::labelled_wells);
        EXPECT_EQ(result->plate_well_result_measurement_count(), 3U);
        EXPECT_EQ(result->kinetic_measurement_schedule(), assay->kinetic_measurement_schedule());
    }
    EXPECT_EQ(stored->result(LabelType::Samples), assay->result(LabelType::Samples));
}

// A device error the reader cannot recover from stays until the user ends the run: a cuvette or
// plate going in and out retries nothing, and the aborted result says it ended in the error, also
// as stored.
class FatalError : public MiravexJobTest, public testing::WithParamInterface<bool> {};

// The parameter chooses the device: true runs a kinetic plate on the Miravex reader, false a
// direct cuvette run on the Pelquin reader. The expectations are the same for both.
TEST_P(FatalError, StaysUntilTheUserAbortsAndTheResultSaysSo)
{
    auto const plate = GetParam();
    auto& device = plate ? *miravex : *reader;
    auto const feature = plate ? osr::devices::Device::DF_FluorescenceMeasurement
                               : osr::devices::Device::DF_AbsorbanceMeasurement;
    readout::test::SteppedClock clock;
    auto job = plate ? manager.create(readout::test::kinetic(readout::test::miravex_protocol({readout::test::green}),
                                                             10, 60, false),
                                      miravex)
                     : manager.create(run_protocol("Fatal"), reader);
    ASSERT_TRUE(job);
    auto* workflow = job->workflow();
    auto const assay = job->assay()->shared_ptr();
    if (plate)
        clock.attach(*dynamic_cast<readout::KineticPlateWorkflow*>(workflow));
    settle(device);
    // A first reading, so that the result stays when the run is aborted.
    device.insert();
    settle(device);
    // Armed only after the first reading, so it is the second one that fails.
    device.fail_next_execution(feature, 0x0101, QStringLiteral("device-error"));
    // The plate stays in and the next cycle brings the failing reading. A cuvette run measures on
    // insertion, so there the cuvette has to go out and in again.
    if (plate) {
        readout::test::interval_over(*dynamic_cast<readout::KineticPlateWorkflow*>(workflow), clock,
                                     clock.now.addSecs(10), device);
    } else {
        device.remove();
        settle(device);
        device.insert();
        settle(device);
    }
    ASSERT_TRUE(workflow->error());
    EXPECT_FALSE(workflow->error_recoverable());

    // Connected after the error, so it counts only what follows. The failure was armed for one
    // execution, so a retry would succeed and change the state; a count of 0 therefore shows that
    // none was made.
    QSignalSpy const states(assay.get(), &BaseAssay::workflow_state_changed);
    for (int round = 0; round < 2; ++round) {
        device.remove();
        settle(device);
        device.insert();
        settle(device);
    }
    EXPECT_TRUE(workflow->error());
    EXPECT_EQ(states.count(), 0) << "no retry left the error";
    // The error alone does not close the result: it counts as in progress until the user aborts,
    // and only then as failed by the device.
    EXPECT_EQ(assay->completeness(), BaseAssay::Completeness::InProgress);

    // Leaves the manager as the only holder, so the abort also destroys the workflow before the
    // stored result is read.
    job.reset();
    ASSERT_TRUE(manager.abort(device));
    EXPECT_EQ(assay->completeness(), BaseAssay::Completeness::DeviceFailed);
    // Both branches are converted to the base type, as the two readers store different assay
    // classes and the conditional needs a single one.
    auto const stored = plate ? std::shared_ptr<BaseAssay>(stored_copy(*assay))
                              : std::shared_ptr<BaseAssay>(JobBench::stored_copy<PelquinAssayManager, PelquinAssay>(*assay, "plq").assay);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->completeness(), BaseAssay::Completeness::DeviceFailed);
    EXPECT_EQ(stored->completeness_text(), qtTrId("result-readout-failed"));
}

INSTANTIATE_TEST_SUITE_P(Table, FatalError, testing::Bool(),
                         [](auto const& info) { return std::string(info.param ? "APlate" : "ACuvette"); });

} // namespace
