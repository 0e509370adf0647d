// The result controller's fitting editor: the working copy of a result's fitting, what closing
// the popup writes into the result, and the results whose fit may be copied.

#include "result_fixture.h"

#include "data/assay/view/result_model.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/fitting/fitting_parameter_model.h"
#include "data/fitting/fitting_parameters_accessor.h"

#include "foundation/data/module/v2/fitting_parameter.h"

#include <QSignalSpy>

#include <variant>

namespace kivo::test::results {
namespace {

using data::protocol::FittingMode;
using data::protocol::WeightMode;
using osr::foundation::math::FittingAlgorithm;
using StoredParameter = osr::foundation::data::module::v2::FittingParameter;
using Parameters = std::vector<StoredParameter>;

// An empty value leaves the parameter's own value unset, which differs from a stored zero: the
// tests below tell a derived value that was dropped from one that was kept by exactly this.
StoredParameter parameter(std::string name, StoredParameter::Type type, std::optional<double> value)
{
    StoredParameter made{.name = std::move(name), .type = type};
    if (value)
        made.value = StoredParameter::DoubleValue{*value};
    return made;
}

// Reads a stored parameter back through its math form. A parameter without a value and one whose
// value is no double both give nullopt, so a comparison such as number(written[0]) == 0.2 fails
// cleanly instead of dereferencing nothing.
std::optional<double> number(StoredParameter const& stored)
{
    auto const math = stored.to_math();
    // The pointer refers into the local math, so the number is copied into the returned optional
    // before math goes out of scope.
    auto const* value = math.value ? std::get_if<double>(&*math.value) : nullptr;
    return value == nullptr ? std::nullopt : std::optional<double>(*value);
}

// A straight line y = 0.1 x + 0.05 with a derived value beside it.
Parameters predefined_line()
{
    // The order matters, because the tests address the written list by index: 0 is a, 1 is b, 2 is
    // the derived r. The 0.99 is a fixed marker and is not computed from a and b.
    return {parameter("a", StoredParameter::Type::Base, 0.1), parameter("b", StoredParameter::Type::Base, 0.05),
            parameter("r", StoredParameter::Type::Derived, 0.99)};
}

class ResultFittingEditorTest : public ResultControllerFixture {
protected:
    // A result whose curve the protocol gives (no standards measured).
    std::shared_ptr<PelquinAssay> predefined_result(std::string const& name)
    {
        auto const assay = stored_result(name, regression_protocol(false));
        // The curve goes into the result's protocol and not into its evaluation overrides. The
        // overrides therefore stay empty until the popup writes some, which the tests check.
        assay->protocol_base()->fitting_parameters()->set_module_parameters(predefined_line());
        return assay;
    }

    // Closes the popup and lets the re-evaluation it asks for run.
    void apply()
    {
        controller->apply_fitting_popup();
        // The evaluation is not yet running when apply_fitting_popup() returns. Without settling
        // first, evaluation_done() would see an idle result and return at once, before the new
        // evaluation had started.
        settle();
        if (auto const* assay = controller->current_assay()) {
            EXPECT_TRUE(evaluation_done(*assay));
        }
    }

    // Types a value into the overlay table's row of the parameter.
    void type_value(std::string const& name, double value)
    {
        // Finds the row by its name in column 0 and writes through column 1 of the same row, as an
        // edit in the table does. The assertion ends only this helper, not the calling test.
        auto* const table = controller->overlay_fitting_parameter_model_ptr();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->index(row, 0).data(data::fitting::FittingParameterModel::NameRole).toString().toStdString() == name) {
                ASSERT_TRUE(table->setData(table->index(row, 1), value, data::fitting::FittingParameterModel::ValueRole));
                return;
            }
        }
        // Reached only when no row matched, so a misspelled or missing parameter fails the test
        // instead of leaving the value untyped.
        ADD_FAILURE() << "no overlay row " << name;
    }

    // Initialised after the base fixture's members, so the coordinator already exists. It counts
    // from construction on: tests that start with evaluated_result() must clear it before they
    // count what the popup causes.
    QSignalSpy finished{coordinator.get(), &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished};
};

TEST_F(ResultFittingEditorTest, OpeningAndClosingWithoutAChangeWritesNothing)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    finished.clear();
    controller->prepare_fitting_popup();
    apply();
    EXPECT_FALSE(assay->evaluation_overrides().has_value());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(ResultFittingEditorTest, ACancelledChoiceWritesNothingAndIsGoneAtTheNextApply)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    finished.clear();
    QSignalSpy overlay(controller.get(), &ResultController::overlay_fitting_changed);
    controller->prepare_fitting_popup();
    controller->set_fitting_mode(FittingMode::QuadraticRegression);
    controller->set_overlay_fitting_weight_mode(WeightMode::InverseY);
    controller->cancel_fitting_popup();
    // Four calls since the spy was made, four signals: opening, method, weight and cancelling. The
    // cancel has to signal too, since it puts the shown method and weight back.
    EXPECT_EQ(overlay.count(), 4);
    EXPECT_EQ(controller->overlay_fitting_formula_source(), QStringLiteral("poly1"));
    EXPECT_EQ(controller->overlay_fitting_weight_mode(), WeightMode::Unit);

    // Applied without preparing the popup again, so a choice that had survived the cancel would be
    // written here.
    apply();
    EXPECT_FALSE(assay->evaluation_overrides().has_value());
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::Linear);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(ResultFittingEditorTest, AnotherMethodIsAppliedReEvaluatedAndStored)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    finished.clear();
    QSignalSpy overlay(controller.get(), &ResultController::overlay_fitting_changed);
    controller->prepare_fitting_popup();
    controller->set_fitting_mode(FittingMode::QuadraticRegression);
    EXPECT_EQ(controller->overlay_fitting_formula_source(), QStringLiteral("poly2"));
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::Linear) << "nothing reaches the result before closing";
    controller->set_overlay_fitting_weight_mode(WeightMode::InverseY);
    controller->set_overlay_force_zero_intercept(true);
    EXPECT_EQ(controller->overlay_fitting_weight_mode(), WeightMode::InverseY);
    EXPECT_TRUE(controller->overlay_force_zero_intercept());
    // Opening the popup and the three setters account for the four signals.
    EXPECT_EQ(overlay.count(), 4);

    controller->apply_fitting_popup();
    EXPECT_FALSE(assay->evaluation_running()) << "the evaluation is asked for after the overrides are stored";
    settle();
    ASSERT_TRUE(evaluation_done(*assay));
    // Method, weight and zero intercept were changed one by one, yet closing the popup leads to a
    // single evaluation.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::Quadratic);
    EXPECT_EQ(assay->q_effective_fitting_weight_mode(), WeightMode::InverseY);
    EXPECT_TRUE(assay->effective_force_zero_intercept());
    EXPECT_EQ(controller->overlay_fitting_formula_source(), QStringLiteral("poly2"));

    // Read from the database by a second set of managers, so the checks below cannot be met by the
    // object still in memory.
    auto const stored = reloaded<PelquinAssayManager>(assay->id());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->effective_fitting_algorithm(), FittingAlgorithm::Quadratic);
    EXPECT_EQ(stored->q_effective_fitting_weight_mode(), WeightMode::InverseY);
    // Compares the sample values as well as the settings: the reloaded result, for which no
    // evaluation is requested here, must export the same text as the one on screen. Both exports
    // need the same separators for that.
    data::assay::view::ResultModel const stored_samples(stored, data::well_data::LabelType::Samples);
    auto const dot = QStringLiteral(".");
    auto const comma = QStringLiteral(",");
    EXPECT_EQ(stored_samples.to_csv(dot, comma), controller->samples_result_model()->to_csv(dot, comma));
}

TEST_F(ResultFittingEditorTest, ACurveWithoutInterceptTakesTheMethodButNotTheZeroIntercept)
{
    auto const assay = evaluated_result("Run");
    make_current(assay);
    controller->prepare_fitting_popup();
    controller->set_fitting_mode(FittingMode::FourPLRegression);
    controller->set_overlay_force_zero_intercept(true);
    apply();
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::FourPL);
    ASSERT_TRUE(assay->evaluation_overrides().has_value());
    // The override is absent, not stored as false, although the setter was called with true before
    // closing.
    EXPECT_FALSE(assay->evaluation_overrides()->force_zero_intercept.has_value());
}

TEST_F(ResultFittingEditorTest, TypedParametersLoseTheirDerivedValues)
{
    auto const assay = predefined_result("Typed");
    make_current(assay);
    ASSERT_TRUE(controller->uses_predefined_curve());
    controller->prepare_fitting_popup();
    auto* const table = controller->overlay_fitting_parameter_model_ptr();
    EXPECT_EQ(table->rowCount(), 2) << "the base parameters are offered, the derived one is not";
    type_value("a", 0.2);
    apply();

    // Both levels are optional and are dereferenced next, so the test has to stop here if either
    // is missing.
    ASSERT_TRUE(assay->evaluation_overrides() && assay->evaluation_overrides()->fitting_parameters);
    auto const& written = *assay->evaluation_overrides()->fitting_parameters;
    ASSERT_EQ(written.size(), 3U);
    EXPECT_EQ(number(written[0]), 0.2);
    EXPECT_EQ(number(written[1]), 0.05);
    // The derived parameter keeps its place in the list but loses its number: 0.99 belonged to a =
    // 0.1 and no longer holds once a is 0.2.
    EXPECT_FALSE(written[2].value.has_value());
    // No clearing was needed before this count, because predefined_result() stores the result
    // without evaluating it.
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ResultFittingEditorTest, ParametersCopiedFromAnotherResultKeepTheirDerivedValues)
{
    auto const source = predefined_result("Source");
    Parameters copied = predefined_line();
    // A slope of 0.4 differs from the target's own 0.1, so the value read back shows which result
    // it came from.
    copied[0] = parameter("a", StoredParameter::Type::Base, 0.4);
    source->fitting_parameters()->set_module_parameters(copied);
    auto const assay = predefined_result("Target");
    make_current(assay);
    controller->prepare_fitting_popup();
    controller->load_fitting_parameters_from_assay(source.get());
    apply();
    ASSERT_TRUE(assay->evaluation_overrides() && assay->evaluation_overrides()->fitting_parameters);
    auto const& written = *assay->evaluation_overrides()->fitting_parameters;
    ASSERT_EQ(written.size(), 3U);
    EXPECT_EQ(number(written[0]), 0.4);
    // Unlike after typing, the derived value stays: the copied set is taken over as a whole, so
    // its numbers still belong together.
    EXPECT_EQ(number(written[2]), 0.99);
}

TEST_F(ResultFittingEditorTest, APredefinedMethodWithoutANumberAppliesNothing)
{
    auto const assay = predefined_result("Empty curve");
    make_current(assay);
    controller->prepare_fitting_popup();
    controller->set_fitting_mode(FittingMode::QuadraticRegression);
    // The quadratic has three base parameters where the line had two. None of them is filled in
    // before the popup is closed.
    EXPECT_EQ(controller->overlay_fitting_parameter_model_ptr()->rowCount(), 3);
    apply();
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::Linear);
    EXPECT_FALSE(assay->evaluation_overrides().has_value());
    EXPECT_EQ(finished.count(), 0);
    // The overlay falls back to the result's own method, so the rejected quadratic does not linger
    // in the editor.
    EXPECT_EQ(controller->overlay_fitting_formula_source(), QStringLiteral("poly1"));
}

TEST_F(ResultFittingEditorTest, APredefinedCurveHasNoWeightsOrInterceptToChoose)
{
    make_current(predefined_result("Predefined"));
    QSignalSpy overlay(controller.get(), &ResultController::overlay_fitting_changed);
    controller->prepare_fitting_popup();
    // Drops what opening the popup signalled, so that the zero below speaks for the two setters
    // alone.
    overlay.clear();
    controller->set_overlay_fitting_weight_mode(WeightMode::InverseYSquared);
    controller->set_overlay_force_zero_intercept(true);
    EXPECT_EQ(overlay.count(), 0);
    EXPECT_EQ(controller->overlay_fitting_weight_mode(), WeightMode::Unit);
    EXPECT_FALSE(controller->overlay_force_zero_intercept());
}

// The popup alone offers them: opening a result tests no other result of a long list.
TEST_F(ResultFittingEditorTest, SimilarResultsFollowTheMethodShownAndNeverHoldTheCurrentOne)
{
    auto const current = evaluated_result("Current");
    auto const linear = evaluated_result("Linear too");
    auto quadratic_protocol = regression_protocol();
    quadratic_protocol.set_fitting_algorithm(FittingAlgorithm::Quadratic);
    auto const quadratic = evaluated_result("Quadratic", quadratic_protocol);
    make_current(current);
    auto* const similar = controller->assays_similar_to_current();
    // Reads the model anew at each call, so the same lambda shows the list before opening, after a
    // change of method and after cancelling.
    auto const names = [similar] {
        QStringList listed;
        for (int row = 0; row < similar->rowCount(); ++row)
            listed.append(similar->index(row, 0).data(260).toString());
        return listed;
    };
    EXPECT_EQ(names(), QStringList{});
    controller->prepare_fitting_popup();
    EXPECT_EQ(names(), QStringList{QStringLiteral("Linear too")});
    controller->set_fitting_mode(FittingMode::QuadraticRegression);
    // The list follows the method in the working copy: the current result is itself still linear,
    // since nothing has been applied.
    EXPECT_EQ(names(), QStringList{QStringLiteral("Quadratic")});
    controller->cancel_fitting_popup();
    EXPECT_EQ(names(), QStringList{});
}

TEST_F(ResultFittingEditorTest, ALockedEvaluationMethodIgnoresTheEditor)
{
    auto protocol = regression_protocol();
    // Set before the result is created, because the result is built from this protocol.
    protocol.set_read_only_restriction(data::protocol::RestrictionKey::EvaluationMethod, true);
    auto const assay = evaluated_result("Locked", protocol);
    make_current(assay);
    finished.clear();
    QSignalSpy overlay(controller.get(), &ResultController::overlay_fitting_changed);
    controller->prepare_fitting_popup();
    controller->set_fitting_mode(FittingMode::FourPLRegression);
    controller->set_overlay_fitting_weight_mode(WeightMode::InverseY);
    controller->load_fitting_parameters_from_assay(assay.get());
    // Even opening the popup signals nothing here, unlike for an unlocked result, and neither do
    // the two setters or the loading of parameters.
    EXPECT_EQ(overlay.count(), 0);
    EXPECT_EQ(controller->overlay_fitting_formula_source(), QStringLiteral("poly1"));
    apply();
    EXPECT_FALSE(assay->evaluation_overrides().has_value());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(ResultFittingEditorTest, ASwitchOfTheResultDropsTheWorkingCopy)
{
    auto const assay = predefined_result("First");
    make_current(assay);
    controller->prepare_fitting_popup();
    controller->set_fitting_mode(FittingMode::CubicRegression);
    // A cubic has four base parameters, which shows that the working copy had moved away from the
    // line's two.
    EXPECT_EQ(controller->overlay_fitting_parameter_model_ptr()->rowCount(), 4);
    make_current(evaluated_result("Second"));
    // The second result has measured standards and so offers no parameters to type. The poly1
    // below is its own linear method, not a remainder of the cubic.
    EXPECT_EQ(controller->overlay_fitting_parameter_model_ptr()->rowCount(), 0);
    EXPECT_EQ(controller->overlay_fitting_formula_source(), QStringLiteral("poly1"));
}

} // namespace
} // namespace kivo::test::results
