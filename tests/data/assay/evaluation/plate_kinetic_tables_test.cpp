// The kinetic plate tables without evaluation: elapsed-time column keys, one column per cycle, the
// blanks before and the B0 controls after subtraction.

#include "data/assay/evaluation/plate_kinetic_tables.h"
#include "data/format/number_specs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kivo::test::assay::kinetic_tables {
namespace {

using namespace data::assay;
using namespace data::assay::evaluation;
using namespace std::chrono_literals;
using osr::foundation::data::v2::DoubleValue;
using data::well_data::ControlLabel;
using data::well_data::ControlLabelType;
using data::well_data::UnknownLabel;
using Header = std::vector<std::string>;
using Cell = data::table::ResultTableCell;

// Checks the kinetic tables on groups built by hand, with no evaluation run. The helper group()
// supplies the reduced readings and timing() the start times of the cycles; the table builders
// return a pair, header first and rows second, which the tests compare key by key and cell by
// cell. Plates here are 12 columns wide, so well index 13 reads as B2. Times are offsets from the
// fixed instant start, so no result depends on the clock.
ReadingFormat const od{data::format::number_specs::ABSORBANCE_SPEC, "OD"};
std::chrono::system_clock::time_point const start{std::chrono::seconds(1'700'000'000)};

// Values run over cycles while members run over wells: {0.5, 0.6} with {13, 14} means two cycles
// reduced from two wells, not one value per well. The excluded flag goes to each member and to the
// group, but the measurements stay, so a test can later lift the exclusion and find its values.
ReducedLabelledMeasurements group(data::well_data::Label label, std::vector<double> values,
                                  std::vector<std::size_t> members, bool excluded = false)
{
    ReducedLabelledMeasurements result;
    result.label = std::move(label);
    for (auto const value : values)
        result.measurements.push_back({value, {}, "OD"});
    result.member_indices = std::move(members);
    result.member_excluded.assign(result.member_indices.size(), excluded);
    result.excluded = excluded;
    return result;
}

// Kinds other than B0 share the name "Blank", unassigned wells included, so the tables have to
// tell them apart by control_type.
ControlLabel control(ControlLabelType kind)
{
    return {.name = kind == ControlLabelType::B0 ? "Zero" : "Blank", .short_name = {}, .component_id = {},
            .component_row = 0, .control_type = kind, .enabled = true};
}

UnknownLabel sample()
{
    return {.name = "S-1", .short_name = {}, .component_id = {}, .component_row = 0, .dilution = 1.0F};
}

// The duration is in seconds: 600 appears as 10:00 in the keys. No offsets give an empty schedule,
// and cycle_quantities stays unset unless a test fills it.
KineticTiming timing(std::vector<std::chrono::seconds> offsets, std::int64_t duration)
{
    KineticTiming result{{}, duration};
    for (auto const offset : offsets)
        result.schedule.push_back(start + offset);
    return result;
}

TEST(PlateKineticKeys, ShortAndLongForms)
{
    struct Case {
        std::int64_t duration;
        std::vector<std::chrono::seconds> schedule;
        std::chrono::seconds at;
        std::string text;
    };
    // The long form applies once the duration or a scheduled time reaches an hour, and then to
    // early cycles too: with a cycle at 3700 s, 90 s reads 00:01:30. A duration of exactly 3600 s
    // is already long. 3700 s is 3600 + 60 + 40, hence 01:01:40.
    std::vector<Case> const cases{
        {1800, {0s, 90s}, 90s, "01:30"},
        {3600, {0s, 90s}, 90s, "00:01:30"},
        {1800, {0s, 3700s}, 3700s, "01:01:40"}, // a late cycle never reads as minutes
        {1800, {0s, 3700s}, 90s, "00:01:30"},
        {0, {0s}, 59s, "00:59"},
    };
    for (auto const& entry : cases)
        EXPECT_EQ(elapsed_text(timing(entry.schedule, entry.duration), start + entry.at), entry.text);
    // Without a schedule the text is empty, even for the start time itself.
    EXPECT_EQ(elapsed_text(timing({}, 600), start), "");
}

TEST(PlateKineticKeys, CyclesBeyondTheScheduleShowTheDuration)
{
    // Five values meet three scheduled times, so the last two fall back to the duration, 600 s as
    // >10:00. They share one key, so header keys need not be unique.
    auto const table = make_kinetic_samples_table(od, 12, timing({0s, 30s, 60s}, 600),
                                                  {group(sample(), {1, 2, 3, 4, 5}, {13})});
    EXPECT_EQ(table.first, (Header{"name", "well", "|00:00", "|00:30", "|01:00", "| >10:00", "| >10:00"}));
    // With no times at all the columns are numbered from 1 instead of showing the duration.
    EXPECT_EQ(make_kinetic_samples_table(od, 12, timing({}, 600), {group(sample(), {1, 2}, {0})}).first,
              (Header{"name", "well", "value 1", "value 2"}));
}

ReducedLabelledMeasurements plates(std::vector<std::string> const& quantities)
{
    auto result = group(sample(), std::vector<double>(quantities.size(), 0.5), {13});
    // Replaces the quantity set by group(), so each measurement stands for one plate in reading
    // order. The value 0.5 keeps real readings distinct from NaN filler.
    for (std::size_t plate = 0; plate < quantities.size(); ++plate)
        result.measurements[plate].quantity = quantities[plate];
    return result;
}

// A run reading several plates a cycle names every column with its quantity, the first plate of
// the first cycle too; a last cycle that lacks plates of the protocol's cycle gets empty columns
// for them at its time. Plates that do not begin a cycle as the protocol reads it get none.
TEST(PlateKineticKeys, EveryPlateOfACycleHasItsColumnUnderItsQuantity)
{
    struct Case {
        char const* name;
        std::vector<std::string> protocol;
        std::vector<std::string> read;
        std::vector<std::chrono::seconds> schedule;
        Header header;
    };
    // In the third case four readings meet a protocol of three plates: the fourth, A at 30 s,
    // opens a second cycle, so B and C at 30 s are added and the header has 2 + 6 keys. In the
    // last case B does not open the cycle A, B, so it keeps its one column. A protocol with one
    // plate leaves the part before the bar empty.
    std::vector<Case> const cases{
        {"the first plate read", {"A", "B"}, {"A"}, {0s}, {"name", "well", "A|00:00", "B|00:00"}},
        {"the first cycle read", {"A", "B"}, {"A", "B"}, {0s, 0s}, {"name", "well", "A|00:00", "B|00:00"}},
        {"a later cycle begun",
         {"A", "B", "C"},
         {"A", "B", "C", "A"},
         {0s, 0s, 0s, 30s},
         {"name", "well", "A|00:00", "B|00:00", "C|00:00", "A|00:30", "B|00:30", "C|00:30"}},
        {"one plate a cycle", {"A"}, {"A", "A"}, {0s, 30s}, {"name", "well", "|00:00", "|00:30"}},
        {"not as the protocol reads", {"A", "B"}, {"B"}, {0s}, {"name", "well", "B|00:00"}},
    };
    for (auto const& entry : cases) {
        auto made = timing(entry.schedule, 600);
        made.cycle_quantities = entry.protocol;
        auto const table = make_kinetic_samples_table(od, 12, made, {plates(entry.read)});
        EXPECT_EQ(table.first, entry.header) << entry.name;
        ASSERT_EQ(table.second.size(), 1U) << entry.name;
        // Filler columns need cells as well; asserting the width first keeps the indexing below
        // within the row.
        ASSERT_EQ(table.second[0].size(), entry.header.size()) << entry.name;
        // Skips name, well and the columns that were read; what remains is filler and must be NaN.
        // Where no plate is missing the loop does not run.
        for (auto column = 2 + entry.read.size(); column < entry.header.size(); ++column)
            EXPECT_TRUE(std::isnan(std::get<DoubleValue>(table.second[0][column]).value.value())) << entry.name;
    }
}

TEST(PlateKineticTables, SamplesHaveOneValueCellPerCycleAndNanWhereMissing)
{
    auto const table = make_kinetic_samples_table(
        od, 12, timing({0s, 30s}, 600),
        {group(sample(), {0.5, 0.6}, {13, 14}), group(control(ControlLabelType::Subtraction), {1, 2, 3}, {0})});
    EXPECT_EQ(table.first.size(), 4U) << "only the samples' cycles count";
    ASSERT_EQ(table.second.size(), 1U);
    // Indexes 13 and 14 on a 12-column plate are row B, columns 2 and 3, with one well per line.
    EXPECT_EQ(table.second[0][1], Cell(std::string("B2\nB3")));
    EXPECT_EQ(std::get<DoubleValue>(table.second[0][3]).number_spec->suffix, "OD");
    auto const no_samples = make_kinetic_samples_table(od, 12, timing({0s}, 600), {});
    EXPECT_EQ(no_samples.first, (Header{"name", "well"}));
}

TEST(PlateKineticTables, BlanksAreRawB0IsCorrectedAndExcludedB0IsMarked)
{
    // Raw and corrected list the same groups in the same order but with different values, so a
    // cell shows which side it came from. The unassigned group has three cycles and gets no row,
    // yet it sets the width to 2 + 3 columns.
    PlateGroups const raw{group(control(ControlLabelType::Subtraction), {0.2}, {0}),
                          group(control(ControlLabelType::B0), {1.2}, {1}),
                          group(control(ControlLabelType::Unassigned), {9, 9, 9}, {2})};
    PlateGroups corrected{group(control(ControlLabelType::Subtraction), {0.0}, {0}),
                          group(control(ControlLabelType::B0), {1.0}, {1}, true),
                          group(control(ControlLabelType::Unassigned), {9, 9, 9}, {2})};
    auto const blanks = make_kinetic_control_table(ControlLabelType::Subtraction, od, 12, timing({0s}, 60), raw, corrected);
    EXPECT_EQ(blanks.first.size(), 5U) << "every group's cycles widen the control tables";
    ASSERT_EQ(blanks.second.size(), 1U);
    EXPECT_EQ(std::get<DoubleValue>(blanks.second[0][2]).value.value(), 0.2);
    // The blank has one reading, so its cells for the other two cycles are NaN.
    EXPECT_TRUE(std::isnan(std::get<DoubleValue>(blanks.second[0][3]).value.value()));
    auto const b0 = make_kinetic_control_table(ControlLabelType::B0, od, 12, timing({0s}, 60), raw, corrected);
    ASSERT_EQ(b0.second.size(), 1U);
    // The marker also fills the columns for which the group has no reading. The raw group is not
    // excluded, so the flag is taken from the corrected one.
    for (std::size_t column = 2; column < 5; ++column)
        EXPECT_EQ(b0.second[0][column], Cell(std::string("result-well-excluded")));
    // Clears the group flag alone; the member flag is still set, and the value 1.0 returns. The
    // group flag therefore decides here.
    corrected[1].excluded = false;
    auto const kept = make_kinetic_control_table(ControlLabelType::B0, od, 12, timing({0s}, 60), raw, corrected);
    EXPECT_EQ(std::get<DoubleValue>(kept.second[0][2]).value.value(), 1.0);
}

} // namespace
} // namespace kivo::test::assay::kinetic_tables
