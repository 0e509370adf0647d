// The plate result tables and their cells: column keys by what the plate holds, replicate cells
// with exclusions, concentrations out of range, control tables sized to the samples table, the
// endpoint table without evaluation and the per-well tables.

#include "data/assay/evaluation/plate_result_tables.h"
#include "data/format/number_specs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kivo::test::assay::result_tables {
namespace {

using namespace data::assay;
using namespace data::assay::evaluation;
using osr::foundation::data::v2::DoubleValue;
using osr::foundation::data::v2::DoubleVectorValue;
using data::well_data::ControlLabel;
using data::well_data::ControlLabelType;
using data::well_data::KnownLabel;
using data::well_data::LabelType;
using data::well_data::UnknownLabel;
using Cell = data::table::ResultTableCell;
using Header = std::vector<std::string>;

// Exercises the label, control, endpoint and per-well tables on hand-made input. The label tests
// build a Values object, which fills each input list with one placeholder per group, then
// overwrite the entries they care about and pass everything on through inputs(). Control tables
// reuse the same groups and values, while the endpoint and per-well tests pass wells directly. The
// builders return the header first, and cells are looked up by column number, so a change in
// column order shifts the indexes used in the checks.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
ReadingFormat const od{data::format::number_specs::ABSORBANCE_SPEC, "OD"};

// A disabled control is still a group on the plate but must not bring in the corrected or B0
// columns; the enabled parameter exists for those cases.
ControlLabel control(ControlLabelType kind, std::uint64_t row = 0, bool enabled = true)
{
    return {.name = kind == ControlLabelType::B0 ? "Zero" : "Blank", .short_name = {}, .component_id = {},
            .component_row = row, .control_type = kind, .enabled = enabled};
}

// The dilution of 2.0 is read back by the test for a fully excluded group. Samples with equal
// labels stay separate rows, since the groups are formed by hand and not by their labels.
UnknownLabel sample(std::string name = "S-1")
{
    return {.name = std::move(name), .short_name = {}, .component_id = {}, .component_row = {}, .dilution = 2.0F};
}

// The use_as_blank flag counts as a blank at concentration zero; at 0.5 it brings no corrected
// column.
KnownLabel standard(float concentration, bool use_as_blank = false)
{
    return {.name = "Standard", .short_name = {}, .component_id = {}, .component_row = {},
            .concentration = concentration, .use_as_blank = use_as_blank};
}

// Mirrors a reduced group: the group is excluded when all its members are, and then it holds no
// measurements. The readings parameter is the number of readings per well, not the number of
// wells.
ReducedLabelledMeasurements group(data::well_data::Label label, std::vector<std::size_t> members,
                                  std::vector<bool> excluded = {}, std::size_t readings = 1)
{
    ReducedLabelledMeasurements result;
    result.label = std::move(label);
    result.member_indices = std::move(members);
    // An empty flag list means that no member is excluded. A list that is given must have one flag
    // per member.
    result.member_excluded = excluded.empty() ? std::vector<bool>(result.member_indices.size(), false) : excluded;
    // all_of is true for an empty range, so a group without members would count as excluded and
    // lose its measurements.
    result.excluded = std::ranges::all_of(result.member_excluded, [](bool flag) { return flag; });
    result.measurements.resize(result.excluded ? 0 : readings);
    return result;
}

// The values of a label table, one element per group, filled with the given member values.
struct Values {
    // The position in this list is the key to the other lists: entry i of each belongs to
    // groups[i]. The grouped lists hold a further list inside, with one value per member.
    PlateGroups groups;
    GroupedValues readings;
    GroupedValues corrected;
    std::vector<double> means;
    std::vector<double> mean_b0;
    GroupedValues b0;
    Variations corrected_variation;
    Variations concentration_variation;
    std::vector<double> concentrations;
    data::assay::StandardRange range;

    explicit Values(PlateGroups g) : groups(std::move(g))
    {
        // Loops over the member and not over the parameter g, which has been moved from by now.
        for (auto const& entry : groups) {
            // Sized to the wells of the group. A test that replaces an inner list should keep its
            // length equal to the number of members.
            std::vector<double> members(entry.member_indices.size(), 0.5);
            readings.push_back(members);
            corrected.push_back(members);
            b0.push_back(members);
            means.push_back(0.5);
            // The placeholders differ between kinds of value (0.5, 50, 10, 20 and 4), which helps
            // to tell a value taken from the wrong list.
            mean_b0.push_back(50.0);
            corrected_variation.emplace_back(10.0);
            concentration_variation.emplace_back(20.0);
            concentrations.push_back(4.0);
        }
    }

    // The order is positional. Neighbours such as readings and corrected, or means and mean_b0,
    // have the same type, so swapping them would still compile and silently mix up columns.
    [[nodiscard]] LabelTableInputs inputs() const
    {
        return {groups, readings, corrected, means, mean_b0, b0, corrected_variation, concentration_variation,
                concentrations, range};
    }
};

// Type selects which category of group gets rows; the columns still depend on all groups of the
// plate.
ResultTable label_table(Values const& values, LabelType type = LabelType::Samples, bool with_rows = true)
{
    return make_label_result_table({.type = type, .with_rows = with_rows, .concentration_unit = "mg/l", .columns = 12},
                                   od, values.inputs());
}

// std::get throws if the cell holds another kind of value, so a cell of the wrong type fails the
// test instead of comparing as empty.
std::string text(Cell const& cell)
{
    return std::get<std::string>(cell);
}

DoubleValue number(Cell const& cell)
{
    return std::get<DoubleValue>(cell);
}

TEST(PlateLabelTable, ColumnsFollowBlanksB0AndReplicates)
{
    // A blank, a B0 and a sample with two wells bring six columns that the plain plate below
    // lacks: eleven keys against five.
    Values const full({group(control(ControlLabelType::Subtraction), {0}), group(control(ControlLabelType::B0), {1}),
                       group(sample(), {2, 3})});
    EXPECT_EQ(label_table(full).first,
              (Header{"name", "well", "readout", "corrected", "mean corrected", "b0", "mean b0", "variation corrected",
                      "variation concentration", "dilution", "concentration"}));
    // The control tables are given the width of the samples table and pad their header with empty
    // keys: five named keys plus six empty ones for B0, three plus eight for the blanks.
    auto const columns = label_table(full).first.size();
    EXPECT_EQ(make_control_result_table(ControlLabelType::B0, od, 12, full.groups, full.readings, full.corrected, columns).first,
              (Header{"name", "well", "readout", "corrected", "mean corrected", "", "", "", "", "", ""}));
    EXPECT_EQ(make_control_result_table(ControlLabelType::Subtraction, od, 12, full.groups, full.readings, full.corrected,
                                        columns)
                  .first,
              (Header{"name", "well", "readout", "", "", "", "", "", "", "", ""}));

    // One well per group and no control: corrected values, means and variations all drop out.
    // Switching to standards exchanges the dilution column for the standard concentration.
    Values const plain({group(sample(), {0}), group(standard(1.0F), {1})});
    EXPECT_EQ(label_table(plain).first, (Header{"name", "well", "readout", "dilution", "concentration"}));
    EXPECT_EQ(label_table(plain, LabelType::Standards).first,
              (Header{"name", "well", "readout", "standard concentration", "concentration"}));
}

TEST(PlateLabelTable, OnlyAZeroStandardUsedAsBlankAndReplicatesOfStandardsOrSamplesAddColumns)
{
    struct Case {
        PlateGroups groups;
        bool corrected;
        bool replicates;
    };
    // A zero standard used as blank enables correction without any control; at 0.5 it does not.
    // Two wells of a standard bring the variation column even though the samples table is asked
    // for. Two wells of a disabled control bring neither column.
    std::vector<Case> const cases{
        {{group(standard(0.0F, true), {0}), group(sample(), {1})}, true, false},
        {{group(standard(0.5F, true), {0}), group(sample(), {1})}, false, false},
        {{group(standard(0.5F), {0, 1}), group(sample(), {2})}, false, true},
        {{group(control(ControlLabelType::Subtraction, 0, false), {0, 1}), group(sample(), {2})}, false, false},
        {{group(control(ControlLabelType::B0, 0, false), {0, 1}), group(sample(), {2})}, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto const header = label_table(Values(cases[i].groups)).first;
        EXPECT_EQ(std::ranges::count(header, "corrected"), cases[i].corrected ? 1 : 0) << i;
        EXPECT_EQ(std::ranges::count(header, "variation corrected"), cases[i].replicates ? 1 : 0) << i;
    }
}

TEST(PlateLabelTable, AnExcludedReplicateIsMarkedAndLeftOutOfTheMean)
{
    // The blank is group 0, so the values of the sample go to index 1 below. Its members 13 to 15
    // are wells B2 to B4, and the middle one is excluded.
    Values values({group(control(ControlLabelType::Subtraction), {0}), group(sample(), {13, 14, 15}, {false, true, false})});
    values.readings[1] = {0.4, 0.5, 0.6};
    values.corrected[1] = {0.3, 0.4, 0.7};
    auto const table = label_table(values);
    ASSERT_EQ(table.second.size(), 1U);
    auto const& row = table.second[0];
    EXPECT_EQ(text(row[0]), "S-1");
    EXPECT_EQ(text(row[1]), "B2\nB3\nB4");
    // Replicates share one cell holding a list with a slot per member, in the same order as the
    // wells, so index 1 is B3 in the readout and in the corrected column.
    auto const readout = std::get<DoubleVectorValue>(row[2]);
    ASSERT_EQ(readout.size(), 3U);
    EXPECT_EQ(readout[1].value.value(), 0.5) << "the readout shows every member";
    EXPECT_EQ(readout[1].number_spec->suffix, "OD");
    auto const corrected = std::get<DoubleVectorValue>(row[3]);
    // A single excluded member becomes NaN with its own text id instead of being removed, so the
    // remaining values stay aligned with their wells.
    EXPECT_TRUE(std::isnan(corrected[1].value.value()));
    EXPECT_EQ(corrected[1].number_spec->nan_text_id, "result-well-excluded");
    EXPECT_DOUBLE_EQ(number(row[4]).value.value(), 0.5) << "the mean of 0.3 and 0.7";
}

TEST(PlateLabelTable, AnAllExcludedGroupKeepsOnlyItsReadoutWellsAndDilution)
{
    // With both wells excluded, group() leaves the sample without measurements, yet it must still
    // get its row.
    Values values({group(control(ControlLabelType::Subtraction), {0}), group(control(ControlLabelType::B0), {1}),
                   group(sample(), {2, 3}, {true, true})});
    auto const table = label_table(values);
    ASSERT_EQ(table.second.size(), 1U);
    auto const& header = table.first;
    auto const& row = table.second[0];
    // Walks the whole header, so a newly added column must either show the marker or be named
    // among the exceptions. Here the whole cell is the marker text, unlike the NaN slot of a
    // single excluded replicate.
    for (std::size_t column = 0; column < header.size(); ++column) {
        auto const& key = header[column];
        if (key == "name" || key == "well" || key == "readout" || key == "dilution")
            EXPECT_NE(row[column], Cell(std::string("result-well-excluded"))) << key;
        else
            EXPECT_EQ(row[column], Cell(std::string("result-well-excluded"))) << key;
    }
    // Column 9 is the dilution in the eleven-column header that blank, B0 and replicates produce.
    EXPECT_EQ(number(row[9]).value.value(), 2.0);
    EXPECT_EQ(number(row[9]).number_spec, data::format::number_specs::DILUTION_SPEC);
}

TEST(PlateLabelTable, ConcentrationsOutOfRangeAreNamedAndInfinitiesCarryNoUnit)
{
    Values values({group(sample("A"), {0}), group(sample("B"), {1}), group(sample("C"), {2})});
    // NaN is shown through a text id as out of range. Infinity gets neither that text nor a unit,
    // and the finite 4.0 keeps its unit and three decimals.
    values.concentrations = {nan, std::numeric_limits<double>::infinity(), 4.0};
    auto const table = label_table(values);
    // Reads the last column, the concentration. It returns a copy of the spec because number()
    // hands out a temporary.
    auto const spec = [&](std::size_t row) { return *number(table.second[row].back()).number_spec; };
    EXPECT_EQ(spec(0).nan_text_id, "quantity-out-of-range");
    EXPECT_EQ(spec(1).suffix, "");
    EXPECT_FALSE(spec(1).nan_text_id);
    EXPECT_EQ(spec(2).suffix, "mg/l");
    EXPECT_EQ(spec(2).precision, 3);
}

TEST(PlateLabelTable, RowsOnlyForTheTableCategoryAndNoneWhenSwitchedOff)
{
    Values const values({group(sample(), {0}), group(standard(2.0F), {1}), group(control(ControlLabelType::Unassigned), {2})});
    auto const standards = label_table(values, LabelType::Standards);
    ASSERT_EQ(standards.second.size(), 1U);
    // Column 3 is the concentration from the label, 2.0, and not the calculated placeholder of
    // 4.0.
    EXPECT_EQ(number(standards.second[0][3]).value.value(), 2.0);
    EXPECT_EQ(number(standards.second[0][3]).number_spec->suffix, "mg/l");
    EXPECT_TRUE(label_table(values, LabelType::Standards, false).second.empty());
    EXPECT_EQ(label_table(values).second.size(), 1U) << "an unassigned well is in no table";
    // The unassigned control must not pass for a blank, although the helper names both "Blank";
    // the plate has no blank, so there are no rows.
    EXPECT_TRUE(make_control_result_table(ControlLabelType::Subtraction, od, 12, values.groups, values.readings,
                                          values.corrected, 5)
                    .second.empty());
}

TEST(PlateControlTable, TheB0TableTakesItsMeanFromTheCorrectedMembers)
{
    Values values({group(control(ControlLabelType::B0), {0, 1}), group(sample(), {2, 3})});
    // Differs from the readings, which stay at 0.5, so the expected mean (1.0 + 2.0) / 2 = 1.5 can
    // come from the corrected values alone. With no blank on the plate the column is titled "mean"
    // rather than "mean corrected".
    values.corrected[0] = {1.0, 2.0};
    auto const table = make_control_result_table(ControlLabelType::B0, od, 12, values.groups, values.readings,
                                                 values.corrected, 8);
    EXPECT_EQ(table.first, (Header{"name", "well", "readout", "mean", "", "", "", ""}));
    ASSERT_EQ(table.second.size(), 1U);
    EXPECT_EQ(table.second[0].size(), 8U);
    EXPECT_DOUBLE_EQ(number(table.second[0][3]).value.value(), 1.5);
    // Padding cells are empty texts, not NaN; four named columns and four padded ones make the
    // requested eight.
    EXPECT_EQ(table.second[0][7], Cell(std::string()));
}

TEST(PlateReadingCells, FluorescenceAndAbsorbanceFormats)
{
    ReadingFormat const rfu{data::format::number_specs::FLUORESCENCE_SPEC, "RFU"};
    ReadingCells const fluorescence(rfu);
    EXPECT_EQ(fluorescence.value(1200.0).value.value(), 1200.0);
    EXPECT_EQ(fluorescence.value(1200.0).number_spec->precision, 0);
    EXPECT_EQ(fluorescence.value(1200.0).number_spec->suffix, "RFU");
    ReadingCells const absorbance(od);
    // The unit is dropped for negative infinity too.
    EXPECT_EQ(absorbance.value(-std::numeric_limits<double>::infinity()).number_spec->suffix, "");
    EXPECT_EQ(absorbance.value(0.5).number_spec->precision, 3);
    EXPECT_TRUE(std::isnan(absorbance.missing().value.value()));
    // A missing reading has the plain spec of the format, without the unit that a finite value
    // gets.
    EXPECT_EQ(absorbance.missing().number_spec, data::format::number_specs::ABSORBANCE_SPEC);
    EXPECT_EQ(format_well_list({}, 12), "");
    // Index 95 on 12 columns is row 7, column 11 counted from zero, thus H12, the last well of an
    // 8 by 12 plate.
    EXPECT_EQ(format_well_list({0, 95}, 12), "A1\nH12");
}

// One well with several readings that share a quantity. The default empty quantity is what leads
// to numbered column titles.
LabelledMeasurements well(data::well_data::Label label, std::vector<double> values, std::string quantity = {})
{
    LabelledMeasurements entry{std::move(label), {}, false};
    for (auto const value : values)
        entry.measurements.push_back({value, {}, quantity});
    return entry;
}

TEST(PlatePerWellTables, ColumnsAreTitledByTheFirstQuantityAndShortWellsPadWithNan)
{
    // The second well has one reading and no quantity: the titles come from the first well, and
    // the row is padded to the three columns of the longest well.
    PlateWells const raw{well(sample(), {1.0, 2.0, 3.0}, "OD405"), well(sample(), {1.0})};
    auto const [header, rows] = make_plate_well_tables(od, raw, raw);
    EXPECT_EQ(header, (Header{"OD405", "OD405", "OD405"}));
    // The rows come as a pair, raw first and corrected second. The missing cell has no suffix set,
    // so no unit stands beside an absent value.
    auto const missing = number(rows.first[1][2]);
    EXPECT_TRUE(std::isnan(missing.value.value()));
    EXPECT_FALSE(missing.number_spec->suffix);
    EXPECT_EQ(number(rows.second[0][0]).number_spec->suffix, "OD");
    // Passing no corrected wells is allowed and yields an empty second table, with the header
    // still built from the raw wells.
    auto const untitled = make_plate_well_tables(od, {well(sample(), {1.0, 2.0})}, {});
    EXPECT_EQ(untitled.first, (Header{"value 1", "value 2"}));
    EXPECT_TRUE(untitled.second.second.empty());
}

TEST(PlateEndpointTable, EachReadingHasItsReadoutCorrectedAndMeanColumns)
{
    // Members are indexes into the well lists below: group S covers raw[1] and raw[2], of which
    // the second is excluded.
    PlateGroups const groups{group(control(ControlLabelType::Subtraction), {0}), group(sample("S"), {1, 2}, {false, true}),
                             group(sample("T"), {3})};
    PlateWells const raw{well(control(ControlLabelType::Subtraction), {0.1}), well(sample("S"), {0.5}),
                         well(sample("S"), {0.7}), well(sample("T"), {0.9})};
    auto corrected = raw;
    // Subtracts the blank by hand, giving 0.0, 0.4, 0.6 and 0.8 in well order.
    for (auto& entry : corrected)
        entry.measurements[0].value -= 0.1;
    auto const table = make_endpoint_result_table(od, 12, groups, raw, corrected);
    EXPECT_EQ(table.first, (Header{"name", "well", "readout", "corrected", "mean corrected"}));
    ASSERT_EQ(table.second.size(), 2U);
    auto const& row = table.second[0];
    EXPECT_EQ(std::get<DoubleVectorValue>(row[2])[1].value.value(), 0.7) << "readouts are not marked";
    EXPECT_EQ(std::get<DoubleVectorValue>(row[3])[1].number_spec->nan_text_id, "result-well-excluded");
    // Averaging both wells would give 0.5; leaving out the excluded 0.6 gives 0.4.
    EXPECT_DOUBLE_EQ(number(row[4]).value.value(), 0.4) << "the kept value";
    EXPECT_DOUBLE_EQ(number(table.second[1][4]).value.value(), 0.8) << "a single well's mean is its value";
}

TEST(PlateEndpointTable, WithoutBlankOrReplicatesOnlyReadoutsPerReading)
{
    // The sample has two readings and the unassigned well three, so three readout columns follow
    // name and well, all with the same key.
    PlateGroups groups{group(sample(), {0}, {}, 2), group(control(ControlLabelType::Unassigned), {1}, {}, 3)};
    PlateWells const wells{well(sample(), {0.5, 0.6}), well(control(ControlLabelType::Unassigned), {1, 2, 3})};
    auto const table = make_endpoint_result_table(od, 12, groups, wells, wells);
    EXPECT_EQ(table.first, (Header{"name", "well", "readout", "readout", "readout"}))
        << "unassigned wells widen the table";
    ASSERT_EQ(table.second.size(), 1U);
    // Column 4 is the third reading, which the sample does not have.
    EXPECT_TRUE(std::isnan(number(table.second[0][4]).value.value()));
}

} // namespace
} // namespace kivo::test::assay::result_tables
