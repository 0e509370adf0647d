// The synopsis of an assay: its stored rows in section order, marked where the overrides change
// the evaluation.

#include "assay_fixture.h"

#include "data/assay/synopsis_order.h"
#include "data/meta/meta_row.h"

#include <gtest/gtest.h>

namespace kivo::test::assay {
namespace {

using data::meta::MetaKind;
using data::meta::MetaRow;
using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;

// The tests expect this text straight after the value of a row that the overrides changed. The
// \x1F escapes end properly only because a space and an "s" follow them: a hex escape takes in
// every hex digit after it, so a text beginning with a digit or a to f would be swallowed into the
// character.
std::string const overridden_mark = "\x1F \x1Fsynopsis-value-overridden";

// Reduces the rows to their names, so that one comparison checks both which rows are there and
// their order. Values, sections and kinds are left out and need checks of their own.
std::vector<std::string> names(std::vector<MetaRow> const& rows)
{
    std::vector<std::string> result;
    for (auto const& row : rows)
        result.push_back(row.name);
    return result;
}

class SynopsisTest : public testing::Test {
protected:
    SynopsisTest()
    {
        // The sections are stored out of order on purpose: info, other, parameters, analysis. The
        // three analysis rows together show that rows of one section keep the order they were
        // added in. The weight row is a Check with an empty value, so its name alone carries the
        // weighting.
        assay->add_meta_data({{"info", "device-type", "Miravex", MetaKind::Text},
                              {"other", "note", "", MetaKind::Text},
                              {"parameters", "wavelength", "405 nm", MetaKind::Text},
                              {"analysis", "evaluation-fitting-method", "evaluation-fitting-method-4pl", MetaKind::Text},
                              {"analysis", "synopsis-weight-inverse-y", "", MetaKind::Check},
                              {"analysis", "standard", "standard-input-measure", MetaKind::Text}});
    }

    std::shared_ptr<TestCuvetteAssay> assay = cuvette_assay();
};

TEST_F(SynopsisTest, WithoutOverridesTheRowsAreOnlyOrdered)
{
    // The expected order is parameters, analysis, info, other. Within analysis the fitting method,
    // the weight and the standard stay as stored.
    EXPECT_EQ(names(assay->synopsis_meta()),
              (std::vector<std::string>{"wavelength", "evaluation-fitting-method", "synopsis-weight-inverse-y", "standard",
                                        "device-type", "note"}));
}

TEST_F(SynopsisTest, AnOverriddenAlgorithmIsMarked)
{
    assay->set_effective_fitting_algorithm(FittingAlgorithm::Linear);
    auto const rows = assay->synopsis_meta();
    // Index 0 is the wavelength, the only parameters row, so index 1 is the fitting method. The
    // stored 4pl value is replaced, not kept beside the new one.
    EXPECT_EQ(rows[1].value, "evaluation-fitting-method-linear" + overridden_mark);
}

TEST_F(SynopsisTest, UnitWeightsChosenByTheUserReplaceTheStoredWeightRow)
{
    assay->set_effective_fitting_weight_mode(FittingWeightMode::Unit);
    auto const rows = assay->synopsis_meta();
    // The stored Check row and its replacement have different names but share index 2: the new row
    // takes the old one's place instead of going to the end.
    EXPECT_EQ(names(rows), (std::vector<std::string>{"wavelength", "evaluation-fitting-method", "evaluation-weight-mode",
                                                     "standard", "device-type", "note"}));
    EXPECT_EQ(rows[2].value, "weight-mode-unit" + overridden_mark);
}

TEST_F(SynopsisTest, OverridesWithoutAWeightShowTheProtocolsUnitWeightsAsNoRow)
{
    // Excluding a well says nothing about weights, yet it creates overrides, and from then on the
    // stored weight row no longer counts.
    assay->set_well_excluded(3, true);
    auto const rows = assay->synopsis_meta();
    EXPECT_EQ(std::ranges::count(names(rows), "synopsis-weight-inverse-y"), 0);
    // Wells are counted from 0 in the call and from 1 in the text, so well 3 shows as "4". The row
    // stands last, behind info and other, although its own section is analysis.
    EXPECT_EQ(rows.back(), (MetaRow{"analysis", "evaluation-excluded-wells", "4", MetaKind::Text}));
}

TEST_F(SynopsisTest, AForcedInterceptFollowsTheFittingMethod)
{
    assay->set_effective_fitting_algorithm(FittingAlgorithm::Quadratic);
    assay->set_effective_force_zero_intercept(true);
    assay->set_effective_fitting_weight_mode(FittingWeightMode::InverseYSquared);
    auto const rows = assay->synopsis_meta();
    // The intercept row pushes the weight row from index 2 to index 3, and the inverse-y row gives
    // way to the inverse-y-squared one.
    EXPECT_EQ(names(rows), (std::vector<std::string>{"wavelength", "evaluation-fitting-method",
                                                     "synopsis-forced-zero-intercept",
                                                     "synopsis-weight-inverse-y-squared", "standard", "device-type",
                                                     "note"}));
    // A Check row has no value of its own, so the mark is all its value holds.
    EXPECT_EQ(rows[2], (MetaRow{"analysis", "synopsis-forced-zero-intercept", overridden_mark, MetaKind::Check}));
}

TEST(SynopsisWellsTest, ExcludedWellsByCoordinateOnAPlateAndByNumberOtherwise)
{
    for (bool const plate : {true, false}) {
        // The two helpers return pointers to different assay types. Both branches need the cast to
        // the common base, or the conditional expression has no single type.
        std::shared_ptr<data::assay::BaseAssay> const assay =
            plate ? std::static_pointer_cast<data::assay::BaseAssay>(plate_assay())
                  : std::static_pointer_cast<data::assay::BaseAssay>(cuvette_assay());
        // The higher well is excluded first, so the text also shows that wells are listed in
        // ascending order. With 12 columns filled row by row, 13 = 1 * 12 + 1 is the second row
        // and second column, B2; as a plain number it is 14.
        assay->set_well_excluded(13, true);
        assay->set_well_excluded(0, true);
        EXPECT_EQ(assay->synopsis_meta().back().value, plate ? "A1, B2" : "1, 14");
    }
}

TEST(SynopsisWellsTest, AnEmptyExclusionListAddsNoRow)
{
    auto const assay = cuvette_assay();
    // Excluding a well and taking it back leaves an empty list, which must not show as a row with
    // an empty value. The assay stores no rows either, so the whole synopsis is empty.
    assay->set_well_excluded(1, true);
    assay->set_well_excluded(1, false);
    EXPECT_TRUE(assay->synopsis_meta().empty());
}

TEST(SynopsisNamesTest, AnIndexOnlyNameCountsForEveryRowItMatches)
{
    auto const assay = cuvette_assay();
    boost::uuids::uuid const component{{7}};
    assay->labelled = {labelled(standard("S", component, 1)), labelled(sample("P", std::nullopt, std::nullopt)),
                       labelled(sample("Q", std::nullopt, 1))};
    // The first override gives only an index, the second neither component nor index. Three labels
    // are stored and "one" is listed three times, while "none" does not appear.
    assay->ensure_evaluation_overrides().name_overrides = {{std::nullopt, 1, "one"},
                                                           {std::nullopt, std::nullopt, "none"}};
    EXPECT_EQ(assay->synopsis_meta().back(), (MetaRow{"analysis", "evaluation-renamed-labels", "one, one, one", MetaKind::Text}));
}

TEST(SynopsisOrderTest, StableBySectionRank)
{
    EXPECT_TRUE(data::assay::order_synopsis_rows({}).empty());
    std::vector<MetaRow> const rows{{"zeta", "1", "", MetaKind::Text},     {"info", "2", "", MetaKind::Text},
                                    {"alpha", "3", "", MetaKind::Text},    {"analysis", "4", "", MetaKind::Text},
                                    {"parameters", "5", "", MetaKind::Text}};
    // The names are the input positions. Parameters, analysis and info are ranked 5, 4, 2; the
    // unknown sections follow in the order given, so zeta (1) stays before alpha (3) and is not
    // sorted by name.
    EXPECT_EQ(names(data::assay::order_synopsis_rows(rows)), (std::vector<std::string>{"5", "4", "2", "1", "3"}));
}

} // namespace
} // namespace kivo::test::assay
