// The evaluation coordinator over graphs that the test holds at a gate: one worker per assay, reruns
// folded into one, failures, requests from the finished signal and shut-down during a run.

#include "assay_fixture.h"
#include "log_capture.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/base_evaluation_graph.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace kivo::test::assay {
namespace {

using data::assay::evaluation::AssayEvaluationCoordinator;
using data::assay::BaseAssay;
using data::assay::evaluation::BaseEvaluationGraph;
using data::well_data::LabelType;

// Holds every graph's update until opened; counts the graphs built and started.
class Gate {
public:
    // Sets the flag under the lock before it notifies, so a thread that has just found the gate
    // closed cannot fall asleep and miss the change.
    void open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void close()
    {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    // Counts the caller as started before it waits, so that a test can know a worker is inside
    // update() while it is still held there.
    void pass()
    {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    // Blocks the calling thread without running its event loop, so queued results are not
    // delivered during the wait. The count only grows, hence the test for at least that many.
    void wait_started(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, count] { return started_ >= count; });
    }
    int started() const
    {
        std::lock_guard lock(mutex_);
        return started_;
    }

private:
    mutable std::mutex mutex_;
    // Serves both directions, workers waiting for the gate and the test waiting for workers. That
    // is why notify_all is used: notify_one could wake a thread whose own condition does not hold.
    std::condition_variable changed_;
    bool open_ = false;
    int started_ = 0;
};

// The two failures differ in what is thrown: a std::runtime_error with a text, or an int that a
// handler for std::exception does not catch.
enum class Outcome { Result, Throws, ThrowsUnknown };

// Writes the worker's thread into the clone's validation table, after passing the gate.
class GatedGraph : public BaseEvaluationGraph {
public:
    GatedGraph(std::shared_ptr<BaseAssay> assay, Gate& gate, Outcome outcome)
        : BaseEvaluationGraph(std::move(assay)), gate_(gate), outcome_(outcome)
    {
    }

    // Passes the gate first whatever the outcome, so a failing graph is counted as started too,
    // and throws before anything is written to the clone.
    void update() override
    {
        gate_.pass();
        if (outcome_ == Outcome::Throws)
            throw std::runtime_error("boom");
        if (outcome_ == Outcome::ThrowsUnknown)
            throw 42;
        auto const* here = QThread::currentThread();
        // "worker" needs both conditions: the clone belongs to the thread that runs the update,
        // and that thread is not the application's. A clone left on the GUI thread therefore gives
        // "gui" even when a worker runs the graph.
        auto const place = here == assay()->thread() && here != QCoreApplication::instance()->thread() ? "worker" : "gui";
        // The second row is the number of graphs started so far. With one assay the first run
        // writes "1" and the rerun "2", which tells a test whose output it sees.
        assay()->set_validation_result({"status"}, {{place}, {std::to_string(gate_.started())}});
    }

private:
    Gate& gate_;
    Outcome outcome_;
};

class CoordinatorTest : public testing::Test {
protected:
    // The graphs refer to the fixture's gate, so a coordinator must end before the fixture does.
    // The tests ensure this by making it a local of the test body.
    AssayEvaluationCoordinator::GraphFactory factory(Outcome outcome = Outcome::Result)
    {
        return [this, outcome](std::shared_ptr<BaseAssay> assay) -> std::shared_ptr<BaseEvaluationGraph> {
            return std::make_shared<GatedGraph>(std::move(assay), gate, outcome);
        };
    }

    // Processes events until the assay's evaluation has ended.
    static void wait_until_idle(BaseAssay& assay)
    {
        // The spy exists before the flag is first read, so no change is missed in between. Its
        // wait() runs the event loop, which lets the worker's result reach the assay.
        QSignalSpy changed(&assay, &BaseAssay::evaluation_running_changed);
        while (assay.evaluation_running())
            ASSERT_TRUE(changed.wait(10000));
    }

    Gate gate;
    LogCapture log;
};

TEST_F(CoordinatorTest, ABurstOfRequestsGivesOneWorkerAndOneRerun)
{
    AssayEvaluationCoordinator coordinator(factory());
    auto const assay = cuvette_assay();
    std::vector<BaseAssay*> finished;
    QObject::connect(&coordinator, &AssayEvaluationCoordinator::evaluation_finished, &coordinator,
                     [&finished](BaseAssay* evaluated) { finished.push_back(evaluated); });
    // No events are processed between these calls. The first starts a worker and the other 99 must
    // fold into one rerun, which gives the count of 2 below.
    for (int i = 0; i < 100; ++i)
        coordinator.request(assay);
    EXPECT_TRUE(assay->evaluation_running());
    gate.wait_started(1);
    gate.open();
    // The assay has to stay marked as running from the first result through the rerun, or this
    // would return with one run finished.
    wait_until_idle(*assay);
    EXPECT_EQ(gate.started(), 2) << "one worker and one rerun";
    EXPECT_EQ(finished, (std::vector<BaseAssay*>{assay.get(), assay.get()}));
    EXPECT_EQ(assay->validation_result(), (std::vector<std::vector<std::string>>{{"worker"}, {"2"}}))
        << "the rerun's clone went to a worker, and its outputs came back";
}

// The clone starts from the whole stored assay, earlier outputs included: what this evaluation
// does not make again must not come back from it.
TEST_F(CoordinatorTest, TablesTheEvaluationNoLongerMakesAreEmptied)
{
    AssayEvaluationCoordinator coordinator(factory());
    auto const assay = plate_assay();
    // The gated graph writes the validation table and nothing else, so these three outputs can be
    // there afterwards only if the clone's copies were put back.
    assay->set_result(LabelType::Standards, {"name"}, {{std::string("earlier standard")}});
    assay->set_fitting_result(LabelType::Standards, {{1.0, 1.0}});
    assay->set_plate_well_result({"well", "1"}, {{std::string("A1"), std::string("1")}}, {{std::string("A1"), std::string("1")}});
    QSignalSpy results(assay.get(), &BaseAssay::result_changed);
    QSignalSpy kinetic(assay.get(), &BaseAssay::kinetic_result_changed);
    gate.open();
    coordinator.request(assay);
    wait_until_idle(*assay);
    EXPECT_FALSE(assay->validation_result().empty());
    EXPECT_TRUE(assay->result(LabelType::Standards).empty());
    EXPECT_TRUE(assay->fitting_result(LabelType::Standards).empty());
    EXPECT_TRUE(assay->plate_well_result_headers().empty());
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(kinetic.count(), 1);

    // Once emptied, they stay so without another signal.
    coordinator.request(assay);
    wait_until_idle(*assay);
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(kinetic.count(), 1);
}

TEST_F(CoordinatorTest, AssaysEvaluateInParallel)
{
    AssayEvaluationCoordinator coordinator(factory());
    auto const first = cuvette_assay();
    auto const second = cuvette_assay();
    coordinator.request(first);
    coordinator.request(second);
    // The gate is still closed, so a count of 2 means that both workers are inside update() at the
    // same time. Running the assays one after another would never get past this line.
    gate.wait_started(2);
    gate.open();
    wait_until_idle(*first);
    wait_until_idle(*second);
    EXPECT_FALSE(first->validation_result().empty());
    EXPECT_FALSE(second->validation_result().empty());
}

TEST_F(CoordinatorTest, NoGraphLogsAndFinishesNothing)
{
    // A factory that returns null stands for an assay without a graph. The request must still end
    // with the assay idle, and without a finished signal.
    AssayEvaluationCoordinator coordinator([](std::shared_ptr<BaseAssay>) { return nullptr; });
    auto const assay = cuvette_assay();
    QSignalSpy finished(&coordinator, &AssayEvaluationCoordinator::evaluation_finished);
    coordinator.request(assay);
    // A null assay must be accepted without a crash and without a finished signal.
    coordinator.request(nullptr);
    wait_until_idle(*assay);
    EXPECT_TRUE(log.contains("Failed to build evaluation graph for async settle"));
    EXPECT_EQ(finished.count(), 0);
}

// Pairs a way of failing with the log text expected for it.
struct FailureCase {
    Outcome outcome;
    char const* message;
};

// CoordinatorTest has no parameter of its own; adding WithParamInterface here reuses its gate, log
// and factory for the parameterised test.
class CoordinatorFailureTest : public CoordinatorTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CoordinatorFailureTest, AnExceptionEndsTheEvaluationUnapplied)
{
    AssayEvaluationCoordinator coordinator(factory(GetParam().outcome));
    auto const assay = cuvette_assay();
    QSignalSpy finished(&coordinator, &AssayEvaluationCoordinator::evaluation_finished);
    gate.open();
    coordinator.request(assay);
    // Returns only when the running flag is cleared, so a throwing graph must end the evaluation
    // as a successful one does.
    wait_until_idle(*assay);
    EXPECT_TRUE(log.contains(GetParam().message));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(assay->validation_result().empty());
}

INSTANTIATE_TEST_SUITE_P(Exceptions, CoordinatorFailureTest,
                         testing::Values(FailureCase{Outcome::Throws, "Async assay evaluation failed: boom"},
                                         FailureCase{Outcome::ThrowsUnknown,
                                                     "Async assay evaluation failed: an exception of unknown type"}));

TEST_F(CoordinatorTest, ARequestFromTheFinishedSignalRerunsAtOnce)
{
    AssayEvaluationCoordinator coordinator(factory());
    auto const assay = cuvette_assay();
    int finished = 0;
    QObject::connect(&coordinator, &AssayEvaluationCoordinator::evaluation_finished, &coordinator, [&](BaseAssay*) {
        // Only the first signal makes a request; without this condition each finished run would
        // start another and the test would not end.
        if (++finished == 1) {
            coordinator.request(assay);
            // The flag must be set again before the slot returns, otherwise wait_until_idle could
            // see an idle assay between the two runs.
            EXPECT_TRUE(assay->evaluation_running());
        }
    });
    gate.open();
    coordinator.request(assay);
    wait_until_idle(*assay);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(gate.started(), 2);
}

TEST_F(CoordinatorTest, AReplacedDocumentObjectIsEvaluatedAndNeverLeftRunning)
{
    AssayEvaluationCoordinator coordinator(factory());
    auto const original = cuvette_assay();
    // Gives a second object with the id of the first, which makes the two the same assay to a
    // coordinator that goes by id.
    auto const replacement = std::static_pointer_cast<TestCuvetteAssay>(original->clone_for_evaluation());
    ASSERT_EQ(replacement->id(), original->id());
    coordinator.request(original);
    gate.wait_started(1);
    // Arrives while the original's run is held at the gate. It must become the rerun of that id,
    // evaluated from the replacement, rather than be dropped as a repeat of the original.
    coordinator.request(replacement);
    gate.open();
    wait_until_idle(*replacement);
    // The original's flag was set by its own request and has to be cleared too, although the later
    // run belongs to the other object.
    wait_until_idle(*original);
    EXPECT_EQ(gate.started(), 2);
    // The "2" shows that the rerun's output, not that of the original's run, ended up in the
    // replacement.
    EXPECT_EQ(replacement->validation_result(), (std::vector<std::vector<std::string>>{{"worker"}, {"2"}}));
}

TEST_F(CoordinatorTest, AnAssayGoneDuringItsRunGetsNothing)
{
    AssayEvaluationCoordinator coordinator(factory());
    auto assay = cuvette_assay();
    QSignalSpy finished(&coordinator, &AssayEvaluationCoordinator::evaluation_finished);
    coordinator.request(assay);
    gate.wait_started(1);
    // Gives up the test's reference while the worker is held, so the run's result comes back when
    // its assay may no longer exist.
    assay.reset();
    gate.open();
    // A second assay's evaluation is queued behind the first one's result.
    auto const other = cuvette_assay();
    coordinator.request(other);
    wait_until_idle(*other);
    // The single signal is that of the second assay; the run of the first ends without one.
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(CoordinatorTest, ShutDownDuringARunJoinsAndAppliesNothing)
{
    auto const assay = cuvette_assay();
    // Declared outside the block, so that it can be joined after the coordinator has been
    // destroyed.
    std::thread opener;
    {
        // The destructor at the end of this block waits for the worker, which is still at the
        // gate. The test's thread is then blocked, so another thread has to open it.
        AssayEvaluationCoordinator coordinator(factory());
        coordinator.request(assay);
        gate.wait_started(1);
        // Opens while, or just before, the coordinator waits for its worker.
        opener = std::thread([this] { gate.open(); });
    }
    opener.join();
    // Delivers whatever the worker may still have posted, so that a late result would show up in
    // the check below.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(assay->validation_result().empty());
}

} // namespace
} // namespace kivo::test::assay
