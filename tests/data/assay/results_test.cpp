// Evaluation outputs: result, validation and fitting tables, and their copy from an evaluated clone.

#include "assay_fixture.h"

#include "data/fitting/fitting_parameters_accessor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace kivo::test::assay {
namespace {

using data::assay::BaseAssay;
using data::well_data::LabelType;
using osr::foundation::math::Point2D;

// An assay without a table list and one with an empty list both give an empty result. A test that
// has to tell them apart looks at the list itself.
std::vector<std::string> urns_of(BaseAssay const& assay)
{
    std::vector<std::string> urns;
    if (auto const& tables = assay.common_data().tables)
        for (auto const& table : *tables)
            urns.push_back(table.urn);
    return urns;
}

TEST(ResultsTest, FirstResultCreatesItsTableAndLaterOnesKeepItsId)
{
    auto const assay = cuvette_assay();
    QSignalSpy changed(assay.get(), &BaseAssay::result_changed);
    assay->set_result(LabelType::Standards, {"name", "value"}, {{std::string("S1"), osr::foundation::data::v2::DoubleValue{1.5, {}}}});
    // Fatal on failure, because the next line takes the first table and must not run without one.
    ASSERT_EQ(urns_of(*assay), std::vector<std::string>{"osr.tst.data.assay.assay.standards_result"});
    auto const id = assay->common_data().tables->front().id;
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<LabelType>(), LabelType::Standards);

    // The second result has one column instead of two and another row. Header and rows are
    // replaced, not appended to, while the table keeps its id, so a reference to the table by id
    // stays good.
    assay->set_result(LabelType::Standards, {"name"}, {{std::string("S2")}});
    EXPECT_EQ(assay->common_data().tables->front().id, id);
    EXPECT_EQ(assay->result_header(LabelType::Standards), std::vector<std::string>{"name"});
    ASSERT_EQ(assay->result(LabelType::Standards).size(), 1U);
    // Reading a category that was never written gives an empty result.
    EXPECT_TRUE(assay->result(LabelType::Samples).empty());
}

TEST(ResultsTest, ACategoryOutsideTheEnumerationWritesNothing)
{
    auto const assay = cuvette_assay();
    QSignalSpy changed(assay.get(), &BaseAssay::result_changed);
    // The values 7 and -1 lie on either side of the enumeration, so a check of the upper end alone
    // would not be enough. Neither call may create a table or send the result signal.
    assay->set_result(static_cast<LabelType>(7), {"name"}, {});
    assay->set_fitting_result(static_cast<LabelType>(-1), {{1, 2}});
    EXPECT_TRUE(urns_of(*assay).empty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(assay->result(static_cast<LabelType>(7)).empty());
}

TEST(ResultsTest, BlankAndB0CurvesAreKeptApart)
{
    auto const assay = cuvette_assay();
    assay->set_fitting_result(LabelType::Blanks, {{0, 1}, {1, 2}});
    // Written second, so a table shared by both categories would show up as blanks overwritten by
    // the B0 point.
    assay->set_fitting_result(LabelType::B0, {{5, 5}});
    EXPECT_EQ(assay->fitting_result(LabelType::Blanks), (std::vector<Point2D>{{0, 1}, {1, 2}}));
    EXPECT_EQ(assay->fitting_result(LabelType::B0), (std::vector<Point2D>{{5, 5}}));
}

TEST(ResultsTest, AnOlderSharedCurveTableReadsAsTheBlanksCurve)
{
    auto const assay = cuvette_assay();
    osr::foundation::data::module::v4::Table shared;
    // In an older record one table with this urn served both categories. It is read as the blanks
    // curve, and B0 stays empty instead of showing the same points twice.
    shared.urn = "osr.tst.data.assay.assay.blanks_fitting_result";
    shared.column_names = {"x", "y"};
    data::table::set_table_data(shared, std::vector<Point2D>{{1, 3}});
    assay->common_data().tables.emplace({shared});
    EXPECT_EQ(assay->fitting_result(LabelType::Blanks), (std::vector<Point2D>{{1, 3}}));
    EXPECT_TRUE(assay->fitting_result(LabelType::B0).empty());
}

TEST(ResultsTest, OutputsOfAPartialEvaluationReplaceTheEarlierOnes)
{
    auto const assay = cuvette_assay();
    assay->set_result(LabelType::Standards, {"name"}, {{std::string("old standard")}});
    assay->set_fitting_result(LabelType::Standards, {{1, 1}});
    assay->set_result(LabelType::Samples, {"name"}, {{std::string("old sample")}});

    auto const clone = std::static_pointer_cast<TestCuvetteAssay>(assay->clone_for_evaluation());
    // Leaves the clone without tables, so what it holds afterwards comes from this evaluation
    // alone. It writes samples and a validation but no standards, which makes the evaluation a
    // partial one.
    clone->common_data().tables.reset();
    clone->set_result(LabelType::Samples, {"name"}, {{std::string("new sample")}});
    clone->set_validation_result({"status"}, {{"pass"}});

    // The spies are set up after the first results are written, so they count just the signals of
    // the call below.
    QSignalSpy results(assay.get(), &BaseAssay::result_changed);
    QSignalSpy validation(assay.get(), &BaseAssay::validation_result_changed);
    QSignalSpy fitting(assay.get(), &BaseAssay::fitting_result_changed);
    assay->apply_evaluation_outputs(*clone);

    EXPECT_EQ(assay->result(LabelType::Samples).front().front(), data::table::LabelResultCell(std::string("new sample")));
    // The standards table of the earlier evaluation is emptied, not left behind.
    EXPECT_TRUE(assay->result(LabelType::Standards).empty());
    EXPECT_TRUE(assay->fitting_result(LabelType::Standards).empty());
    std::vector<LabelType> changed;
    for (auto const& signal : results)
        changed.push_back(signal.at(0).value<LabelType>());
    // Standards are signalled although the clone has none, because emptying them is a change for
    // whoever shows them. The list also fixes the order, standards before samples.
    EXPECT_EQ(changed, (std::vector<LabelType>{LabelType::Standards, LabelType::Samples}));
    EXPECT_EQ(validation.count(), 1);
    ASSERT_EQ(fitting.count(), 1);
    EXPECT_EQ(fitting.at(0).at(0).value<LabelType>(), LabelType::Standards);
}

TEST(ResultsTest, OutputsOfTheSameEvaluationAgainSignalOnlyWhatTheCloneHas)
{
    auto const assay = cuvette_assay();
    // The assay has no outputs of its own here, so there is nothing to empty and the signals can
    // come only from what the clone brings.
    auto const clone = std::static_pointer_cast<TestCuvetteAssay>(assay->clone_for_evaluation());
    clone->set_result(LabelType::Samples, {"name"}, {{std::string("x")}});
    clone->set_fitting_result(LabelType::B0, {{2, 2}});
    osr::foundation::math::FittingParameter slope;
    slope.name = "slope";
    clone->fitting_parameters()->set_parameters({slope});

    QSignalSpy results(assay.get(), &BaseAssay::result_changed);
    QSignalSpy fitting(assay.get(), &BaseAssay::fitting_result_changed);
    QSignalSpy stored(assay.get(), &BaseAssay::storable_data_changed);
    assay->apply_evaluation_outputs(*clone);
    EXPECT_EQ(results.count(), 1);
    ASSERT_EQ(fitting.count(), 1);
    EXPECT_EQ(fitting.at(0).at(0).value<LabelType>(), LabelType::B0);
    // The exact number of these signals is left open; what matters is that the assay reports a
    // change to its stored data at least once.
    EXPECT_GE(stored.count(), 1);
    // Fitting parameters are not a table, yet they have to come across in the same call.
    EXPECT_EQ(assay->fitting_parameters()->parameters(), std::vector{slope});
}

TEST(ResultsTest, CopyingATableTheSourceLacksChangesNothing)
{
    auto const assay = cuvette_assay();
    auto const other = cuvette_assay();
    EXPECT_FALSE(assay->copy_evaluation_table(*other, "osr.tst.data.assay.assay.samples_result"));
    // A failed copy must not leave an empty table list behind either, since that would alter the
    // stored record.
    EXPECT_FALSE(assay->common_data().tables);
    // A header without rows is enough to create the table, so the copy below succeeds and brings
    // the column name along.
    other->set_result(LabelType::Samples, {"n"}, {});
    EXPECT_TRUE(assay->copy_evaluation_table(*other, "osr.tst.data.assay.assay.samples_result"));
    EXPECT_EQ(assay->result_header(LabelType::Samples), std::vector<std::string>{"n"});
    // Contents are copied but the id is not, so the two assays never hold tables with the same id.
    EXPECT_NE(assay->common_data().tables->front().id, other->common_data().tables->front().id);
}

} // namespace
} // namespace kivo::test::assay
