// The assay base: workflow state, evaluation flag, log text, well coordinates, table ids, thread
// moves and the fitting-parameter accessor.

#include "assay_fixture.h"
#include "log_capture.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/assay/meta_data_model.h"
#include "data/meta/meta_row.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

namespace kivo::test::assay {
namespace {

using data::assay::BaseAssay;
using State = BaseAssay::WorkflowState;

// Covers the behaviour assays share whatever their device: what the setters change, which signals
// they send and how often, and what is left after a reload, a move to another thread or a move
// assignment. The assays come from the fixture's cuvette_assay and plate_assay and need no
// database; a reload is played by building a new assay from data(). Meta-data refreshes are queued
// on the thread, so tests that count them call run_queued to let them through.
TEST(BaseAssayTest, WorkflowStateSignalsOnceAndNamesTheEndings)
{
    auto const assay = cuvette_assay();
    EXPECT_EQ(assay->workflow_state(), State::Unknown);
    QSignalSpy changed(assay.get(), &BaseAssay::workflow_state_changed);
    QSignalSpy finished(assay.get(), &BaseAssay::finished);
    QSignalSpy aborted(assay.get(), &BaseAssay::aborted);

    assay->set_workflow_state(State::Error);
    EXPECT_EQ(changed.count(), 1);
    // Error changes the state but is no ending: neither finished nor aborted is sent.
    EXPECT_EQ(finished.count() + aborted.count(), 0);
    assay->set_workflow_state(State::Finished);
    assay->set_workflow_state(State::Finished);
    // Error and the first Finished make two changes; the repeated Finished adds none and does not
    // send finished again.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).value<State>(), State::Finished);
    EXPECT_EQ(finished.count(), 1);
    assay->set_workflow_state(State::Aborted);
    EXPECT_EQ(aborted.count(), 1);
}

// How far a run got is stored with its result: a run that was still going when the application
// went reads as interrupted afterwards, and a result stored without the mark (every older one) as
// complete.
TEST(BaseAssayTest, CompletenessIsStoredWithTheResult)
{
    using Completeness = BaseAssay::Completeness;
    // Live is what the running assay says, stored what its data says once it is read back. They
    // differ while a run has not ended.
    struct Case {
        std::vector<State> states;
        Completeness live;
        Completeness stored;
    };
    // An error alone leaves the run in progress, because it may go on, as in the fourth case,
    // which ends complete. If it never does, the stored mark blames the device. An abort after an
    // error also counts as a device failure, not as the user's abort.
    std::vector<Case> const cases{
        {{}, Completeness::Complete, Completeness::Complete},
        {{State::Running}, Completeness::InProgress, Completeness::Interrupted},
        {{State::Running, State::Error}, Completeness::InProgress, Completeness::DeviceFailed},
        {{State::Running, State::Error, State::Running, State::Finished}, Completeness::Complete, Completeness::Complete},
        {{State::Running, State::Aborted}, Completeness::UserAborted, Completeness::UserAborted},
        {{State::Running, State::Error, State::Aborted}, Completeness::DeviceFailed, Completeness::DeviceFailed},
    };
    for (auto const& [states, live, stored] : cases) {
        SCOPED_TRACE(states.size());
        auto const assay = plate_assay();
        QSignalSpy const touched(assay.get(), &BaseAssay::last_modified_changed);
        for (auto const state : states)
            assay->set_workflow_state(state);
        EXPECT_EQ(assay->completeness(), live);
        EXPECT_EQ(touched.count(), 0) << "the mark is no change of the user's";
        // Built from the data alone, as after a restart, so nothing of the live workflow state can
        // help it.
        TestPlateAssay const reloaded(assay->data());
        EXPECT_EQ(reloaded.completeness(), stored);
        EXPECT_EQ(reloaded.completeness_text().isEmpty(), stored == Completeness::Complete);
    }
}

TEST(BaseAssayTest, EvaluationFlagSignalsOnlyChanges)
{
    auto const assay = cuvette_assay();
    EXPECT_FALSE(assay->evaluation_running());
    QSignalSpy spy(assay.get(), &BaseAssay::evaluation_running_changed);
    assay->set_evaluation_running(true);
    // Setting the value it already has must stay silent, hence one signal for two calls.
    assay->set_evaluation_running(true);
    EXPECT_EQ(spy.count(), 1);
}

TEST(BaseAssayTest, WellCoordinates)
{
    struct Case {
        std::size_t index;
        std::size_t columns;
        char const* text;
    };
    // The row letter is index / columns and the number index % columns + 1: 13 of 12 gives row 1
    // and column 1, so B2. With 0 columns there is nothing to divide by and the wells form one
    // row, so 4 gives A5. Index 96 lies past an 8 x 12 plate and simply goes on with row I.
    for (auto const& [index, columns, text] : {Case{13, 12, "B2"}, Case{0, 12, "A1"}, Case{95, 12, "H12"},
                                               Case{4, 0, "A5"}, Case{96, 12, "I1"}})
        EXPECT_EQ(data::assay::well_coordinate(index, columns), text) << index << " of " << columns;
}

TEST(BaseAssayTest, LogTextIsNameAndBracedId)
{
    auto const assay = cuvette_assay();
    assay->set_name("Run 7");
    EXPECT_EQ(data::assay::format_as(*assay), "Run 7 {" + boost::uuids::to_string(assay->id()) + "}");
}

TEST(BaseAssayTest, ResultTablesAreNamedByTheDocumentType)
{
    auto const assay = cuvette_assay();
    assay->set_result(data::well_data::LabelType::Samples, {"name"}, {{std::string("x")}});
    assay->set_validation_result({"status"}, {{"pass"}});
    ASSERT_TRUE(assay->common_data().tables);
    std::vector<std::string> urns;
    for (auto const& table : *assay->common_data().tables)
        urns.push_back(table.urn);
    // The document type, tst, is part of the urn, and the tables keep the order in which the
    // results were set.
    EXPECT_EQ(urns, (std::vector<std::string>{"osr.tst.data.assay.assay.samples_result",
                                              "osr.tst.data.assay.assay.validation_result"}));
}

TEST(BaseAssayTest, TwoAssaysPrepareTablesWithTheirOwnIds)
{
    auto const first = cuvette_assay();
    auto const second = cuvette_assay();
    // Even an empty list of rows makes the assay prepare its tables, which the comparison below
    // reads without checking that they exist.
    first->add_meta_data({});
    second->add_meta_data({});
    // Ids copied from one shared template would be the same in both assays.
    EXPECT_NE(first->common_data().tables->front().id, second->common_data().tables->front().id);
}

TEST(BaseAssayTest, MovingToANullThreadDoesNothing)
{
    auto const assay = cuvette_assay();
    auto* const home = assay->thread();
    assay->move_to_thread(nullptr);
    EXPECT_EQ(assay->thread(), home);
}

TEST(BaseAssayTest, OnlyTheOwningThreadPushesAnAssayAway)
{
    auto const assay = cuvette_assay();
    (void)assay->fitting_parameters();
    // Never started: a QThread can own objects without running, and this test needs only the
    // ownership.
    QThread worker;
    assay->move_to_thread(&worker);
    EXPECT_EQ(assay->thread(), &worker);
    // The accessor, the meta-data model and the protocol are objects of their own, so the assay
    // has to take each of them along.
    EXPECT_EQ(assay->fitting_parameters()->thread(), &worker);
    EXPECT_EQ(assay->q_meta_data_ptr()->thread(), &worker);
    EXPECT_EQ(assay->protocol_base()->thread(), &worker);

    // From here the GUI thread owns none of them any more: a move back is refused and logged.
    LogCapture log;
    // Qt lets an object be moved only from the thread it lives in, and that is now the worker.
    assay->move_to_thread(QThread::currentThread());
    EXPECT_EQ(assay->thread(), &worker);
    EXPECT_EQ(log.count("Cannot move assay object 'kivo::test::assay::TestCuvetteAssay' because it lives on another "
                        "thread"),
              1U);
    // The assay's own message is one of four, which fits the assay and the three objects that
    // moved with it.
    EXPECT_EQ(log.texts().size(), 4U);
}

TEST(BaseAssayTest, FittingParameterChangesAreStored)
{
    auto const assay = cuvette_assay();
    QSignalSpy stored(assay.get(), &BaseAssay::storable_data_changed);
    osr::foundation::math::FittingParameter a;
    a.name = "a";
    // A change made through the accessor has to reach the assay's stored data and be reported
    // once, without a call on the assay itself.
    assay->fitting_parameters()->set_parameters({a});
    EXPECT_EQ(stored.count(), 1);
    ASSERT_TRUE(assay->assay_fitting_parameters_ref());
    EXPECT_EQ(assay->assay_fitting_parameters_ref()->get().parameters.size(), 1U);
    EXPECT_EQ(assay->fitting_parameters_ptr().lock().get(), assay->fitting_parameters());
}

TEST(BaseAssayTest, MoveAssignmentRefreshesTheModelLater)
{
    auto const target = plate_assay();
    auto source = plate_assay();
    source->add_info_meta_data({{"device-type", "Miravex"}});
    // Lets the refreshes queued so far through, so that the spy sees only what the assignment
    // causes.
    run_queued();
    QSignalSpy changed(target.get(), &BaseAssay::meta_data_changed);
    *target = std::move(*source);
    // The assignment only queues the refresh; the signal comes once the event is delivered.
    EXPECT_EQ(changed.count(), 0);
    run_queued();
    EXPECT_EQ(changed.count(), 1);
    // The one row is the device-type entry that came over from the source.
    EXPECT_EQ(target->q_meta_data_ptr()->rowCount(), 1);
}

} // namespace
} // namespace kivo::test::assay
