// The label of every well of a plate protocol, from its layout and its component tables.
#include "plate_components.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace kivo::test::plate;
using data::protocol::miravex::MiravexProtocol;

// Fails loudly on a wrong well: at() throws beyond the plate, value() throws on an empty well, and
// std::get throws when the well holds another kind of label. The result refers into the given
// labels, so these must outlive it.
template<class Label>
Label const& label_at(MiravexProtocol::WellLabels const& labels, std::size_t well)
{
    return std::get<Label>(labels.at(well).value());
}

// Counts the wells whose optional holds a label. The cast turns the signed count into the unsigned
// type the tests compare with.
std::size_t assigned_count(MiravexProtocol::WellLabels const& labels)
{
    return static_cast<std::size_t>(std::ranges::count_if(labels, [](auto const& label) { return label.has_value(); }));
}

} // namespace

TEST(PlateLabels, StandardsSamplesAndControlsGetTheirLabels)
{
    auto const standards = standard({1.5, 3.0, 6.0}, "mg/l", true);
    auto const group = samples({"S-1", "S-2"});
    auto const control = blank("BK", true, 2);
    // A layout entry gives the well, the component's id and the row in that component's table: {1,
    // standards.id, 2} puts the third standard into well 1.
    MiravexProtocol const protocol(record_of(
        {.known = {standards},
         .unknown = {group},
         .control = {control},
         .layout = layout(96, {{0, standards.id, 0}, {1, standards.id, 2}, {12, group.id, 1}, {13, group.id, 1},
                               {95, control.id, 1}, {94, control.id, 0}})}));

    auto const labels = protocol.assigned_labels();
    ASSERT_EQ(labels.size(), 96);
    // One for each of the six layout entries; the other 90 wells stay empty.
    EXPECT_EQ(assigned_count(labels), 6);

    auto const& first = label_at<data::well_data::KnownLabel>(labels, 0);
    // A standard is named by its component's name and its row counted from 0, as it is short-named.
    EXPECT_EQ(first.name, "Standard #0");
    EXPECT_EQ(first.short_name, "ST_0");
    EXPECT_EQ(first.component_id, standards.id);
    EXPECT_EQ(first.component_row, 0U);
    EXPECT_EQ(first.concentration, 1.5F);
    EXPECT_TRUE(first.use_as_blank);
    // The number comes from the table row, not from the well: well 1 holds row 2.
    EXPECT_EQ(label_at<data::well_data::KnownLabel>(labels, 1).name, "Standard #2");
    EXPECT_EQ(label_at<data::well_data::KnownLabel>(labels, 1).short_name, "ST_2");

    auto const& sample = label_at<data::well_data::UnknownLabel>(labels, 12);
    // The name is the id cell of row 1, whereas the short name is built from the row number
    // itself.
    EXPECT_EQ(sample.name, "S-2");
    EXPECT_EQ(sample.short_name, "SA_1");
    EXPECT_EQ(sample.dilution, 2.0F);
    EXPECT_EQ(labels[12], labels[13]); // replicates share their label

    auto const& blank_well = label_at<data::well_data::ControlLabel>(labels, 95);
    EXPECT_EQ(blank_well.name, "Blank");
    EXPECT_EQ(blank_well.short_name, "BK");
    EXPECT_EQ(blank_well.control_type, data::well_data::ControlLabelType::Subtraction);
    EXPECT_TRUE(blank_well.enabled);
    EXPECT_EQ(label_at<data::well_data::ControlLabel>(labels, 94).component_row, 0U);

    auto const wells = protocol.q_assigned_wells();
    // There is one entry per well of the plate, empty wells included, so the index is the well
    // number.
    EXPECT_EQ(wells.size(), 96);
    EXPECT_TRUE(wells[0] && wells[95] && !wells[2]);
}

TEST(PlateLabels, MalformedLayoutRowsGiveEmptyWells)
{
    auto const standards = standard({1.0, 2.0, 3.0});
    auto without_row_column = layout(96, {{0, standards.id, 0}});
    // Columns are found by name, so renaming the second one leaves the layout without a row
    // column.
    without_row_column.column_names = {"component_id", "position"};
    auto double_row = layout(96, {});
    // The row number is 0 but stored as a double; it must not be taken for row 0.
    double_row.rows[0] = {v3::TableCell(standards.id), v3::TableCell(0.0)};
    auto unconfigured = standards;
    // The table and its rows stay intact; only the configuration is missing, and that alone leaves
    // the well empty.
    unconfigured.config.reset();

    struct Case {
        char const* what;
        PlateSetup setup;
    };
    // Each case places a single entry in well 0, so a count of zero means that this entry was
    // rejected. The unknown component is a fresh sample group whose id is not among the components
    // of the setup.
    for (auto const& [what, setup] :
         {Case{"no row column", {.known = {standards}, .layout = without_row_column}},
          Case{"row as double", {.known = {standards}, .layout = double_row}},
          Case{"row beyond the table", {.known = {standards}, .layout = layout(96, {{0, standards.id, 5}})}},
          Case{"negative row", {.known = {standards}, .layout = layout(96, {{0, standards.id, -1}})}},
          Case{"unknown component", {.known = {standards}, .layout = layout(96, {{0, samples({"x"}).id, 0}})}},
          Case{"no configuration", {.known = {unconfigured}, .layout = layout(96, {{0, unconfigured.id, 0}})}}}) {
        auto const labels = MiravexProtocol(record_of(setup)).assigned_labels();
        // A bad entry empties its well but does not shorten the result.
        EXPECT_EQ(labels.size(), 96) << what;
        EXPECT_EQ(assigned_count(labels), 0) << what;
    }
}

TEST(PlateLabels, CellsOfTheWrongKindGiveDefaults)
{
    auto const nan = std::numeric_limits<double>::quiet_NaN();
    auto text_concentration = standard({1.0});
    // The text "10" looks like a number but is not converted: the concentration becomes NaN.
    text_concentration.table.rows[0][0].emplace(std::in_place_type<std::string>, "10");
    auto no_concentration_column = standard({1.0});
    no_concentration_column.table.column_names = {"value"};
    auto nan_dilution = samples({"a"});
    nan_dilution.table.rows[0][1].emplace(std::in_place_type<double>, nan);
    auto no_dilution_column = samples({"a"});
    no_dilution_column.table.column_names = {"id"};
    auto no_id = samples({"a"});
    // Clears the id cell itself, leaving the row in place.
    no_id.table.rows[0][0].reset();

    // The five faulty components go to wells 0 to 4. Unlike a malformed layout entry, a bad
    // component cell still gives the well its label, with a default in place of the value.
    MiravexProtocol const protocol(record_of(
        {.known = {text_concentration, no_concentration_column},
         .unknown = {nan_dilution, no_dilution_column, no_id},
         .layout = layout(96, {{0, text_concentration.id, 0}, {1, no_concentration_column.id, 0},
                               {2, nan_dilution.id, 0}, {3, no_dilution_column.id, 0}, {4, no_id.id, 0}})}));
    auto const labels = protocol.assigned_labels();
    EXPECT_TRUE(std::isnan(label_at<data::well_data::KnownLabel>(labels, 0).concentration));
    EXPECT_TRUE(std::isnan(label_at<data::well_data::KnownLabel>(labels, 1).concentration));
    // A dilution that is NaN or has no column becomes 1, while a concentration in the same
    // position becomes NaN.
    EXPECT_EQ(label_at<data::well_data::UnknownLabel>(labels, 2).dilution, 1.0F);
    EXPECT_EQ(label_at<data::well_data::UnknownLabel>(labels, 3).dilution, 1.0F);
    EXPECT_EQ(label_at<data::well_data::UnknownLabel>(labels, 4).name, "");
    // The short name needs only the row number, so it survives the missing id.
    EXPECT_EQ(label_at<data::well_data::UnknownLabel>(labels, 4).short_name, "SA_0");
}

TEST(PlateLabels, B0ControlsAndLayoutLengths)
{
    auto const zero = b0("B0", false);
    // A 96-well plate has wells 0 to 95, so the entry for well 99 is dropped and the one for well
    // 3 remains.
    auto longer = layout(100, {{99, zero.id, 0}, {3, zero.id, 0}});
    auto const labels = MiravexProtocol(record_of({.control = {zero}, .layout = longer})).assigned_labels();
    ASSERT_EQ(labels.size(), 96);
    auto const& control = label_at<data::well_data::ControlLabel>(labels, 3);
    EXPECT_EQ(control.control_type, data::well_data::ControlLabelType::B0);
    EXPECT_FALSE(control.enabled);
    EXPECT_EQ(assigned_count(labels), 1);

    // A layout of four rows describes only wells 0 to 3; the result is still filled up to 96 with
    // empty wells.
    auto const shorter = MiravexProtocol(record_of({.control = {zero}, .layout = layout(4, {{3, zero.id, 0}})}));
    EXPECT_EQ(assigned_count(shorter.assigned_labels()), 1);
    EXPECT_EQ(shorter.assigned_labels().size(), 96);
}
