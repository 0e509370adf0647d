// The user's evaluation overrides and the fitting they put in force.

#include "assay_fixture.h"
#include "log_capture.h"

#include "foundation/math/parameter_template.h"

#include <boost/uuid/random_generator.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::BaseAssay;
using data::well_data::LabelType;
using osr::foundation::math::FittingAlgorithm;
namespace module = osr::foundation::data::module;

// The order of the signals every override writer ends with.
struct SignalOrder {
    // The lambdas hold this object's address with no Qt context object, so the connections last as
    // long as the assay. The assay must emit none of the four signals once this object is gone,
    // and a copy would not be the one that records.
    explicit SignalOrder(BaseAssay& assay)
    {
        QObject::connect(&assay, &BaseAssay::last_modified_changed, [this] { names.push_back("touched"); });
        QObject::connect(&assay, &BaseAssay::storable_data_changed, [this] { names.push_back("stored"); });
        QObject::connect(&assay, &BaseAssay::evaluation_overrides_changed, [this] { names.push_back("overrides"); });
        QObject::connect(&assay, &BaseAssay::evaluable_data_changed, [this] { names.push_back("evaluable"); });
    }
    std::vector<std::string> names;
};

// Tests compare the whole list at once, so a missing, repeated or swapped signal fails alike.
std::vector<std::string> const notified{"touched", "stored", "overrides", "evaluable"};

TEST(OverridesTest, ExcludingAWellTwiceSignalsOnce)
{
    auto const assay = cuvette_assay();
    SignalOrder order(*assay);
    assay->set_well_excluded(5, true);
    // Well 5 is already listed, so this call must neither signal nor add a second 5; the recorded
    // names still number four.
    assay->set_well_excluded(5, true);
    EXPECT_EQ(order.names, notified);
    EXPECT_EQ(assay->evaluation_overrides()->excluded_well_indices, (std::vector<std::uint64_t>{5}));
    EXPECT_TRUE(assay->is_well_excluded(5));
    assay->set_well_excluded(5, false);
    EXPECT_FALSE(assay->is_well_excluded(5));
}

// A stored list may name a well twice, or wells beyond the plate, as a damaged file does.
TEST(OverridesTest, TheExcludedWellsOfAPlateAreThoseTheStoredListNamesWithinIt)
{
    struct Case {
        char const* what;
        // No list at all is a different stored state from an empty one, yet both exclude nothing.
        std::optional<std::vector<std::uint64_t>> stored;
        std::vector<bool> excluded;
    };
    // The largest index the stored type can hold, which would wrap round if one were added to it.
    auto const beyond = std::numeric_limits<std::uint64_t>::max();
    for (auto const& c : {Case{"no list", std::nullopt, {false, false, false, false}},
                          Case{"two wells", std::vector<std::uint64_t>{3, 1}, {false, true, false, true}},
                          Case{"a well twice", std::vector<std::uint64_t>{2, 2}, {false, false, true, false}},
                          Case{"wells beyond the plate", std::vector<std::uint64_t>{4, beyond, 0}, {true, false, false, false}}}) {
        SCOPED_TRACE(c.what);
        auto const assay = cuvette_assay();
        // The list goes straight into the record, since set_well_excluded would not store a well
        // twice.
        assay->ensure_evaluation_overrides().excluded_well_indices = c.stored;
        // The argument is the number of wells, so the valid indices run from 0 to 3. From {4,
        // beyond, 0} just well 0 is marked: 4 is already one past the end.
        EXPECT_EQ(assay->excluded_wells(4), c.excluded);
        // The query for a single well must agree with the list made for the whole plate.
        for (std::size_t well = 0; well < 4; ++well)
            EXPECT_EQ(assay->is_well_excluded(well), c.excluded[well]);
    }
}

TEST(OverridesTest, IncludingAWellNeverExcludedMakesAnEmptyListSilently)
{
    auto const assay = cuvette_assay();
    SignalOrder order(*assay);
    // Taking out a well that was not listed changes nothing an evaluation sees, hence no signals,
    // but it still creates the overrides with a list that is present and empty.
    assay->set_well_excluded(7, false);
    EXPECT_TRUE(order.names.empty());
    ASSERT_TRUE(assay->evaluation_overrides());
    EXPECT_EQ(assay->evaluation_overrides()->excluded_well_indices, std::vector<std::uint64_t>{});
}

TEST(OverridesTest, SettingTheSameAlgorithmAgainResetsItsParameters)
{
    auto const assay = cuvette_assay();
    // The first choice fills in the fitting parameters, which the next line dereferences.
    assay->set_effective_fitting_algorithm(FittingAlgorithm::FourPL);
    // An edit made past the setter leaves a trace that the second choice of the same algorithm has
    // to wipe out.
    assay->ensure_evaluation_overrides().fitting_parameters->front().lower_bound = 3.0;
    // Recording starts after the setup, so the names come from the second choice alone.
    SignalOrder order(*assay);
    assay->set_effective_fitting_algorithm(FittingAlgorithm::FourPL);
    EXPECT_EQ(order.names, notified);
    EXPECT_EQ(assay->evaluation_overrides()->fitting_parameters,
              module::v2::from_math_parameters(osr::foundation::math::parameter_template(FittingAlgorithm::FourPL)));
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::FourPL);
}

TEST(OverridesTest, OnlyPolynomialCurvesHaveAForcedIntercept)
{
    auto const assay = cuvette_assay();
    // The wish is set before the algorithm changes. FourPL hides it without erasing it, so it is
    // in force again once Linear is chosen.
    assay->set_effective_force_zero_intercept(true);
    assay->set_effective_fitting_algorithm(FittingAlgorithm::FourPL);
    EXPECT_FALSE(assay->effective_force_zero_intercept());
    assay->set_effective_fitting_algorithm(FittingAlgorithm::Linear);
    EXPECT_TRUE(assay->effective_force_zero_intercept());
    auto const parameters = assay->effective_fitting_parameters();
    ASSERT_GT(parameters.size(), 1U);
    // With both bounds at zero the fit has no other value to give this parameter.
    EXPECT_EQ(parameters[1].lower_bound, 0.0);
    EXPECT_EQ(parameters[1].upper_bound, 0.0);
}

TEST(OverridesTest, APredefinedCurveNeedsARegression)
{
    auto const protocol = std::make_shared<data::protocol::pelquin::PelquinProtocol>();
    // The assay works on the very protocol object passed in, so the later changes to it show in
    // the assay's answers.
    TestCuvetteAssay assay(protocol);
    protocol->set_analysis(data::protocol::Analysis::Direct);
    protocol->set_with_standard(false);
    EXPECT_FALSE(assay.uses_predefined_curve());
    protocol->set_analysis(data::protocol::Analysis::Regression);
    // Set again after the analysis changed, so the check does not depend on what set_analysis does
    // to this flag.
    protocol->set_with_standard(false);
    EXPECT_TRUE(assay.uses_predefined_curve());
    protocol->set_with_standard(true);
    EXPECT_FALSE(assay.uses_predefined_curve());
}

class RowNamesTest : public testing::Test {
protected:
    RowNamesTest()
    {
        // Both S1 readings belong to row 0 and S2 is row 1 of the same component, so standards row
        // 1 is measurement 2. The sample has no component id, which the matching tests rely on.
        assay->labelled = {labelled(standard("S1", component, 0)), labelled(standard("S1", component, 0)),
                           labelled(standard("S2", component, 1)), labelled(sample("P1", std::nullopt, 0))};
    }

    boost::uuids::uuid component = boost::uuids::random_generator()();
    std::shared_ptr<TestCuvetteAssay> assay = cuvette_assay();
};

TEST_F(RowNamesTest, RenamingARowTwiceKeepsOneNameAndClearingDropsTheList)
{
    assay->set_result_row_name(LabelType::Standards, 1, "first");
    assay->set_result_row_name(LabelType::Standards, 1, "second");
    // The second name replaces the first instead of being appended.
    ASSERT_EQ(assay->evaluation_overrides()->name_overrides->size(), 1U);
    EXPECT_EQ(assay->evaluation_overrides()->name_overrides->front().name, "second");
    EXPECT_TRUE(assay->has_result_name_override(LabelType::Standards, 1));
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Standards, 0));
    EXPECT_EQ(std::get<data::well_data::KnownLabel>(assay->measurements()[2].label).name, "second");

    SignalOrder order(*assay);
    assay->clear_result_row_name(LabelType::Standards, 1);
    EXPECT_EQ(order.names, notified);
    // Removing the last name drops the list itself, whereas including an excluded well leaves an
    // empty list behind.
    EXPECT_FALSE(assay->evaluation_overrides()->name_overrides);
}

TEST_F(RowNamesTest, ARowBeyondTheResultDoesNothing)
{
    SignalOrder order(*assay);
    // The standards have rows 0 and 1, so 2 is the first row past the end. Neither call may even
    // create the overrides.
    assay->set_result_row_name(LabelType::Standards, 2, "none");
    assay->clear_result_row_name(LabelType::Standards, 2);
    EXPECT_TRUE(order.names.empty());
    EXPECT_FALSE(assay->evaluation_overrides());
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Samples, 1));
}

TEST_F(RowNamesTest, AnIndexOnlyNameMatchesRowsWithAndWithoutId)
{
    // With no id stored, the row index alone decides, so row 0 of the standards and row 0 of the
    // samples both take the name.
    assay->ensure_evaluation_overrides().name_overrides = {{std::nullopt, 0, "zero"}};
    EXPECT_TRUE(assay->has_result_name_override(LabelType::Standards, 0));
    EXPECT_TRUE(assay->has_result_name_override(LabelType::Samples, 0));
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Standards, 1));
}

TEST_F(RowNamesTest, ANameWithoutComponentMatchesNothingAndIsReportedOnce)
{
    LogCapture log;
    assay->ensure_evaluation_overrides().name_overrides = {{std::nullopt, std::nullopt, "nobody"}};
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Standards, 0));
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Samples, 0));
    // Two lookups met the same unusable entry, but the log must hold one report of it.
    auto const reported = std::ranges::count_if(log.texts(), [](auto const& text) {
        return text.find("result-row name without component id or index") != std::string::npos;
    });
    EXPECT_EQ(reported, 1);
}

TEST_F(RowNamesTest, AnIdThatDiffersDoesNotMatch)
{
    // Ids are compared where both sides have one: the standard has another id and fails despite
    // its equal row, while the sample has none and matches by row 0.
    assay->ensure_evaluation_overrides().name_overrides = {{boost::uuids::random_generator()(), 0, "other"}};
    EXPECT_FALSE(assay->has_result_name_override(LabelType::Standards, 0));
    EXPECT_TRUE(assay->has_result_name_override(LabelType::Samples, 0));
}

} // namespace
} // namespace kivo::test::assay
