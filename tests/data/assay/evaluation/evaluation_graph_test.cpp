// The base evaluation graph: replicate reduction, base formula environment and the validation
// sub-graph, over the test single-position assay.

#include "assay_fixture.h"
#include "log_capture.h"

#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/evaluation/replicate_reduction.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>

namespace kivo::test::assay {
namespace {

using data::assay::evaluation::BaseEvaluationGraph;
using data::assay::LabelledMeasurements;
using data::assay::evaluation::reduce_replicates;
using data::well_data::ControlLabel;
using data::well_data::ControlLabelType;
using data::well_data::KnownLabel;
using data::well_data::UnknownLabel;
using Rows = std::vector<std::vector<std::string>>;

// Checks how replicate wells are reduced to groups, which names and values formulas can use, and
// what validation criteria write to the assay. The helpers well, blank_well and criterion build
// the inputs in memory. The function validate adds criteria to the assay's protocol, builds a
// ValidationGraph, updates it and returns the table stored in the assay. The criteria have to be
// in the protocol before the graph is built, because the validation is added in its constructor.
// Formulas index readings from 0, so U1[1] is the second reading of U1.
LabelledMeasurements well(std::string short_name, std::vector<double> const& values, bool excluded = false)
{
    LabelledMeasurements entry{UnknownLabel{.name = "Sample", .short_name = std::move(short_name)}, {}, excluded};
    // Gives reading i a time of i seconds after the epoch and the quantity "q" with its number, so
    // that a test can tell which reading a reduced value took them from.
    for (std::size_t i = 0; i < values.size(); ++i)
        entry.measurements.push_back({values[i], std::chrono::system_clock::time_point(std::chrono::seconds(i)),
                                      fmt::format("q{}", i)});
    return entry;
}

// Starts from an ordinary well and replaces its label. The short name is read from the old label
// while the new one is being built, before the assignment overwrites it.
LabelledMeasurements blank_well(std::string short_name, std::vector<double> const& values)
{
    auto entry = well(std::move(short_name), values);
    entry.label = ControlLabel{.name = "Blank", .short_name = std::get<UnknownLabel>(entry.label).short_name,
                               .control_type = ControlLabelType::Subtraction, .enabled = true};
    return entry;
}

std::vector<double> values_of(std::vector<data::assay::WellMeasurement> const& measurements)
{
    std::vector<double> values;
    for (auto const& measurement : measurements)
        values.push_back(measurement.value);
    return values;
}

TEST(ReplicateReductionTest, MeansAreSummedAndDividedInSinglePrecision)
{
    // Group A is (1.0 + 2.0) / 2 = 1.5, which is exact in either precision; group B has values
    // that are not, and shows the rounding.
    auto const groups = reduce_replicates({well("A", {1.0}), well("A", {2.0}), well("B", {0.1}), well("B", {0.2}),
                                           well("B", {0.3})});
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(values_of(groups[0].measurements), std::vector<double>{1.5});
    // Repeats the expected arithmetic: each value is added in double precision, the sum is rounded
    // to float after every step, and the division is done in float.
    auto sum = 0.0F;
    for (auto const value : {0.1, 0.2, 0.3})
        sum = static_cast<float>(static_cast<double>(sum) + value);
    EXPECT_EQ(groups[1].measurements[0].value, static_cast<double>(sum / 3.0F));
    // Guards the check above: the mean in double precision differs, so a change to double
    // arithmetic would be noticed.
    EXPECT_NE(groups[1].measurements[0].value, (0.1 + 0.2 + 0.3) / 3.0);
}

TEST(ReplicateReductionTest, PositionsAverageTheMembersThatHaveThem)
{
    auto const groups = reduce_replicates({well("A", {1.0, 2.0}), well("A", {3.0, 4.0, 9.0}), well("A", {5.0, 6.0})});
    ASSERT_EQ(groups.size(), 1U);
    // Each position is divided by the number of members that have it: (1 + 3 + 5) / 3 = 3, (2 + 4
    // + 6) / 3 = 4, and 9 / 1 = 9 from the second member alone.
    EXPECT_EQ(values_of(groups[0].measurements), (std::vector<double>{3.0, 4.0, 9.0}));
    EXPECT_EQ(groups[0].measurements[2].quantity, "q2");
}

TEST(ReplicateReductionTest, ExcludedMembersDoNotContribute)
{
    auto const groups = reduce_replicates({well("A", {7.0, 7.0}, true), well("A", {1.0}), well("A", {3.0}),
                                           well("B", {1.0}, true), well("B", {2.0}, true)});
    ASSERT_EQ(groups.size(), 2U);
    // (1.0 + 3.0) / 2 = 2.0. The excluded well was the only one with a second reading, so the
    // group has one position.
    EXPECT_EQ(values_of(groups[0].measurements), std::vector<double>{2.0});
    EXPECT_EQ(groups[0].measurements[0].timestamp, std::chrono::system_clock::time_point{})
        << "the first contributing member's time stamp";
    EXPECT_FALSE(groups[0].excluded);
    // The flags follow the members in input order and include the excluded one, though it gives no
    // value.
    EXPECT_EQ(groups[0].member_excluded, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(groups[1].excluded);
    // The indices are positions in the list passed in, not within the group. A group whose members
    // are all excluded is kept, but without measurements.
    EXPECT_EQ(groups[1].member_indices, (std::vector<std::size_t>{3, 4}));
    EXPECT_TRUE(groups[1].measurements.empty());
}

TEST(ReplicateReductionTest, GroupsComeInOrderOfTheirFirstMemberAndEmptyEntriesAreDropped)
{
    // B comes first because its first well does, not by name. C has no readings and gives no group
    // at all.
    auto const groups = reduce_replicates({well("B", {1.0}), well("A", {2.0}), well("B", {3.0}), well("C", {})});
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].member_indices, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(groups[1].member_indices, (std::vector<std::size_t>{1}));
}

TEST(ReplicateReductionTest, LabelsWithoutRowAreToldApartByShortNameNotByDisplayName)
{
    // Both have the same display name. Grouped by it, they would be averaged to 2.0 in a single
    // group.
    LabelledMeasurements first{KnownLabel{.name = "Standard", .short_name = "S1"}, {{1.0, {}, ""}}, false};
    LabelledMeasurements second{KnownLabel{.name = "Standard", .short_name = "S2"}, {{3.0, {}, ""}}, false};
    EXPECT_EQ(reduce_replicates({first, second}).size(), 2U);
}

TEST(BaseEnvironmentTest, FirstEntryOfAShortNameWinsAndUnnamedEntriesAreLeftOut)
{
    // The second A is ignored rather than appended to the first. B is excluded and has no
    // readings, yet its name stays known, with an empty list.
    auto const environment = BaseEvaluationGraph::make_base_environment(
        {well("A", {1.0, 2.0}), well("A", {5.0}), well("", {3.0}), well("B", {}, true)});
    ASSERT_EQ(environment.size(), 2U);
    EXPECT_EQ(std::get<std::vector<double>>(environment.at("A")), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(std::get<std::vector<double>>(environment.at("B")), std::vector<double>{});
}

// The measurements of the assay, and the validation when the protocol has criteria.
class ValidationGraph : public BaseEvaluationGraph {
public:
    // The measurements node is made first because the validation takes it as its input. The
    // function reads the assay when the graph is updated, not here, and holds a share in it for as
    // long as the node exists.
    ValidationGraph(std::shared_ptr<data::assay::BaseAssay> const& assay, bool single_blank)
        : BaseEvaluationGraph(assay), single_blank_(single_blank)
    {
        auto& measurements = add_node<osr::foundation::flow::Source<data::assay::LabelledList>>("Measurements");
        measurements.set_function([assay] { return assay->measurements(); });
        add_assay_validation_to_graph(measurements);
    }

    [[nodiscard]] bool validation_use_single_blank_for_kinetic() const override { return single_blank_; }

private:
    bool single_blank_;
};

data::protocol::BaseProtocol::Criterion criterion(std::string name, std::string formula, bool blank_correction,
                                                  bool enabled = true)
{
    data::protocol::BaseProtocol::Criterion result;
    result.enabled = enabled;
    result.name = std::move(name);
    result.formula.text = std::move(formula);
    result.formula.use_blank_correction = blank_correction;
    return result;
}

// Inserts criterion i at position i, which keeps the given order in the protocol, and returns the
// rows that the run stored. The header is checked on each call, so it must be written even when no
// row follows.
Rows validate(std::shared_ptr<TestCuvetteAssay> const& assay, std::vector<data::protocol::BaseProtocol::Criterion> const& criteria,
              bool single_blank = false)
{
    auto const protocol = assay->protocol_base();
    for (std::size_t i = 0; i < criteria.size(); ++i)
        protocol->add_validation_criteria(i, criteria[i]);
    ValidationGraph graph(assay, single_blank);
    graph.update();
    EXPECT_EQ(assay->validation_result_header(),
              (std::vector<std::string>{"status", "name", "formula", "blank_correction", "reason"}));
    return assay->validation_result();
}

TEST(ValidationTest, EnabledCriteriaPassOrFailInProtocolOrder)
{
    auto const assay = cuvette_assay();
    // The two U1 wells reduce to (0.5 + 0.7) / 2 = 0.6. The criterion "mean" uses the band 0.59 to
    // 0.61 because the single-precision mean is not exactly 0.6.
    assay->labelled = {well("U1", {0.5}), well("U1", {0.7}), well("U2", {0.2})};
    auto const rows = validate(assay, {criterion("off", "U1[0] > 0", false, false), criterion("mean", "U1[0] > 0.59 and U1[0] < 0.61", false),
                                       criterion("number", "U1[0]", false), criterion("unknown", "X[0] > 0", false),
                                       criterion("below", "U2[0] > U1[0]", false)});
    // The disabled criterion has no row. A formula that gives a number instead of a truth value
    // fails with a reason, and so does an unknown name; 0.2 > 0.6 is simply false and fails
    // without one.
    EXPECT_EQ(rows, (Rows{{"pass", "mean", "U1[0] > 0.59 and U1[0] < 0.61", "off", ""},
                          {"fail", "number", "U1[0]", "off", "validation-reason-wrong-type"},
                          {"fail", "unknown", "X[0] > 0", "off", "validation-reason-unknown-variable"},
                          {"fail", "below", "U2[0] > U1[0]", "off", ""}}));
}

TEST(ValidationTest, BlankCorrectionSubtractsTheSumOfTheBlankGroups)
{
    auto const assay = cuvette_assay();
    // Two short names make two blank groups, which are summed: 1.0 - 0.4 = 0.6. Subtracting their
    // mean of 0.2 would give 0.8 and miss the band.
    assay->labelled = {blank_well("BK1", {0.1}), blank_well("BK2", {0.3}), well("U1", {1.0, 2.0})};
    auto const rows = validate(assay, {criterion("corrected", "U1[0] > 0.59 and U1[0] < 0.61", true),
                                       criterion("raw", "U1[0] = 1", false),
                                       criterion("beyond the blank", "U1[1] > 0", true)});
    EXPECT_EQ(rows, (Rows{{"pass", "corrected", "U1[0] > 0.59 and U1[0] < 0.61", "on", ""},
                          {"pass", "raw", "U1[0] = 1", "off", ""},
                          {"fail", "beyond the blank", "U1[1] > 0", "on", "validation-reason-missing-value"}}))
        << "1.0 - (0.1 + 0.3); the second reading has no blank and becomes NaN";
}

// A blank-corrected reading without a blank is missing: a criterion over it fails with the reason,
// whichever way its limit is written, also through a calculation whose number would not depend on
// it (NaN^0 and 1^NaN are 1 by the rules of the numbers), and the log says so once for each.
TEST(ValidationTest, ACriterionOverAMissingReadingFailsWithItsReason)
{
    auto const assay = cuvette_assay();
    assay->labelled = {blank_well("BK", {0.1}), well("U1", {1.0, 2.0})};
    LogCapture log;
    std::string const compared = "A missing value (not a number) cannot be compared.";
    std::string const calculated = "A calculation with a missing value (not a number) has no value.";
    // Maps each formula to the message expected in the log. The blank has one reading, so U1[1] is
    // missing after correction while U1[0] is 0.9. Formulas over the whole of U1 meet the same
    // missing value in its second place.
    std::map<std::string, std::string> const messages{
        {"U1[1] > 0", compared},     {"not(U1[1] < 0)", compared},      {"U1[1] <> 5", compared},
        {"U1[1] != 5", compared},    {"U1[1] == 5", compared},          {"not(U1[1] > 5) and U1[0] > 0", compared},
        {"U1[0] > 0 or U1[1] > 0", compared}, {"not(U1 < 0)", compared}, {"U1[1]^0 = 1", calculated},
        {"1^U1[1] = 1", calculated}, {"not(U1[1]^0 <> 1)", calculated}, {"U1[1]*0 = 0", calculated},
        {"U1^0 = 1", calculated}};
    std::vector<data::protocol::BaseProtocol::Criterion> criteria;
    for (auto const& [formula, message] : messages)
        criteria.push_back(criterion(formula, formula, true));
    for (auto const& row : validate(assay, criteria)) {
        ASSERT_EQ(row.size(), 5U);
        EXPECT_EQ(row[0], "fail") << row[2];
        EXPECT_EQ(row[4], "validation-reason-missing-value") << row[2];
        // Exactly one entry for each criterion: none would hide the cause, and more would mean
        // that it is logged again within one run.
        EXPECT_EQ(log.count(fmt::format("The validation criterion '{}' cannot be decided: {}", row[1], messages.at(row[1]))),
                  1U)
            << row[2];
    }
}

TEST(ValidationTest, KineticSingleBlankSubtractsTheBlanksFirstReadingThroughout)
{
    auto const assay = cuvette_assay();
    assay->protocol_base()->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    assay->labelled = {blank_well("BK", {0.1, 0.5}), well("U1", {1.0, 2.0, 3.0})};
    // With the blank's first reading taken off throughout, the third is 3.0 - 0.1 = 2.9, inside
    // the band.
    auto const single = validate(assay, {criterion("single", "U1[2] > 2.89 and U1[2] < 2.91", true)}, true);
    EXPECT_EQ(single.at(0).at(0), "pass");
    // The protocol already holds the criterion from the call above, so it is not added again. This
    // graph differs only in the blank setting and overwrites the stored table.
    ValidationGraph per_reading(assay, false);
    per_reading.update();
    EXPECT_EQ(assay->validation_result().at(0).at(0), "fail") << "per reading, the third has no blank";
}

TEST(ValidationTest, NoCriteriaAddNoValidationAndAllDisabledWriteAnEmptyTable)
{
    auto const assay = cuvette_assay();
    assay->labelled = {well("U1", {1.0})};
    ValidationGraph graph(assay, false);
    // The one node is the measurements source; without criteria in the protocol no validation node
    // is added.
    EXPECT_EQ(graph.evaluation_nodes().size(), 1U);
    graph.update();
    EXPECT_TRUE(assay->validation_result_header().empty());
    // Here a criterion exists but is disabled: the validation runs and writes its header, which
    // validate checks, with no row below it.
    EXPECT_TRUE(validate(assay, {criterion("off", "U1[0] > 0", false, false)}).empty());
}

} // namespace
} // namespace kivo::test::assay
