// The result controller over the application's document side: the current result and its models,
// the edits that re-evaluate it, deletion, import and the command line's result file.

#include "english_texts.h"
#include "result_fixture.h"

#include "data/assay/view/regression_plot.h"
#include "data/assay/fit_failure.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/view/plate_result_model.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"
#include "data/assay/zorvane/zorvane_assay.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/fitting/fitting_parameter_model.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "log_capture.h"
#include "removed_behind.h"
#include "test_assay.h"
#include "frame/startup_file.h"

#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <QPointer>
#include <QSignalSpy>

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cmath>

using controllers::AppNotification;
using controllers::result::ResultController;
using frame::load_from_argument;

namespace kivo::test::results {
namespace {

using data::well_data::LabelType;

// Drives the result controller against results that are really evaluated and stored, and checks
// the signals, models, log lines and documents that come of it. A test usually takes a result from
// the fixture, makes it current and then edits, deletes or imports. Two things finish later than
// the call that starts them: a switch to another result, whose models are rebound from the event
// loop, and an evaluation, which the coordinator runs. Hence settle() and evaluation_done() stand
// between an action and the checks on its outcome. Clearing the current result needs no such wait.
class ResultControllerTest : public ResultControllerFixture {};

TEST_F(ResultControllerTest, SwitchesBeforeTheEventLoopRunsRebindOnceToTheLast)
{
    auto const first = evaluated_result("First");
    auto const second = evaluated_result("Second");
    QSignalSpy updating(controller.get(), &ResultController::result_models_updating_changed);
    QSignalSpy models(controller.get(), &ResultController::result_models_changed);
    QSignalSpy current(controller.get(), &ResultController::current_assay_changed);

    // Both switches happen before settle(), so the rebinding for the first result is overtaken
    // while it still waits and must not show up as a signal of its own.
    controller->set_current_assay(first);
    controller->set_current_assay(second);
    EXPECT_TRUE(controller->result_models_updating());
    EXPECT_EQ(controller->samples_result_model()->rowCount(), 0) << "the models wait for the rebinding";
    EXPECT_EQ(models.count(), 0);
    settle();

    EXPECT_EQ(controller->current_assay(), second.get());
    EXPECT_FALSE(controller->result_models_updating());
    // Two changes for two switches: the flag goes up with the first call and comes down after the
    // rebinding. The second call finds it up already and adds no signal.
    EXPECT_EQ(updating.count(), 2);
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(current.count(), 1);
    // The fixture's regression result has one blank row, four standards and one sample. Other
    // tests here rely on the same counts.
    EXPECT_EQ(controller->blanks_result_model()->rowCount(), 1);
    EXPECT_EQ(controller->standards_result_model()->rowCount(), 4);
    EXPECT_EQ(controller->samples_result_model()->rowCount(), 1);
    EXPECT_NE(controller->regression_plot(), nullptr);
    EXPECT_EQ(controller->kinetic_plot(), nullptr);
    EXPECT_TRUE(controller->can_reevaluate());
    EXPECT_TRUE(controller->can_change_fitting_method());
}

TEST_F(ResultControllerTest, ClearingTakesEffectAtOnceAndTheEarlierRebindingStaysAway)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    auto const other = evaluated_result("Other");
    // A QPointer turns null when its object is destroyed, so it can tell at the end that the old
    // plot was deleted and not merely replaced.
    QPointer<QObject> const plot = controller->regression_plot();
    ASSERT_FALSE(plot.isNull());

    // Leaves a rebinding to the other result waiting when the clearing below comes. If it were
    // still carried out, the cleared controller would fill up again in settle().
    controller->set_current_assay(other);
    // Created after the switch, so the one signal counted is that of the clearing.
    QSignalSpy models(controller.get(), &ResultController::result_models_changed);
    controller->set_current_assay(std::shared_ptr<BaseAssay>());
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(controller->samples_result_model()->rowCount(), 0);
    EXPECT_EQ(controller->regression_plot(), nullptr);
    EXPECT_FALSE(controller->result_models_updating());
    EXPECT_FALSE(controller->can_reevaluate());
    settle();
    // Delivers the pending deleteLater() requests now, so that the old plot is gone before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(models.count(), 1) << "the rebinding posted for the other result found its turn stale";
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_TRUE(plot.isNull()) << "a replaced plot goes once its change was announced";
}

TEST_F(ResultControllerTest, TheSameResultAgainChangesNothing)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    // Capturing starts after the first switch, whose own log line would otherwise break the check
    // for an empty log.
    LogCapture log;
    QSignalSpy current(controller.get(), &ResultController::current_assay_changed);
    QSignalSpy updating(controller.get(), &ResultController::result_models_updating_changed);
    // The raw pointer is the other way to name a result. It points to the object that is already
    // current, so neither signals nor a log line may follow.
    controller->set_current_assay(assay.get());
    settle();
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(updating.count(), 0);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(ResultControllerTest, TheSwitchIsLogged)
{
    auto const assay = evaluated_result("Run");
    // Here the capture must start before the switch, since the line is written while the result
    // becomes current.
    LogCapture log;
    make_current(assay);
    // With no result current before, the left side of the arrow reads "(none)"; the right side is
    // the result in its own log format.
    EXPECT_TRUE(log.contains(fmt::format("Currently active assay changed: (none) -> {}", *assay)));
}

TEST_F(ResultControllerTest, ASingleCuvetteResultHasFormulaVariablesAndNoPlate)
{
    auto const assay = evaluated_result("Run");
    QSignalSpy variables(controller.get(), &ResultController::evaluation_variable_model_changed);
    make_current(assay);
    EXPECT_EQ(variables.count(), 1);
    // ASSERT and not EXPECT, because the next line follows the pointer.
    ASSERT_NE(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_GT(controller->evaluation_variable_model_ptr()->rowCount(), 0);
    // The plate and validation models are there for a cuvette result too: they are empty, whereas
    // the variable model is null when it does not apply.
    EXPECT_EQ(controller->plate_result_model()->measurement_count(), 0);
    EXPECT_EQ(controller->validation_result_model()->rowCount(), 0);
}

TEST_F(ResultControllerTest, APlateResultHasItsHeatMapAndNoFormulaVariables)
{
    // A cuvette result comes first so that there is a variable table which the plate has to take
    // away.
    make_current(evaluated_result("Single cuvette"));
    QPointer<QObject> const variables(controller->evaluation_variable_model_ptr());
    // The plate is created through its manager's list, at row 0, and handed back for the
    // measurements below.
    auto const plate = assays->manager<data::assay::miravex::MiravexAssayManager>()->list_model().emplace(
        0, data::protocol::miravex::MiravexProtocol());
    data::assay::WellMeasurement const reading{1.5, std::chrono::system_clock::now(), {}};
    // One endpoint readout with the same reading in all 96 wells. The plate model then has one row
    // for each well, 96, but a measurement count of 1.
    plate->add_endpoint_measurement({std::vector<data::assay::WellMeasurement>(96, reading)});
    coordinator->request(plate);
    ASSERT_TRUE(evaluation_done(*plate));
    make_current(plate);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_TRUE(variables.isNull()) << "the replaced variable table goes after its change signal";
    EXPECT_EQ(controller->plate_result_model()->rowCount(), 96);
    EXPECT_EQ(controller->plate_result_model()->measurement_count(), 1);
}

// The expected number of rows is counted from the result's own parameters, so the test holds for
// whatever parameters the fit of the fixture's protocol yields.
TEST_F(ResultControllerTest, ShownFittingParametersAreTheCurvesWithAValue)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    auto* const shown = controller->fitting_parameter_model_ptr();
    auto const* accessor = assay->fitting_parameters();
    ASSERT_GT(shown->rowCount(), 0);
    int expected = 0;
    for (auto const& parameter : accessor->parameters()) {
        using Type = osr::foundation::math::FittingParameter::Type;
        // A parameter may have no value, or one that is not a double. get_if gives null for the
        // second case, and the check before it keeps an empty value from being dereferenced.
        auto const* number = parameter.value ? std::get_if<double>(&*parameter.value) : nullptr;
        // Adds 1 for a base or derived parameter whose number is present and not NaN, and 0
        // otherwise; this is the rule the model's rows are held to.
        expected += (parameter.type == Type::Base || parameter.type == Type::Derived) && number != nullptr
                    && !std::isnan(*number);
    }
    EXPECT_EQ(shown->rowCount(), expected);
    for (int row = 0; row < shown->rowCount(); ++row) {
        auto const type = shown->index(row, 0).data(data::fitting::FittingParameterModel::TypeRole).toInt();
        EXPECT_TRUE(type == data::fitting::FittingParameterModel::Base || type == data::fitting::FittingParameterModel::Derived);
    }

    // Works on a copy of the module's parameters, which counts only once it is written back. The
    // first one must be among the shown ones, or the row count would not drop by one.
    auto parameters = accessor->module_parameters();
    parameters.front().value.reset();
    assay->fitting_parameters()->set_module_parameters(parameters);
    // Read without settle() or a new switch: the model follows the accessor by itself.
    EXPECT_EQ(shown->rowCount(), expected - 1) << "a parameter without a number is no row";
}

TEST_F(ResultControllerTest, RenamingAResultRowRenamesItAndReEvaluates)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    QSignalSpy finished(coordinator.get(), &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished);

    // The first argument picks the table, 0 for the blanks and 1 for the standards, and the second
    // picks the row. Both calls are ignored: this one for its table, the next for its row -1.
    controller->set_result_row_name(0, 0, QStringLiteral("Water"));
    controller->set_result_row_name(1, -1, QStringLiteral("Nowhere"));
    EXPECT_FALSE(assay->evaluation_running()) << "the blank table and negative rows are never renamed";

    // Row 2 of table 1 is the third standard. The rename is kept as an override on the result, and
    // the tables show it after the evaluation that the call starts.
    controller->set_result_row_name(1, 2, QStringLiteral("Third"));
    EXPECT_TRUE(assay->evaluation_running());
    ASSERT_TRUE(evaluation_done(*assay));
    EXPECT_TRUE(assay->has_result_name_override(LabelType::Standards, 2));
    auto const* standards = controller->standards_result_model();
    // Only the start of the cell's text is compared, so the test does not fix what may follow the
    // name.
    EXPECT_TRUE(standards->data(standards->index(2, 0), Qt::DisplayRole).toString().startsWith(QStringLiteral("Third")));
    // One rename, one evaluation: the two ignored calls requested none that could have finished
    // meanwhile.
    EXPECT_EQ(finished.count(), 1);

    // Taking the override back starts an evaluation as well, which must be waited for before the
    // stored result is looked at.
    controller->clear_result_row_name(1, 2);
    ASSERT_TRUE(evaluation_done(*assay));
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Standards, 2));
    EXPECT_TRUE(pelquin_results().stored(assay->id()));
}

// Also while the readout waits for the user's retry after a device error.
TEST_F(ResultControllerTest, EditsOfARunningReadoutAreIgnored)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    for (auto const state : {BaseAssay::WorkflowState::Running, BaseAssay::WorkflowState::Error}) {
        SCOPED_TRACE(static_cast<int>(state));
        assay->set_workflow_state(state);
        EXPECT_FALSE(controller->can_reevaluate());
        // The edits are called although can_reevaluate() is false: the controller refuses them
        // itself and does not rely on the page to ask first.
        controller->set_well_excluded(1, true);
        controller->reevaluate();
        // Both halves matter: the well must stay included, and no evaluation may have started. An
        // exclusion kept without an evaluation would leave the result out of step with its wells.
        EXPECT_FALSE(assay->is_well_excluded(1));
        EXPECT_FALSE(assay->evaluation_running());
    }

    assay->set_workflow_state(BaseAssay::WorkflowState::Finished);
    // The state allows edits again, so it is the negative well number alone that makes this call
    // do nothing.
    controller->set_well_excluded(-1, true);
    EXPECT_FALSE(assay->evaluation_running());
    // The same call that was ignored in the loop now takes effect, which shows that the workflow
    // state was what held it back.
    controller->set_well_excluded(1, true);
    EXPECT_TRUE(assay->is_well_excluded(1));
    EXPECT_TRUE(assay->evaluation_running());
    // Waits the evaluation out, so that none is still running when the fixture is taken down.
    EXPECT_TRUE(evaluation_done(*assay));
}

TEST_F(ResultControllerTest, ALockedEvaluationMethodLeavesReEvaluationButNotTheFittingMethod)
{
    auto protocol = regression_protocol();
    // The restriction sits on the protocol from which the result is made. It covers the choice of
    // the method; evaluating again with the method as it is stays allowed.
    protocol.set_read_only_restriction(data::protocol::RestrictionKey::EvaluationMethod, true);
    make_current(evaluated_result("Locked", protocol));
    EXPECT_TRUE(controller->can_reevaluate());
    EXPECT_FALSE(controller->can_change_fitting_method());
}

TEST_F(ResultControllerTest, AFinishedEvaluationOfTheCurrentResultRenewsItsPlots)
{
    auto const assay = evaluated_result("Run");
    auto const other = evaluated_result("Other");
    make_current(assay);
    QPointer<QObject> const before = controller->regression_plot();
    // Both spies start after the result became current, so they count what evaluations cause and
    // not the switch.
    QSignalSpy plots(controller.get(), &ResultController::result_plots_changed);
    QSignalSpy models(controller.get(), &ResultController::result_models_changed);

    // Goes straight to the coordinator, since the controller's reevaluate() acts on the current
    // result and this one is not current.
    coordinator->request(other);
    ASSERT_TRUE(evaluation_done(*other));
    EXPECT_EQ(plots.count(), 0) << "another result's evaluation leaves the plots";

    controller->reevaluate();
    ASSERT_TRUE(evaluation_done(*assay));
    EXPECT_EQ(plots.count(), 1);
    EXPECT_EQ(models.count(), 0) << "the models follow the result themselves";
    EXPECT_NE(controller->regression_plot(), nullptr);
    // The plot is replaced and not updated in place. The old one lives on until the event loop has
    // run, so a page still showing it has time to take the new one.
    settle();
    EXPECT_TRUE(before.isNull());
}

// The standards' points of the result's graph, as drawn.
std::vector<QPointF> standards_points(BaseAssay const& assay)
{
    auto const plot = data::assay::view::make_regression_plot(assay);
    // The curve is recognised by its legend text, looked up in the language in force. A plot
    // without such a curve gives an empty list, which the caller's size check catches.
    for (auto const* curve : plot->findChildren<osr::foundation::plot::PlotCurve*>())
        if (curve->name() == qtTrId("legend-standards"))
            return {curve->samples().begin(), curve->samples().end()};
    return {};
}

// A standard curve that cannot be fitted says why, with what to try, also once the result is read
// again after a restart; the graph keeps the standards at their concentrations. A fit afterwards
// takes the reason away.
TEST_F(ResultControllerTest, AFailedFitSaysWhyAndKeepsItsStandards)
{
    // The reason is compared word for word, so the English texts must be in force for the whole
    // test.
    kivo::test::EnglishTexts english;
    auto protocol = regression_protocol();
    // A five-parameter curve cannot be fitted to the fixture's four standards, which makes the fit
    // fail for a known reason.
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FivePL);
    auto const assay = evaluated_result("Too few standards", protocol);
    auto const reason = QStringLiteral("No standard curve: there are too few standards for this fitting method. Measure "
                                       "more standards or choose a method with fewer parameters, such as Linear.");
    make_current(assay);
    EXPECT_EQ(controller->fit_failure(), reason);
    auto const standards = standards_points(*assay);
    ASSERT_EQ(standards.size(), 4U);
    // The standards lie at the concentrations 1, 2, 3 and 4, so index 0 is expected at x = 1 and
    // index 3 at x = 4. This holds although no curve was fitted to give them a place.
    for (std::size_t i = 0; i < standards.size(); ++i)
        EXPECT_DOUBLE_EQ(standards[i].x(), static_cast<double>(i + 1));
    // Reads the stored result into a new object, so the reason has to come from what was saved and
    // not from the state of the evaluated one.
    auto const reread = reloaded<PelquinAssayManager>(assay->id());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(data::assay::fit_failure_text(*reread), reason);

    QSignalSpy plots(controller.get(), &ResultController::result_plots_changed);
    // The method is changed on the result and not on its protocol. A straight line needs only two
    // parameters, so four standards are enough.
    assay->set_effective_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    controller->reevaluate();
    ASSERT_TRUE(evaluation_done(*assay));
    EXPECT_GE(plots.count(), 1) << "the page reads the reason again";
    EXPECT_EQ(controller->fit_failure(), QString());
}

TEST_F(ResultControllerTest, DeletingClearsTheCurrentResultBeforeItsDocumentGoes)
{
    auto const kept = evaluated_result("Kept");
    auto const assay = evaluated_result("Deleted");
    make_current(assay);
    auto const id = assay->id();
    ASSERT_EQ(controller->assays()->rowCount(), 2);
    std::vector<int> rows_when_cleared;
    // Notes how long the list is at the moment the change is signalled. A 2 means the document was
    // still listed when the page let go of it; a 1 would mean that the page was still bound to a
    // deleted result.
    QObject::connect(controller.get(), &ResultController::current_assay_changed, controller.get(),
                     [&] { rows_when_cleared.push_back(controller->assays()->rowCount()); });

    controller->delete_current_assay();
    EXPECT_EQ(rows_when_cleared, std::vector<int>{2});
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_FALSE(pelquin_results().stored(id));
    EXPECT_TRUE(pelquin_results().stored(kept->id()));
}

// A readout goes on writing its result, also while it waits for the user's retry after a device
// error: the result is not deleted under it. Its name is the readout page's to give while it
// measures, and stays as it is while the readout waits for the retry.
TEST_F(ResultControllerTest, AResultWhoseReadoutRunsIsNotDeletedNorRenamedWhileItWaitsForARetry)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    assay->set_workflow_state(BaseAssay::WorkflowState::Running);
    controller->delete_current_assay();
    EXPECT_EQ(controller->current_assay(), assay.get());
    EXPECT_TRUE(pelquin_results().stored(assay->id()));
    // Writes through the Qt property, as a page does. While the readout runs, the write is
    // accepted.
    assay->setProperty("name", QStringLiteral("Named while measured"));
    EXPECT_EQ(assay->name(), "Named while measured");

    assay->set_workflow_state(BaseAssay::WorkflowState::Error);
    // Capturing starts after the first refused deletion, so the message checked below is that of
    // the deletion in the error state.
    LogCapture log;
    controller->delete_current_assay();
    EXPECT_EQ(controller->current_assay(), assay.get());
    EXPECT_TRUE(pelquin_results().stored(assay->id()));
    EXPECT_TRUE(log.contains(fmt::format("The result {} is not deleted: its readout is still running.", *assay)));
    // The same property write is refused in the error state, and the name given during the
    // measurement stays.
    assay->setProperty("name", QStringLiteral("Renamed after the error"));
    EXPECT_EQ(assay->name(), "Named while measured");

    // An aborted readout writes no more, so the call that was refused twice now deletes the
    // result.
    assay->set_workflow_state(BaseAssay::WorkflowState::Aborted);
    controller->delete_current_assay();
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_FALSE(pelquin_results().stored(assay->id()));
}

TEST_F(ResultControllerTest, AResultWithoutADataManagerIsNotDeleted)
{
    auto const stored = evaluated_result("Stored");
    // Built directly and put into no list, so there is nothing to delete. The result stored above
    // has another class and must survive.
    auto const zorvane =
        std::make_shared<data::assay::zorvane::ZorvaneAssay>(data::protocol::zorvane::ZorvaneProtocol());
    make_current(zorvane);
    LogCapture log;
    QSignalSpy const not_deleted(controller.get(), &ResultController::assay_not_deleted);
    controller->delete_current_assay();
    // The page closes the result even though nothing was deleted; the signal and the warning tell
    // the two outcomes apart.
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_TRUE(log.contains(fmt::format("The result {} was not deleted: no list of results of type 1 holds it.", *zorvane)));
    EXPECT_EQ(not_deleted.count(), 1);
    EXPECT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_TRUE(pelquin_results().stored(stored->id()));
}

// A result that its list does not hold (its row went, or it was never listed) is not deleted: the
// page closes it, and the user is told, not left to take it for deleted.
TEST_F(ResultControllerTest, ADeleteThatFindsNothingIsTold)
{
    auto const stored = evaluated_result("Stored");
    // Unlike the case above, this result is of the same class as the stored one: the list for its
    // type has a row, but not this result's.
    auto const unlisted = std::make_shared<PelquinAssay>(regression_protocol());
    unlisted->set_name("Nowhere");
    make_current(unlisted);
    LogCapture log;
    QSignalSpy const not_deleted(controller.get(), &ResultController::assay_not_deleted);

    controller->delete_current_assay();

    EXPECT_EQ(controller->current_assay(), nullptr);
    ASSERT_EQ(not_deleted.count(), 1);
    // The first argument of the signal is the result's name, which is what the user is told.
    EXPECT_EQ(not_deleted.front().front().toString(), QStringLiteral("Nowhere"));
    EXPECT_TRUE(log.contains(fmt::format("The result {} was not deleted: no list of results of type 0 holds it.", *unlisted)));
    EXPECT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_TRUE(pelquin_results().stored(stored->id()));
}

// A result another program removed from the database while the list still shows it (a shell on
// the file tells no Kivo): Delete takes its row out, and is told as not deleted. It went without a
// word, as if deleted.
TEST_F(ResultControllerTest, ADeleteOfAResultAnotherProgramRemovedIsTold)
{
    auto const kept = evaluated_result("Kept");
    auto const gone = evaluated_result("Removed by another program");
    ASSERT_TRUE(pelquin_results().stored(gone->id()));
    // Removes the row in the database file itself, past the manager, so its list goes on showing a
    // result that is no longer stored.
    ASSERT_TRUE(remove_behind(application_database_file(folder.path().toStdString()), "assay", "plq",
                              boost::uuids::to_string(gone->id())));
    make_current(gone);
    LogCapture log;
    QSignalSpy const not_deleted(controller.get(), &ResultController::assay_not_deleted);

    controller->delete_current_assay();

    EXPECT_EQ(controller->current_assay(), nullptr);
    ASSERT_EQ(not_deleted.count(), 1);
    EXPECT_EQ(not_deleted.front().front().toString(), QStringLiteral("Removed by another program"));
    // The wording differs from that for an unlisted result: here the list did hold it, and only
    // the database did not.
    EXPECT_TRUE(log.contains(fmt::format(
        "The result {} was not deleted: the database no longer held it; another program removed it.", *gone)));
    // A row of -1 means that the list does not hold the id.
    EXPECT_EQ(pelquin_results().list_model().row_of(gone->id()), -1) << "the list shows what is stored";
    EXPECT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_TRUE(pelquin_results().stored(kept->id()));
}

// A result of a class no reader model keeps has no deletion branch: the warning names its type
// number, nothing is removed, and the user is told.
TEST_F(ResultControllerTest, AResultOfNoKindIsAnUnsupportedTypeForDeletion)
{
    auto const stored = evaluated_result("Stored");
    auto const foreign = std::make_shared<kivo::test::assay::TestCuvetteAssay>(
        std::make_shared<PelquinProtocol>(regression_protocol()));
    // The warnings in the tests above name type 0 for a Pelquin result and type 1 for a Zorvane
    // one. With 2 the deletion finds no branch to take.
    foreign->common_data().type = 2;
    make_current(foreign);
    LogCapture log;
    QSignalSpy const not_deleted(controller.get(), &ResultController::assay_not_deleted);

    controller->delete_current_assay();

    EXPECT_EQ(controller->current_assay(), nullptr);
    // Goes through the lines one by one because the level has to be checked together with the
    // whole text.
    EXPECT_TRUE(std::ranges::any_of(log.lines(), [](LogCapture::Line const& line) {
        return line.level == spdlog::level::warn && line.text == "Unsupported assay type for deletion: 2";
    }));
    EXPECT_EQ(not_deleted.count(), 1);
    EXPECT_EQ(controller->assays()->rowCount(), 1);
    EXPECT_TRUE(pelquin_results().stored(stored->id()));
}

TEST_F(ResultControllerTest, AnImportedResultIsANewCurrentResult)
{
    auto const assay = evaluated_result("Exported");
    // The export takes no result as an argument but writes the current one, so the result has to
    // be current first.
    make_current(assay);
    ASSERT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("run.kvr")), ResultController::OSRX),
              ResultController::Succeeded);
    QSignalSpy imported(controller.get(), &ResultController::assay_imported);

    controller->import_assay(QUrl::fromLocalFile(file("run.kvr")));
    // The import reports from the event loop. wait() sees only signals sent after it was called,
    // so it comes right after the import and gives up after ten seconds.
    ASSERT_TRUE(imported.wait(10000));
    EXPECT_EQ(imported.count(), 1);
    auto const* current = controller->current_assay();
    ASSERT_NE(current, nullptr);
    // The imported copy gets an id of its own. With the old one it would collide with the exported
    // result, which is still stored.
    EXPECT_NE(current->id(), assay->id());
    EXPECT_EQ(current->name(), "Exported");
    EXPECT_TRUE(pelquin_results().stored(current->id()));
    EXPECT_TRUE(pelquin_results().stored(assay->id()));
    // The import signal comes when the result is current; its models may still be waiting for
    // their rebinding.
    settle();
    EXPECT_EQ(controller->samples_result_model()->rowCount(), 1);
}

TEST_F(ResultControllerTest, AFileThatIsNoResultImportsNothingAndSaysWhy)
{
    kivo::test::EnglishTexts english;
    QFile broken(file("broken.kvr"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no archive");
    broken.close();
    QSignalSpy imported(controller.get(), &ResultController::assay_imported);
    QSignalSpy failed(controller.get(), &ResultController::assay_import_failed);
    // Imports one file and checks that the signal and last_file_error() give the same reason.
    auto const not_imported = [&](QString const& name, QString const& reason) {
        auto const url = QUrl::fromLocalFile(file(name));
        controller->import_assay(url);
        // Takes the failure whether it was signalled inside import_assay() or comes later, because
        // wait() alone would miss the first case.
        ASSERT_TRUE(failed.count() > 0 || failed.wait(10000));
        // Taking the signal out empties the spy; otherwise the next call would find this failure
        // and not wait for its own.
        auto const signal = failed.takeFirst();
        EXPECT_EQ(signal.at(0).toUrl(), url);
        EXPECT_EQ(signal.at(1).toString(), reason);
        EXPECT_EQ(controller->last_file_error(), reason);
    };
    not_imported(QStringLiteral("broken.kvr"), QStringLiteral("This is not a Kivo file, or the file is damaged."));
    not_imported(QStringLiteral("missing.kvr"), QStringLiteral("The file '%1' does not exist.").arg(file("missing.kvr")));
    EXPECT_EQ(imported.count(), 0);
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_EQ(controller->assays()->rowCount(), 0);
}

TEST_F(ResultControllerTest, TheCommandLinesResultFileOpensAsTheCurrentResult)
{
    make_current(evaluated_result("From the command line"));
    ASSERT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("started.kvr")), ResultController::OSRX),
              ResultController::Succeeded);
    // Clears the current result, so that the one found at the end can only have come from the
    // command line.
    controller->set_current_assay(std::shared_ptr<BaseAssay>());

    // load_from_argument() takes its receivers by their members and not by a base class, so a
    // local type with the one function it calls will do. Being called at all is the failure here.
    struct NoProtocols {
        void import_protocol(QUrl const&, std::function<void(std::optional<QString> const&)> const&)
        {
            ADD_FAILURE() << "a result file is no protocol";
        }
    } protocols;
    struct Notices {
        void add_notification(AppNotification const&) { ADD_FAILURE() << "the result file opens"; }
    } notices;
    QSignalSpy imported(controller.get(), &ResultController::assay_imported);
    // The first argument is the program's name, as in argv; the file is the second.
    load_from_argument(utility::CLIParser({QStringLiteral("kivo"), file("started.kvr")}), protocols, *controller, notices);
    ASSERT_TRUE(imported.wait(10000));
    ASSERT_NE(controller->current_assay(), nullptr);
    EXPECT_EQ(controller->current_assay()->name(), "From the command line");
    // The result exported above and its imported copy.
    EXPECT_EQ(controller->assays()->rowCount(), 2);
}

TEST_F(ResultControllerTest, TheResultListFollowsTheStoredResultsAndItsSearch)
{
    evaluated_result("Protein A");
    evaluated_result("Glucose");
    auto* const list = controller->assays();
    EXPECT_EQ(list->rowCount(), 2);
    // The search ignores case and matches a part of the name: "prot" finds "Protein A" and leaves
    // out "Glucose".
    list->set_filter(QStringLiteral("prot"));
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->index(0, 0).data(260).toString(), QStringLiteral("Protein A"));
    EXPECT_FALSE(controller->loading());
    EXPECT_EQ(controller->assay_file_extension(), QStringLiteral("kvr"));
}

TEST_F(ResultControllerTest, TheQmlSingletonIsTheRegisteredController)
{
    // create() hands out a controller and never makes one, so it gives null before the
    // registration. This check needs a process in which no earlier controller is still registered.
    EXPECT_EQ(ResultController::create(nullptr, nullptr), nullptr);
    controller->register_qml_instance();
    EXPECT_EQ(ResultController::create(nullptr, nullptr), controller.get());
}

} // namespace
} // namespace kivo::test::results
