// Replicate groups: which entries share a result row, in which order the rows come, and which
// identity a user's row name is given to.

#include "assay_fixture.h"

#include "data/assay/label_identity.h"
#include "data/assay/evaluation/replicate_reduction.h"

#include <boost/uuid/random_generator.hpp>

#include <gtest/gtest.h>

namespace kivo::test::assay {
namespace {

using data::assay::LabelIdentity;
using data::assay::LabelledMeasurements;
using data::well_data::LabelType;

// Checks that grouping, reduction and row identities agree on which entries share a result row and
// where that row stands. The entries come from the fixture; the first test looks at the index
// lists per group, the second compares the identities with the groups the reduction reports.
TEST(ReplicateGroupingTest, EntriesGroupByKindAndComponentRowAndOnlyWithReadings)
{
    auto const id = boost::uuids::random_generator()();
    // Entries 0, 1 and 5 share kind, component and row 3, so they form one group despite their
    // different names. The sample without a component row still forms its own group, while "d" has
    // no readings and forms none.
    std::vector<LabelledMeasurements> const entries{
        labelled(standard("a", id, 3)), labelled(standard("b", id, 3)), labelled(standard("c", id, 10)),
        labelled(standard("d", id, 2), {}), labelled(sample("s", {}, std::nullopt)), labelled(standard("e", id, 3))};
    auto const key = [&](std::size_t entry) { return data::assay::label_identity_text(entries[entry].label); };
    auto const groups = data::assay::evaluation::grouped_measurement_indices(entries);
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups.at(key(0)), (std::vector<std::size_t>{0, 1, 5}));
    EXPECT_EQ(groups.at(key(2)), (std::vector<std::size_t>{2}));
    // The group of row 10 comes before that of row 3, as it does when the keys are compared as
    // text.
    EXPECT_EQ(groups.begin()->first, key(2));
    EXPECT_FALSE(groups.contains(key(3)));
    EXPECT_TRUE(data::assay::evaluation::grouped_measurement_indices({}).empty());
}

// A user's name for result row i must land on the group the evaluation reports in row i.
TEST(ReplicateGroupingTest, RowIdentitiesFollowTheRowsTheEvaluationReports)
{
    auto const id = boost::uuids::random_generator()();
    std::vector<LabelledMeasurements> const entries{
        labelled(standard("two", id, 2)),  labelled(sample("x", id, 0)),          labelled(standard("ten", id, 10)),
        labelled(standard("gone", id, 1), {}), labelled(standard("two again", id, 2)), labelled(standard("five", id, 5))};
    std::vector<LabelIdentity> reported;
    // Collects the standards in the order the reduction reports them; this is the reference for
    // the order below.
    for (auto const& group : data::assay::evaluation::reduce_replicates(entries))
        if (data::assay::label_type_of(group.label) == LabelType::Standards)
            reported.push_back(data::assay::identity_of(group.label));
    auto const identities = data::assay::grouped_label_identities(entries, LabelType::Standards);
    EXPECT_EQ(identities, reported);
    ASSERT_EQ(identities.size(), 3U);
    // Row 2 leads although row 10 is present, so the order of the grouping map is not the order of
    // the result rows.
    EXPECT_EQ(identities[0].component_index, 2U);
    EXPECT_EQ(data::assay::grouped_label_identities(entries, LabelType::Samples).size(), 1U);
    EXPECT_TRUE(data::assay::grouped_label_identities(entries, LabelType::Blanks).empty());
}

} // namespace
} // namespace kivo::test::assay
