// The plate heat map: wells with their values, colours and labels, the colour scale stored in the
// assay, kinetic time points and the heat map's CSV block.

#include "assay_fixture.h"
#include "plate_components.h"
#include "result_texts.h"

#include "data/assay/view/heatmap_gradients.h"
#include "data/assay/view/plate_result_model.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace kivo::test::assay {
namespace {

using data::assay::PlateAssay;
using data::assay::view::PlateResultModel;
using kivo::test::results::ResultTextsTest;
using Cell = data::table::ResultTableCell;
using namespace std::chrono_literals;

// Drives the plate heat map model through its roles, properties and signals, on assays whose
// result columns are set by hand. The assay holds the results, the names and the colour scale; the
// model reads them, picks the column to show and turns each value into a position and a colour.
// Kinetic runs add a mapping from time points to result columns. Signal spies check that a change
// is announced once and that repeating it stays silent.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Turns one list of numbers per well into result rows: the outer index is the well, the inner one
// the measurement column. The cells carry an empty number spec, so no prefix or suffix gets into
// the display texts.
PlateAssay::ResultRows column_rows(std::vector<std::vector<double>> const& per_well)
{
    PlateAssay::ResultRows rows;
    for (auto const& values : per_well) {
        std::vector<Cell> cells;
        for (auto const value : values)
            cells.emplace_back(osr::foundation::data::v2::DoubleValue{value, {}});
        rows.push_back(std::move(cells));
    }
    return rows;
}

// One result column for every well: raw values `raw(i)`, processed `processed(i)`.
template<class Raw, class Processed>
void set_single_column(PlateAssay& assay, Raw raw, Processed processed)
{
    std::vector<std::vector<double>> raws(96);
    std::vector<std::vector<double>> processeds(96);
    for (std::size_t i = 0; i < 96; ++i) {
        raws[i] = {raw(i)};
        processeds[i] = {processed(i)};
    }
    // The single title has to match the one cell in each row. Raw and processed rows are separate
    // arguments, which lets a test give a well one value without the other.
    assay.set_plate_well_result({"450"}, column_rows(raws), column_rows(processeds));
}

// Wells are addressed by row alone, counted along the plate's rows: with 12 columns, row 13 is B2.
// A row outside the model gives an invalid index.
QVariant role(PlateResultModel const& model, int row, int role)
{
    return model.data(model.index(row), role);
}

// The same value in each of the 96 wells, with a default time. Tests that also set result rows
// take the expected values from those rows, not from here.
data::assay::PlateMeasurement reading(double value)
{
    return {std::vector<data::assay::WellMeasurement>(96, {value, {}, "RFU"})};
}

using PlateResultModelTest = ResultTextsTest;

// A null assay is a valid state: the model falls back to a plate of 8 by 12 and names each well by
// its coordinate, so a view can draw an empty plate.
TEST_F(PlateResultModelTest, WithoutAssayEveryWellIsAnUnassignedCoordinate)
{
    PlateResultModel const model(nullptr);
    ASSERT_EQ(model.rowCount(), 96);
    EXPECT_EQ(model.plate_rows(), 8);
    EXPECT_EQ(model.plate_columns(), 12);
    EXPECT_EQ(role(model, 0, PlateResultModel::WellCoordinateRole).toString(), QStringLiteral("A1"));
    EXPECT_EQ(role(model, 13, PlateResultModel::NameRole).toString(), QStringLiteral("B2"));
    EXPECT_EQ(role(model, 95, PlateResultModel::WellCoordinateRole).toString(), QStringLiteral("H12"));
    // 4 is the number for an unassigned well; the tests below expect 2 for a standard and 3 for a
    // sample.
    EXPECT_EQ(role(model, 5, PlateResultModel::LabelTypeRole).toInt(), 4);
    // A missing number is reported as NaN, not as 0, which would be a legitimate reading. Missing
    // overrides follow the same rule.
    EXPECT_TRUE(std::isnan(role(model, 5, PlateResultModel::ValueRole).toDouble()));
    EXPECT_EQ(role(model, 5, PlateResultModel::HeatmapColorRole).value<QColor>(), QColor(Qt::transparent));
    EXPECT_FALSE(role(model, 5, PlateResultModel::HasValueRole).toBool());
    EXPECT_EQ(model.gradient_type(), QStringLiteral("BlueRed"));
    EXPECT_EQ(model.scale_mode(), 0);
    EXPECT_TRUE(std::isnan(model.min_override()));
    EXPECT_FALSE(role(model, 96, PlateResultModel::NameRole).isValid());
    // ExcludedRole is the last role, so the number after it must yield an invalid variant. A role
    // appended behind it would need this line to move along.
    EXPECT_FALSE(role(model, 0, PlateResultModel::ExcludedRole + 1).isValid());
    EXPECT_EQ(model.roleNames().value(PlateResultModel::ColorRole), QByteArray("wellColor"));
}

// Positions outside 0 to 1 are clamped to the end colours, and an unknown name falls back to
// BlueRed, so sampling yields a colour for each of these inputs.
TEST(HeatmapGradientTest, NamedGradientsAtTheirPinnedPositions)
{
    EXPECT_EQ(data::assay::view::heatmap_gradient_names(),
              (QStringList{"BlueRed", "Firefly", "GreenYellowRed", "Ironbow", "Radon"}));
    EXPECT_EQ(data::assay::view::sample_heatmap_gradient("Ironbow", 0.075).toRgb(), QColor(15, 0, 45));
    auto const blue = QColor::fromHslF(0.66F, 0.65F, 0.5F).toRgb();
    auto const red = QColor::fromHslF(0.0F, 0.65F, 0.5F).toRgb();
    EXPECT_EQ(data::assay::view::sample_heatmap_gradient("BlueRed", -1), blue);
    EXPECT_EQ(data::assay::view::sample_heatmap_gradient("BlueRed", 2), red);
    EXPECT_EQ(data::assay::view::sample_heatmap_gradient("no such gradient", 2), red);
    // Gradients may carry transparency: an alpha of 18 out of 255 leaves the low end of this one
    // nearly see-through. Comparing only red, green and blue would miss that.
    EXPECT_EQ(data::assay::view::sample_heatmap_gradient("Radon", 0).alpha(), 18);
    EXPECT_EQ(data::assay::view::sample_heatmap_gradient("Firefly", 0.5), QColor::fromRgbF(1.0F, 1.0F, 215 / 255.0F, 0.5F));
}

// Covers the two sources a well draws on: the result rows for value and colour, the protocol's
// layout for name, type and concentration. Wells 7 and 8 each lack one of the two values.
TEST_F(PlateResultModelTest, WellsShowTheirValueColourAndLabel)
{
    namespace plate = kivo::test::plate;
    auto const standards = plate::standard({1.0, 2.0});
    auto const samples = plate::samples({"a"});
    auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>(plate::record_of(
        {.known = {standards}, .unknown = {samples}, .control = {},
         .layout = plate::layout(96, {{0, standards.id, 1}, {4, samples.id, 0}})}));
    auto const assay = plate_assay(protocol);
    // Raw is 1000 + i and processed is i, so a mix-up of the two shows at once. Well 7 has no raw
    // value, well 8 no processed one.
    set_single_column(
        *assay, [](std::size_t i) { return i == 7 ? nan : 1000.0 + static_cast<double>(i); },
        [](std::size_t i) { return i == 8 ? nan : static_cast<double>(i); });
    assay->add_endpoint_measurement(reading(1));
    // Excluding well 4 sets its flag but leaves its label readable: type and dilution factor are
    // still expected below.
    assay->set_well_excluded(4, true);
    PlateResultModel const model(assay);

    EXPECT_EQ(model.measurement_names(), QStringList{"450"});
    EXPECT_DOUBLE_EQ(role(model, 10, PlateResultModel::ValueRole).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(role(model, 10, PlateResultModel::RawValueRole).toDouble(), 1010.0);
    // Display texts shorten thousands, 1010 becoming 1.01k, whereas RawValueRole keeps the full
    // number for calculations.
    EXPECT_EQ(role(model, 10, PlateResultModel::RawDisplayValueRole).toString(), QStringLiteral("1.01k"));
    EXPECT_EQ(role(model, 10, PlateResultModel::DisplayValueRole).toString(), QStringLiteral("10"));
    EXPECT_EQ(role(model, 8, PlateResultModel::DisplayValueRole).toString(), QString());
    // The raw value decides whether a well has one.
    EXPECT_TRUE(role(model, 8, PlateResultModel::HasValueRole).toBool());
    // Well 7 does have a processed value of 7, yet counts as empty because its raw value is NaN.
    EXPECT_FALSE(role(model, 7, PlateResultModel::HasValueRole).toBool());
    // The automatic range comes from the processed values, since raw display is off. The NaN of
    // well 8 is passed over and leaves the bounds at 0 and 95.
    EXPECT_DOUBLE_EQ(model.min_value(), 0.0);
    EXPECT_DOUBLE_EQ(model.max_value(), 95.0);
    // With bounds 0 and 95, well 19 lies at 19 / 95 = 0.2; the colour below must be the gradient's
    // at exactly that position.
    EXPECT_DOUBLE_EQ(role(model, 19, PlateResultModel::NormalizedValueRole).toDouble(), 0.2);
    EXPECT_EQ(role(model, 19, PlateResultModel::HeatmapColorRole).value<QColor>(),
              data::assay::view::sample_heatmap_gradient("BlueRed", 0.2));

    auto const labels = assay->assigned_labels();
    auto const& known = std::get<data::well_data::KnownLabel>(*labels[0]);
    EXPECT_TRUE(role(model, 0, PlateResultModel::AssignedRole).toBool());
    EXPECT_EQ(role(model, 0, PlateResultModel::NameRole).toString(), QString::fromStdString(known.name));
    EXPECT_EQ(role(model, 0, PlateResultModel::ShortNameRole).toString(), QString::fromStdString(known.short_name));
    EXPECT_EQ(role(model, 0, PlateResultModel::LabelTypeRole).toInt(), 2);
    EXPECT_EQ(role(model, 0, PlateResultModel::ColorRole).toString(), QStringLiteral("#336699"));
    // The layout puts replicate group index 1 of the standards into well 0, and index 1 of {1.0,
    // 2.0} is 2.0.
    EXPECT_DOUBLE_EQ(role(model, 0, PlateResultModel::ConcentrationRole).toDouble(), 2.0);
    EXPECT_EQ(role(model, 4, PlateResultModel::LabelTypeRole).toInt(), 3);
    EXPECT_DOUBLE_EQ(role(model, 4, PlateResultModel::DilutionFactorRole).toDouble(), 2.0);
    EXPECT_TRUE(role(model, 4, PlateResultModel::ExcludedRole).toBool());
    EXPECT_TRUE(std::isnan(role(model, 4, PlateResultModel::ConcentrationRole).toDouble()));

    // The spy is attached after the setup, so it sees the rename alone. The model must pick the
    // new name up from the assay by itself, without a call to refresh.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    assay->set_result_row_name(data::well_data::LabelType::Samples, 0, "renamed");
    EXPECT_EQ(role(model, 4, PlateResultModel::NameRole).toString(), QStringLiteral("renamed"));
    // A lower bound, because how many signals one rename causes is not part of the contract.
    EXPECT_GE(changed.count(), 1);
}

// The model's setters write through to the assay. config counts what the view hears and stored
// counts what marks the assay as changed; neither may fire for a value that is refused or already
// set.
TEST_F(PlateResultModelTest, TheColourScaleIsStoredInTheAssay)
{
    auto const assay = plate_assay();
    set_single_column(*assay, [](std::size_t i) { return static_cast<double>(i); },
                      [](std::size_t i) { return static_cast<double>(i); });
    PlateResultModel model(assay);
    QSignalSpy config(&model, &PlateResultModel::heatmap_config_changed);
    QSignalSpy stored(assay.get(), &data::assay::BaseAssay::storable_data_changed);

    // A name outside the known gradients is refused by the model: nothing is stored and nothing is
    // signalled.
    model.set_gradient_type(QStringLiteral("Sunset"));
    EXPECT_EQ(config.count(), 0);
    EXPECT_EQ(model.gradient_type(), QString());
    model.set_gradient_type(QStringLiteral("Ironbow"));
    EXPECT_EQ(assay->heatmap_gradient_type(), "Ironbow");
    // Setting the same name a second time must not signal again, so both counts stay at 1.
    model.set_gradient_type(QStringLiteral("Ironbow"));
    EXPECT_EQ(config.count(), 1);
    EXPECT_EQ(stored.count(), 1);

    // NaN stands for no override. None is set yet, so this changes nothing and the count stays at
    // 1.
    model.set_min_override(nan);
    EXPECT_EQ(config.count(), 1);
    model.set_min_override(10);
    model.set_max_override(20);
    EXPECT_TRUE(model.has_min_override());
    EXPECT_DOUBLE_EQ(model.effective_min(), 10);
    // The overrides replace the automatic bounds: (15 - 10) / (20 - 10) = 0.5.
    EXPECT_DOUBLE_EQ(role(model, 15, PlateResultModel::NormalizedValueRole).toDouble(), 0.5);
    model.clearMaxOverride();
    EXPECT_FALSE(assay->heatmap_max_override());
    // Four effective changes so far: the gradient, the lower override, the upper override and its
    // removal. The NaN and the repeated name added none.
    EXPECT_EQ(config.count(), 4);
    // Without its override the upper bound goes back to the automatic 95, while the lower override
    // of 10 stays in force.
    EXPECT_DOUBLE_EQ(model.effective_max(), 95);

    model.set_scale_mode(PlateResultModel::Logarithmic);
    EXPECT_EQ(assay->heatmap_scale_mode(), PlateAssay::ScaleMode::Logarithmic);
    // Well 0 holds 0, which has no logarithm, and is placed at the bottom of the scale instead of
    // becoming NaN.
    EXPECT_DOUBLE_EQ(role(model, 0, PlateResultModel::NormalizedValueRole).toDouble(), 0.0);

    // A stored name that is no gradient colours as BlueRed.
    assay->set_heatmap_gradient_type(std::string("Sunset"));
    // Writing to the assay directly bypasses the check in the model's setter, as a loaded assay
    // could, so sampling needs a fallback of its own.
    EXPECT_EQ(model.sampleGradient(0.3), data::assay::view::sample_heatmap_gradient("BlueRed", 0.3));
}

// Switching to raw values moves the automatic range as well: well 3 shows 103 and the minimum
// becomes 100. If the range stayed at 0 to 95, the colours would no longer fit the values.
TEST_F(PlateResultModelTest, RawValuesAreShownOnRequest)
{
    auto const assay = plate_assay();
    set_single_column(*assay, [](std::size_t i) { return 100.0 + static_cast<double>(i); },
                      [](std::size_t i) { return static_cast<double>(i); });
    PlateResultModel model(assay);
    QSignalSpy raw(&model, &PlateResultModel::raw_changed);
    model.set_raw(true);
    model.set_raw(true);
    EXPECT_EQ(raw.count(), 1);
    EXPECT_DOUBLE_EQ(role(model, 3, PlateResultModel::ValueRole).toDouble(), 103.0);
    EXPECT_DOUBLE_EQ(model.min_value(), 100.0);
}

// An assay with a cycle every 30 seconds and no fixed end, so a test can add as many cycles as it
// needs. It starts without measurements.
std::shared_ptr<TestPlateAssay> kinetic_assay()
{
    auto protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>();
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_interval_value(30);
    protocol->set_kinetic_infinite_duration(true);
    return plate_assay(protocol);
}

// Several result columns can belong to one time point. The six columns here form three cycles: 0
// and 1, 2 and 3, 4 and 5. The kinetic index counts cycles, while current_measurement counts
// columns.
TEST_F(PlateResultModelTest, KineticCyclesAreTimePointsThatFollowTheNewest)
{
    auto const assay = kinetic_assay();
    auto const start = std::chrono::system_clock::time_point(1'700'000'000s);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Both readings of a cycle carry the same start time, and that is what makes them one time
        // point.
        assay->add_kinetic_measurement(start + cycle * 30s, reading(cycle));
        assay->add_kinetic_measurement(start + cycle * 30s, reading(cycle + 0.5));
    }
    // Each well gets the same six values, half the column index each, so a value tells which
    // column is shown: 1.0 means column 2.
    std::vector<std::vector<double>> values(96, {0, 0.5, 1, 1.5, 2, 2.5});
    assay->set_plate_well_result({"a", "b", "c", "d", "e", "f"}, column_rows(values), column_rows(values));

    PlateResultModel model(assay);
    EXPECT_TRUE(model.is_kinetic());
    EXPECT_EQ(model.kinetic_labels(), (QStringList{"00:00 (mins)", "00:30 (mins)", "01:00 (mins)"}));
    EXPECT_TRUE(model.follow_latest());
    // A new model follows the run: it selects the last of the three cycles and, within it, the
    // last column, 5.
    EXPECT_EQ(model.current_kinetic_index(), 2);
    EXPECT_EQ(model.current_measurement(), 5);

    // A selection changes the wells' values only: the time points, the wells' names and labels stay.
    QSignalSpy selection(&model, &PlateResultModel::kinetic_selection_changed);
    QSignalSpy time_points(&model, &PlateResultModel::kinetic_changed);
    QSignalSpy cells(&model, &PlateResultModel::dataChanged);
    model.set_current_kinetic_index(1);
    // An earlier cycle shows its first column, 2, whereas the newest one shows its last. Choosing
    // it also stops the following.
    EXPECT_EQ(model.current_measurement(), 2);
    EXPECT_FALSE(model.follow_latest());
    EXPECT_DOUBLE_EQ(role(model, 0, PlateResultModel::ValueRole).toDouble(), 1.0);
    model.set_current_kinetic_index(1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(time_points.count(), 0);
    // One dataChanged for the whole plate, although the selection was set twice. The assertion
    // also protects the access to the first entry below.
    ASSERT_EQ(cells.count(), 1);
    auto const roles = cells.at(0).at(2).value<QList<int>>();
    EXPECT_TRUE(roles.contains(PlateResultModel::HeatmapColorRole));
    EXPECT_TRUE(roles.contains(PlateResultModel::DisplayValueRole));
    // In Qt an empty role list means that all roles changed, so it has to be ruled out too;
    // otherwise the missing NameRole would prove nothing.
    EXPECT_FALSE(roles.isEmpty() || roles.contains(PlateResultModel::NameRole) || roles.contains(PlateResultModel::ExcludedRole));
    // Picking the newest cycle by hand turns following back on; there is no separate call for it.
    model.set_current_kinetic_index(2);
    EXPECT_TRUE(model.follow_latest());
    EXPECT_EQ(model.current_measurement(), 5);

    // A live reading of the last cycle's start joins that cycle.
    assay->set_transient_measurement(start + 60s, reading(3));
    values.assign(96, {0, 0.5, 1, 1.5, 2, 2.5, 3});
    assay->set_plate_well_result({"a", "b", "c", "d", "e", "f", "g"}, column_rows(values), column_rows(values));
    // The third cycle now owns columns 4, 5 and 6. The number of time points stays at 3, and
    // because the model is following, it moves on to column 6.
    model.refresh();
    EXPECT_EQ(model.kinetic_count(), 3);
    EXPECT_EQ(model.current_measurement(), 6);
}

// The null model and the new assay both have 96 wells, so the rows are kept and updated with
// dataChanged. A reset would make attached views rebuild. layout_changed is signalled each time,
// also on the way back to null.
TEST_F(PlateResultModelTest, AnotherAssayOfTheSameSizeKeepsTheRows)
{
    PlateResultModel model(nullptr);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(&model, &PlateResultModel::layout_changed);
    auto const assay = kinetic_assay();
    model.set_assay(assay);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(layout.count(), 1);
    model.set_assay(nullptr);
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(model.rowCount(), 96);
    EXPECT_FALSE(role(model, 0, PlateResultModel::AssignedRole).toBool());
}

TEST_F(PlateResultModelTest, CsvHoldsShortNamesThenProcessedValuesAsPlates)
{
    namespace plate = kivo::test::plate;
    auto samples = plate::samples({"a"});
    // Holds the separator and quotation marks, the two things that force a CSV field to be quoted
    // and escaped.
    samples.label = "S;1 \"x\"";
    auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>(plate::record_of(
        {.known = {}, .unknown = {samples}, .control = {}, .layout = plate::layout(96, {{1, samples.id, 0}})}));
    auto const assay = plate_assay(protocol);
    set_single_column(*assay, [](std::size_t) { return 1.0; },
                      [](std::size_t i) {
                          // A1 has no processed value and A3 an infinite one. The raw values are
                          // all 1, so raw output in place of processed would show up.
                          return i == 0 ? nan : i == 2 ? std::numeric_limits<double>::infinity() : 1234.5;
                      });
    PlateResultModel const model(assay);
    auto const short_name = role(model, 1, PlateResultModel::ShortNameRole).toString();
    // A precondition for the rest: without a separator in the short name, the CSV would not put
    // the quoting to the test.
    ASSERT_TRUE(short_name.contains(QLatin1Char(';')));

    // German number formatting would write 1.234,5. The export must follow the decimal point it is
    // given, not the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto const csv = model.to_csv(QStringLiteral("."), QStringLiteral(";"));
    // Two plates of a heading line and eight rows each, with an empty line between them: 9 + 1 + 9
    // = 19.
    EXPECT_EQ(csv.count(QLatin1Char('\n')), 19);
    auto const rows = results::read_back_by_python(csv, QStringLiteral(";"));
    ASSERT_EQ(rows.size(), 19U);
    EXPECT_EQ(rows[0], (QStringList{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(rows[1][0], QStringLiteral("A"));
    EXPECT_EQ(rows[1][2], short_name);
    EXPECT_EQ(rows[9], QStringList{QString()});
    // Row 11 is plate row A of the second block, its first field being the letter. A1 is NaN and
    // gives an empty field, while infinity in A3 is written out as text.
    EXPECT_EQ(rows[11][1], QString());
    EXPECT_EQ(rows[11][2], QStringLiteral("1234.5"));
    EXPECT_EQ(rows[11][3], QStringLiteral("∞ (Out of Range)"));
    EXPECT_EQ(rows[18][0], QStringLiteral("H"));
    EXPECT_EQ(rows[18].size(), 13);
}

} // namespace
} // namespace kivo::test::assay
