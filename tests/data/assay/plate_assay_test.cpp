// The plate assay base: readings, labelled wells, per-well results, heat-map settings and the
// kinetic plot.

#include "assay_fixture.h"
#include "plate_components.h"

#include "data/assay/measurement_conversions.h"
#include "data/assay/unread_plates.h"
#include "data/assay/view/kinetic_plot.h"
#include "foundation/plot/plot.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <string>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::BaseAssay;
using data::assay::PlateAssay;
using data::assay::PlateMeasurement;
using namespace std::chrono_literals;

// Well n reads value + n, so a value tells both its plate and its well: well 5 of plate(96, 1)
// reads 6. All wells share one time and one unit.
PlateMeasurement plate(std::size_t wells, double value)
{
    PlateMeasurement reading;
    for (std::size_t well = 0; well < wells; ++well)
        reading.values.push_back({value + static_cast<double>(well), std::chrono::system_clock::time_point(1s), "OD"});
    return reading;
}

// Keeps the order in which the assay lists a well's readings, so the tests can check the order of
// evaluation as well as the values.
std::vector<double> values_of(data::assay::LabelledMeasurements const& well)
{
    std::vector<double> values;
    for (auto const& reading : well.measurements)
        values.push_back(reading.value);
    return values;
}

// The plates of each cycle by quantity, an unread one marked with "-".
std::vector<std::vector<std::string>> cycle_plates(osr::foundation::data::module::v1::KineticData const& kinetic)
{
    std::vector<std::vector<std::string>> cycles;
    for (auto const& cycle : kinetic.measurements) {
        auto& plates = cycles.emplace_back();
        for (auto const& plate : cycle.measurements)
            plates.push_back(plate.values.front().quantity + (std::isnan(plate.values.front().value.value.value()) ? "-" : ""));
    }
    return cycles;
}

// Only a last cycle that holds the first plates of a whole cycle, and fewer, is filled up: the
// protocol's plates, or else those of the cycle before it.
TEST(PlateAssayTest, OnlyALastCycleCutShortIsFilledUpWithTheUnreadPlates)
{
    using Plates = std::vector<std::vector<std::string>>;
    // An empty protocol list means that the protocol names no plates. The stored and filled lists
    // hold one inner list per cycle, and a trailing "-" in the filled one marks a plate added as
    // unread.
    struct Case {
        char const* name;
        std::vector<std::string> protocol;
        Plates stored;
        Plates filled;
    };
    // With protocol C, D and a last cycle of A, the protocol does not begin with A, so the cycle
    // before it, A, B, supplies the missing B. A last cycle of B is left alone, because B is not
    // the first plate of A, B. A sole cycle without protocol plates has nothing to be measured
    // against and stays as it is.
    for (auto const& [name, protocol, stored, filled] :
         {Case{"cut short", {}, {{"A", "B", "C"}, {"A"}}, {{"A", "B", "C"}, {"A", "B-", "C-"}}},
          Case{"whole", {"A", "B"}, {{"A", "B"}, {"A", "B"}}, {{"A", "B"}, {"A", "B"}}},
          Case{"the only cycle", {}, {{"A"}}, {{"A"}}},
          Case{"the only cycle, of the protocol", {"A", "B", "C"}, {{"A"}}, {{"A", "B-", "C-"}}},
          Case{"the only cycle, whole", {"A"}, {{"A"}}, {{"A"}}},
          Case{"cut short, of the protocol", {"A", "B"}, {{"A", "B"}, {"A"}}, {{"A", "B"}, {"A", "B-"}}},
          Case{"cut short, not of the protocol", {"C", "D"}, {{"A", "B"}, {"A"}}, {{"A", "B"}, {"A", "B-"}}},
          Case{"begun otherwise", {"A", "B"}, {{"A", "B"}, {"B"}}, {{"A", "B"}, {"B"}}}}) {
        // Each quantity becomes a plate of two wells reading 1 and 2. Both are finite, so a NaN
        // found later can come only from filling up.
        osr::foundation::data::module::v1::KineticData kinetic;
        for (auto const& cycle : stored) {
            auto& record = kinetic.measurements.emplace_back();
            for (auto const& quantity : cycle)
                record.measurements.push_back({data::assay::to_stored_well_measurements(
                    {{{1.0, {}, quantity}, {2.0, {}, quantity}}})});
        }
        data::assay::fill_up_last_cycle(kinetic, protocol);
        EXPECT_EQ(cycle_plates(kinetic), filled) << name;
        // An added plate must have as many wells as the plates that were read. The texts compared
        // above look at the first well alone and would not show a missing second one.
        EXPECT_EQ(kinetic.measurements.back().measurements.back().values.size(), 2U) << name;
    }
}

TEST(PlateAssayTest, EndpointReadingsAndTheTransientOneAreEvaluated)
{
    auto const assay = plate_assay();
    assay->add_endpoint_measurement(plate(96, 1));
    assay->add_endpoint_measurement(plate(96, 2));
    // The transient reading comes after the stored endpoint readings: well 5 gives 1 + 5, 2 + 5
    // and 3 + 5.
    assay->set_transient_measurement(plate(96, 3));
    auto const wells = assay->measurements();
    ASSERT_EQ(wells.size(), 96U);
    EXPECT_EQ(values_of(wells[5]), (std::vector<double>{6, 7, 8}));
}

TEST(PlateAssayTest, KineticCyclesAreEvaluatedInOrderWhenTheEndpointIsEmpty)
{
    auto const assay = plate_assay();
    // Kinetic cycles are evaluated when there are no endpoint readings, so the endpoint list is
    // set to empty first.
    assay->set_endpoint_measurements({});
    for (int cycle = 0; cycle < 3; ++cycle) {
        auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(100 * cycle));
        // Two readings with the same start belong to one cycle, so six calls give a schedule of
        // three. Well 0 then reads 0, 1 from the first cycle, 10, 11 from the second and 20, 21
        // from the third.
        assay->add_kinetic_measurement(start, plate(2, 10.0 * cycle));
        assay->add_kinetic_measurement(start, plate(2, 10.0 * cycle + 1));
    }
    EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 3U);
    EXPECT_EQ(values_of(assay->measurements()[0]), (std::vector<double>{0, 1, 10, 11, 20, 21}));
}

TEST(PlateAssayTest, ShorterReadingsGiveFewerValuesAndUnassignedWellsAreNamedControls)
{
    auto const assay = plate_assay();
    // The longest reading sets the number of wells, 14. Well 2 is in both readings and has two
    // values, while well 13 is in the first alone and has one, with no placeholder for the other.
    assay->add_endpoint_measurement(plate(14, 0));
    assay->add_endpoint_measurement(plate(3, 0));
    auto const wells = assay->measurements();
    ASSERT_EQ(wells.size(), 14U);
    EXPECT_EQ(wells[2].measurements.size(), 2U);
    EXPECT_EQ(wells[13].measurements.size(), 1U);
    // An unassigned well still gets a label, a disabled control named by its position. Index 13
    // with twelve columns is row 1, column 1, counted from 0, hence "B2".
    auto const* control = std::get_if<data::well_data::ControlLabel>(&wells[13].label);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->name, "B2");
    EXPECT_EQ(control->control_type, data::well_data::ControlLabelType::Unassigned);
    EXPECT_FALSE(control->enabled);
    // Excluding an unassigned well has no effect on what measurements() reports, unlike the
    // assigned well in the next test.
    assay->set_well_excluded(13, true);
    EXPECT_FALSE(assay->measurements()[13].excluded);
}

TEST(PlateAssayTest, AssignedWellsCarryTheirLabelNameAndExclusion)
{
    namespace plate_setup = kivo::test::plate;
    auto const samples = plate_setup::samples({"a", "b"});
    // The layout assigns well 4 alone to the sample group, so this well carries a sample label and
    // not the unassigned control.
    auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>(plate_setup::record_of(
        {.known = {}, .unknown = {samples}, .control = {}, .layout = plate_setup::layout(96, {{4, samples.id, 1}})}));
    auto const assay = plate_assay(protocol);
    assay->add_endpoint_measurement(plate(96, 0));
    assay->set_well_excluded(4, true);
    // Renaming result row 0 must show in the label of the well that belongs to it. The name is
    // looked up when measurements() is called, which is why the call comes after both changes.
    assay->set_result_row_name(data::well_data::LabelType::Samples, 0, "renamed");
    auto const well = assay->measurements()[4];
    EXPECT_TRUE(well.excluded);
    EXPECT_EQ(std::get<data::well_data::UnknownLabel>(well.label).name, "renamed");
}

TEST(PlateAssayTest, StoredWritesDropTheTransientReading)
{
    auto const assay = plate_assay();
    assay->set_transient_measurement(std::chrono::system_clock::time_point(5s), plate(1, 0));
    EXPECT_EQ(assay->transient_scheduled_start(), std::chrono::system_clock::time_point(5s));
    // Setting a transient reading without a start also clears the start left by the reading before
    // it.
    assay->set_transient_measurement(plate(1, 0));
    EXPECT_FALSE(assay->transient_scheduled_start());
    // The spies are set up after the transient readings, so the counts below come from the kinetic
    // write alone.
    QSignalSpy stored(assay.get(), &BaseAssay::storable_data_changed);
    QSignalSpy kinetic(assay.get(), &BaseAssay::kinetic_result_changed);
    QSignalSpy evaluable(assay.get(), &BaseAssay::evaluable_data_changed);
    // Storing a cycle removes the transient reading as part of the same change:
    // evaluable_data_changed is sent once, not once for the new cycle and again for the removal.
    assay->add_kinetic_measurement({}, plate(1, 0));
    EXPECT_FALSE(assay->has_transient_measurement());
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(kinetic.count(), 1);
    EXPECT_EQ(evaluable.count(), 1);
    // Nothing is left to clear, so no further signal is sent and no needless evaluation is set
    // off.
    assay->clear_transient_measurement();
    EXPECT_EQ(evaluable.count(), 1);
}

TEST(PlateAssayTest, WellValuesOfAMissingColumnAreNaN)
{
    auto const assay = plate_assay();
    using Cell = data::table::ResultTableCell;
    // Two equal rows with a well name in column 0, a number in column 1 and text in column 2. The
    // column index passed below counts the name column too.
    PlateAssay::ResultRows rows(2, std::vector<Cell>{std::string("A1"), osr::foundation::data::v2::DoubleValue{1.5, {}},
                                                     std::string("x")});
    assay->set_plate_well_result({"well", "1", "2"}, rows, rows);
    EXPECT_EQ(assay->plate_well_result_measurement_count(), 3U);
    EXPECT_EQ(assay->plate_raw_well_values(1), (std::vector<double>{1.5, 1.5}));
    // Column 2 exists but holds text, and column 5 lies beyond the row. Both read as NaN, so a
    // caller has to expect NaN and not an exception.
    for (auto const column : {std::size_t{2}, std::size_t{5}})
        for (auto const value : assay->plate_processed_well_values(column))
            EXPECT_TRUE(std::isnan(value));
}

TEST(PlateAssayTest, EvaluatedWellTablesAreTakenAndStaleOnesEmptied)
{
    auto const assay = plate_assay();
    assay->set_plate_well_result({"well"}, {}, {});
    auto const clone = assay->clone_for_evaluation();
    // The clone stands for an evaluation that produced no tables. Taking over its outputs must
    // then empty the well table set above, or old results would remain on show beside new
    // readings.
    clone->common_data().tables.reset();
    // Set up after the table was written and the clone made, so the one signal counted is that of
    // taking over the outputs.
    QSignalSpy kinetic(assay.get(), &BaseAssay::kinetic_result_changed);
    assay->apply_evaluation_outputs(*clone);
    EXPECT_EQ(kinetic.count(), 1);
    EXPECT_TRUE(assay->plate_well_result_headers().empty());
}

TEST(PlateAssayTest, HeatmapSettersTouchEveryTimeAndResetsOnlyWhenSet)
{
    auto const assay = plate_assay();
    EXPECT_EQ(assay->heatmap_gradient_type(), "");
    EXPECT_EQ(assay->heatmap_scale_mode(), PlateAssay::ScaleMode::Linear);
    QSignalSpy touched(assay.get(), &BaseAssay::last_modified_changed);
    // No override has been set yet, so the reset changes nothing and must not mark the assay as
    // modified.
    assay->reset_heatmap_min_override();
    EXPECT_EQ(touched.count(), 0);
    // The second call sets the same name again and still counts, which gives 2. The two calls also
    // cover both string types that the setter takes.
    assay->set_heatmap_gradient_type(std::string_view("Radon"));
    assay->set_heatmap_gradient_type(std::string("Radon"));
    EXPECT_EQ(touched.count(), 2);
    // The set and the first reset each add one to the count of 2. The second reset finds no
    // override and adds none, which leaves 4.
    assay->set_heatmap_max_override(4.0);
    assay->reset_heatmap_max_override();
    assay->reset_heatmap_max_override();
    EXPECT_EQ(touched.count(), 4);
    EXPECT_FALSE(assay->heatmap_max_override());
}

TEST(PlateAssayTest, KineticPlotLabelsTimeInTheDurationUnit)
{
    auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>();
    // The method has to be kinetic for a plot to exist at all, and the duration unit chosen here
    // decides the unit of the time axis.
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Minutes);
    auto const assay = plate_assay(protocol);
    auto const plot = data::assay::view::make_kinetic_plot(*assay);
    // The assay has no readings, yet the plot exists with both units in place. The ASSERT guards
    // the dereferences that follow.
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->xUnit(), qtTrId("unit-minutes"));
    EXPECT_EQ(plot->yUnit(), "AU");
}

TEST(PlateAssayTest, AnEndpointAssayHasNoKineticPlot)
{
    // The view function gives no plot and the assay no series, so callers have to check either
    // result before they use it.
    EXPECT_FALSE(data::assay::view::make_kinetic_plot(*plate_assay()));
    EXPECT_FALSE(plate_assay()->kinetic_plot_series());
}

// The document hands the view plain series: one per well of the layout, before any reading too.
TEST(PlateAssayTest, KineticSeriesHoldOneSeriesPerLayoutWell)
{
    auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>();
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Hours);
    // The series come from the assay itself, without a plot object. They are returned by value, so
    // they outlive the temporary assay.
    auto const series = plate_assay(protocol)->kinetic_plot_series();
    ASSERT_TRUE(series);
    EXPECT_EQ(series->shape, data::assay::KineticPlotSeries::Shape::PerWell);
    EXPECT_EQ(series->axes.x_title, qtTrId("axis-time"));
    EXPECT_EQ(series->axes.x_unit, qtTrId("unit-hours"));
    EXPECT_EQ(series->axes.y_unit, "AU");
    // The number of series follows the protocol's layout and not the readings, so a series can be
    // matched to its well by position before the first cycle arrives.
    EXPECT_EQ(series->series.size(), static_cast<std::size_t>(protocol->plate_layout_well_count()));
    for (auto const& well : series->series)
        EXPECT_TRUE(well.points.empty());
}

} // namespace
} // namespace kivo::test::assay
