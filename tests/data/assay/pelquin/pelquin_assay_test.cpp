// The Pelquin assay: recording readings and labels per readout into its tables, reading them back
// for the evaluation, its plots and its copies.

#include "data/assay/view/regression_plot.h"
#include "data/assay/view/kinetic_plot.h"
#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "log/identity.h"
#include "log_capture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kivo::test::assay {
namespace {

using data::assay::WellMeasurement;
using data::assay::pelquin::PelquinAssay;
using data::protocol::pelquin::PelquinProtocol;
using data::well_data::ControlLabel;
using data::well_data::KnownLabel;
using data::well_data::LabelType;
using data::well_data::UnknownLabel;
using namespace std::chrono_literals;

// The fixed time lets a test compare the timestamp it reads back exactly.
WellMeasurement reading(double value)
{
    return {value, std::chrono::system_clock::time_point(1700000000s), {}};
}

// The component id and row are left empty for the assay to fill in, and use_as_blank is set so
// that a test can see the assay store it as false.
KnownLabel standard(std::string name, float concentration)
{
    return {.name = std::move(name), .short_name = "ST", .component_id = {}, .component_row = {},
            .concentration = concentration, .use_as_blank = true};
}

UnknownLabel sample(std::string name, float dilution)
{
    return {.name = std::move(name), .short_name = "SP", .component_id = {}, .component_row = {}, .dilution = dilution};
}

// The control type and the enabled flag differ on purpose from what the assay gives back, which is
// a disabled subtraction blank.
ControlLabel blank()
{
    return {.name = "Blank", .short_name = "BK", .component_id = {}, .component_row = {},
            .control_type = data::well_data::ControlLabelType::B0, .enabled = true};
}

// The generic visitor compiles as long as each kind of label has a name member of the same type.
std::string name_of(data::well_data::Label const& label)
{
    return std::visit([](auto const& held) { return held.name; }, label);
}

std::vector<double> values_of(data::assay::LabelledMeasurements const& entry)
{
    std::vector<double> values;
    for (auto const& measurement : entry.measurements)
        values.push_back(measurement.value);
    return values;
}

TEST(PelquinAssayTest, ANewAssayHoldsNothingButItsProtocolCopy)
{
    PelquinProtocol const protocol;
    PelquinAssay const assay{protocol};
    EXPECT_TRUE(assay.is_empty());
    EXPECT_EQ(assay.current_readout_count(), 0U);
    EXPECT_TRUE(assay.measurements().empty());
    EXPECT_TRUE(assay.kinetic_result().empty());
    // Missing tables and an empty list of tables both count as holding nothing.
    EXPECT_FALSE(assay.data().common.tables.has_value() && !assay.data().common.tables->empty());
    EXPECT_EQ(assay.common_data().type, 0);
    EXPECT_EQ(assay.creator_name(), "Pelquin");
    EXPECT_EQ(assay.creator_version(), identity::version);
    EXPECT_EQ(assay.document_type(), "osr.plq.data.assay.assay");
    EXPECT_EQ(assay.data().protocol, protocol.data());
    // The data are equal but the object is another one, so later changes to the caller's protocol
    // do not reach the assay.
    EXPECT_NE(assay.protocol().get(), &protocol);
}

TEST(PelquinAssayTest, TheFirstReadingMakesTheTablesAndReportsTheNewReadout)
{
    PelquinAssay assay{PelquinProtocol()};
    QSignalSpy counts(&assay, &PelquinAssay::current_measurement_count_changed);
    QSignalSpy readouts(&assay, &PelquinAssay::current_readout_count_changed);
    QSignalSpy evaluable(&assay, &PelquinAssay::evaluable_data_changed);
    QSignalSpy stored(&assay, &PelquinAssay::storable_data_changed);

    assay.add_measurement(reading(0.1), standard("Std 1", 5.0F));
    EXPECT_EQ(counts.count(), 1);
    // The signal's argument is the index of the readout that grew, not the new number of readings.
    EXPECT_EQ(counts.at(0).at(0).value<std::size_t>(), 0U);
    EXPECT_EQ(readouts.count(), 1);
    EXPECT_EQ(evaluable.count(), 1);
    // A lower bound, because making the tables may report stored changes more than once.
    EXPECT_GE(stored.count(), 1);
    assay.add_measurement(reading(0.2), sample("S 1", 2.0F));
    EXPECT_EQ(counts.count(), 2);
    // The second reading joins readout 0, which already exists, so the number of readouts is not
    // reported again.
    EXPECT_EQ(readouts.count(), 1);

    EXPECT_FALSE(assay.is_empty());
    // Values are stored in single precision: 0.1 comes back as the nearest float widened to
    // double, so comparing with 0.1 itself would fail.
    EXPECT_EQ(assay.measurement(0, 0)->value, 0.10000000149011612);
    EXPECT_EQ(assay.measurement(0, 0)->timestamp, std::chrono::system_clock::time_point(1700000000s));
    auto const label = std::get<KnownLabel>(*assay.label(0));
    EXPECT_EQ(label.name, "Std 1");
    EXPECT_EQ(label.concentration, 5.0F);
    // The label was handed in with use_as_blank set and without an id; the assay cleared the one
    // and supplied the other, along with row 0.
    EXPECT_FALSE(label.use_as_blank);
    EXPECT_TRUE(label.component_id.has_value());
    EXPECT_EQ(label.component_row, 0U);
}

TEST(PelquinAssayTest, FurtherReadingsFollowTheCuvettesOfTheFirstReadout)
{
    PelquinAssay assay{PelquinProtocol()};
    LogCapture log;
    // A subsequent reading takes its label from the cuvette at the same position in the first
    // readout. With no cuvettes yet there is none to take, so the call logs and creates no
    // readout.
    assay.add_subsequent_measurement(reading(1.0), 0);
    EXPECT_EQ(assay.current_readout_count(), 0U);
    EXPECT_TRUE(log.contains("Failed to find appropriate label in readout 0 for measurement 0. Cannot add subsequent "
                             "measurrement to readout 0"));

    assay.add_measurement(reading(0.5), sample("S 1", 1.0F));
    QSignalSpy readouts(&assay, &PelquinAssay::current_readout_count_changed);
    // Jumping from readout 0 to readout 3 also creates readouts 1 and 2, both empty, and reports
    // the new count once for all three.
    assay.add_subsequent_measurement(reading(0.6), 3);
    EXPECT_EQ(readouts.count(), 1);
    EXPECT_EQ(assay.current_readout_count(), 4U);
    EXPECT_EQ(assay.measurement_count(1), 0U);
    EXPECT_EQ(assay.measurement_count(3), 1U);
    // Counting by label type works in a later readout too, because its reading carries the label
    // of the first cuvette.
    EXPECT_EQ(assay.measurement_count(LabelType::Samples, 3), 1U);
    EXPECT_FLOAT_EQ(static_cast<float>(assay.measurement(0, 3)->value), 0.6F);
}

TEST(PelquinAssayTest, RemovingTheLastReadingOfTheFirstReadoutRemovesItsLabelToo)
{
    PelquinAssay assay{PelquinProtocol()};
    assay.add_measurement(reading(0.1), blank());
    assay.add_measurement(reading(0.2), blank());
    assay.add_subsequent_measurement(reading(0.3), 1);
    assay.add_subsequent_measurement(reading(0.4), 1);
    QSignalSpy counts(&assay, &PelquinAssay::current_measurement_count_changed);

    // Readout 1 drops from two readings to one. The labels belong to the first readout, so both
    // cuvettes stay.
    assay.remove_last_measurement(1);
    EXPECT_EQ(assay.measurement_count(1), 1U);
    EXPECT_EQ(assay.measurement_count(0), 2U);
    // In readout 0 the reading takes its cuvette's label along, so label 1 is gone while label 0
    // remains.
    assay.remove_last_measurement(0);
    EXPECT_EQ(assay.measurement_count(0), 1U);
    EXPECT_FALSE(assay.label(1));
    EXPECT_EQ(counts.count(), 2);

    assay.remove_last_measurement(1);
    assay.remove_last_measurement(1); // empty now
    assay.remove_last_measurement(7); // no such readout
    // One more than before: of the last three calls, just the first had a reading to remove, and
    // the other two must stay silent.
    EXPECT_EQ(counts.count(), 3);
}

TEST(PelquinAssayTest, ReadingsPastTheEndAreMissingAndUnknownReadoutsHaveNone)
{
    PelquinAssay assay{PelquinProtocol()};
    assay.add_measurement(reading(0.1), blank());
    // The arguments are the cuvette, then the readout. A position past the end of a known readout
    // gives a placeholder with a NaN value and the epoch as its time, while an unknown readout
    // gives no value at all.
    auto const missing = assay.measurement(5, 0);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(std::isnan(missing->value));
    EXPECT_EQ(missing->timestamp, std::chrono::system_clock::time_point{});
    EXPECT_FALSE(assay.measurement(0, 1));
    // B0 and Blanks name the same group when counting, as a blank is stored under one label table
    // whatever its control type was.
    EXPECT_EQ(assay.measurement_count(LabelType::B0, 0), assay.measurement_count(LabelType::Blanks, 0));
    EXPECT_EQ(assay.measurement_count(LabelType::Blanks, 0), 1U);
    EXPECT_EQ(assay.measurement_count(LabelType::Standards, 0), 0U);
}

TEST(PelquinAssayTest, BlanksAreSubtractedAsTheProtocolSays)
{
    for (auto const with_blank : {false, true}) {
        PelquinProtocol protocol;
        protocol.set_with_blank(with_blank);
        PelquinAssay assay{protocol};
        assay.add_measurement(reading(0.1), blank());
        // The stored label is disabled in both rounds; whether the blank is subtracted is decided
        // by the protocol when the readings are collected.
        auto const label = std::get<ControlLabel>(*assay.label(0));
        EXPECT_EQ(label.control_type, data::well_data::ControlLabelType::Subtraction);
        EXPECT_FALSE(label.enabled);
        // Compared with the protocol's own answer and not with the loop variable, so the check
        // holds whatever the setter makes of the value.
        EXPECT_EQ(std::get<ControlLabel>(assay.measurements().at(0).label).enabled, protocol.with_blank());
    }
}

TEST(PelquinAssayTest, UpdatingALabelRewritesOnlyWhatItsRowHolds)
{
    PelquinAssay assay{PelquinProtocol()};
    assay.add_measurement(reading(0.1), standard("Std", 5.0F));
    assay.add_measurement(reading(0.2), sample("S", 1.0F));
    assay.add_measurement(reading(0.3), blank());
    QSignalSpy changed(&assay, &PelquinAssay::label_changed);

    // For a standard the name is rewritten but the concentration stays 5, although 9 was passed. A
    // sample's dilution, in contrast, does change, from 1 to 4.
    assay.update_label(0, standard("Std renamed", 9.0F));
    auto const known = std::get<KnownLabel>(*assay.label(0));
    EXPECT_EQ(known.name, "Std renamed");
    EXPECT_EQ(known.concentration, 5.0F);
    assay.update_label(1, sample("S renamed", 4.0F));
    EXPECT_EQ(std::get<UnknownLabel>(*assay.label(1)).dilution, 4.0F);
    EXPECT_EQ(changed.count(), 2);

    LogCapture log;
    // A label of another kind than the stored one is refused with a log entry: the blank keeps its
    // name and no signal goes out.
    assay.update_label(2, sample("Not a blank", 3.0F));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(name_of(*assay.label(2)), "Blank");
    EXPECT_FALSE(log.texts().empty());
    // There are three cuvettes, so index 9 names none and nothing is reported as changed.
    assay.update_label(9, sample("Nobody", 1.0F));
    EXPECT_EQ(changed.count(), 2);
}

TEST(PelquinAssayTest, LaterReadoutsPairWithTheFirstByLabel)
{
    PelquinAssay assay{PelquinProtocol()};
    assay.add_measurement(reading(1.0), sample("A", 1.0F));
    assay.add_measurement(reading(2.0), sample("B", 1.0F));
    // The first reading added to a later readout pairs with A and the second with B, giving A the
    // values 1.0, 1.5, 1.7 and B the values 2.0, 2.5 and a gap.
    assay.add_subsequent_measurement(reading(1.5), 1);
    assay.add_subsequent_measurement(reading(2.5), 1);
    assay.add_subsequent_measurement(reading(1.7), 2); // readout 2 reached only the first cuvette

    auto const entries = assay.measurements();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(name_of(entries[0].label), "A");
    EXPECT_EQ(values_of(entries[0]).size(), 3U);
    EXPECT_FLOAT_EQ(static_cast<float>(values_of(entries[0])[2]), 1.7F);
    EXPECT_FLOAT_EQ(static_cast<float>(values_of(entries[1])[1]), 2.5F);
    // The gap is filled with NaN, so position 2 means readout 2 for each cuvette.
    EXPECT_TRUE(std::isnan(values_of(entries[1])[2]));
}

// Placeholders count like real readings, since it is their number that has to stay bounded.
std::size_t readings_in(std::vector<data::assay::LabelledMeasurements> const& entries)
{
    std::size_t count = 0;
    for (auto const& entry : entries)
        count += entry.measurements.size();
    return count;
}

// Readouts lacking most cuvettes, or naming one table over and over, as only a damaged or made-up
// file has them, once padded each cuvette of the first readout with a placeholder per readout:
// a small file made hundreds of millions. The readings made stay within the most a result file
// holds; the readouts past that are left out and said so, those before it are whole.
TEST(PelquinAssayTest, PaddingMissingReadingsStaysWithinWhatAResultHolds)
{
    struct Case {
        char const* what;
        std::size_t cuvettes;
        std::size_t readouts; // after the first
        bool name_the_first_table;
        bool left_out;
    };
    // This is 1048576 readings. 2048 cuvettes over 601 readouts would make 1230848, so at most 512
    // readouts fit; 1024 over 2048 would make 2097152, so at most 1024 fit; 2 over 3001 make 6002
    // and stay whole.
    constexpr std::size_t most = std::size_t{1} << 20;
    for (auto const& c : {Case{"one reading in each later readout", 2048, 600, false, true},
                          Case{"later readouts naming the first readout's table", 1024, 2047, true, true},
                          Case{"a kinetic run's readouts", 2, 3000, false, false}}) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        PelquinAssay assay{PelquinProtocol()};
        for (std::size_t cuvette = 0; cuvette < c.cuvettes; ++cuvette)
            assay.add_measurement(reading(1.0), sample(fmt::format("S{}", cuvette), 1.0F));
        if (c.name_the_first_table) {
            // Recording readings gives each readout its own table, so a shared one has to be
            // written into a copy of the record, from which the assay is then made anew.
            auto data = assay.data();
            auto& readouts = *std::ranges::find(*data.common.tables, std::string("osr.plq.data.assay.assay.readouts"),
                                                &osr::foundation::data::module::v4::Table::urn);
            readouts.rows.insert(readouts.rows.end(), c.readouts, readouts.rows.front());
            assay = PelquinAssay(std::move(data));
        } else {
            for (std::size_t readout = 1; readout <= c.readouts; ++readout) {
                // The kinetic case fills both cuvettes in each readout and needs no padding; the
                // other case records one reading and leaves the rest to be padded.
                auto const rows = c.cuvettes == 2 ? std::size_t{2} : std::size_t{1};
                for (std::size_t row = 0; row < rows; ++row)
                    assay.add_subsequent_measurement(reading(static_cast<double>(readout)), readout);
            }
        }

        auto const entries = assay.measurements();
        // The limit costs readouts, not cuvettes: each cuvette still has its entry.
        ASSERT_EQ(entries.size(), c.cuvettes);
        EXPECT_LE(readings_in(entries), most);
        auto const kept = entries.front().measurements.size();
        // Equal lengths show that the cut falls between readouts and not in the middle of one.
        for (auto const& entry : entries)
            EXPECT_EQ(entry.measurements.size(), kept);
        // The first readout comes on top of the later ones, hence the added one.
        EXPECT_EQ(kept < c.readouts + 1, c.left_out);
        auto const texts = log.texts();
        // Readouts count from 0, so with some number kept, that same number is the index of the
        // first one left out, and the count of later readouts is the index of the last.
        EXPECT_EQ(std::ranges::any_of(texts, [&](std::string const& text) {
                      return text.starts_with(fmt::format("Readouts {} to {} of assay", kept, c.readouts))
                             && text.ends_with("are left out: they would pad readings the result does not hold");
                  }),
                  c.left_out);
        // Where every readout names the first table, all values are 1.0 and the last one says
        // nothing about its readout.
        if (!c.name_the_first_table) {
            EXPECT_DOUBLE_EQ(values_of(entries.front()).back(), static_cast<double>(kept - 1));
        }
    }
}

// The stored list is read once for all cuvettes, not searched again for each: a list as long as a
// result file holds, over a long run, took seconds to read (here 7.7 s, now well under one).
TEST(PelquinAssayTest, ALongStoredExclusionListMarksTheCuvettesItNames)
{
    constexpr std::size_t cuvettes = 16384;
    PelquinAssay assay{PelquinProtocol()};
    for (std::size_t cuvette = 0; cuvette < cuvettes; ++cuvette)
        assay.add_measurement(reading(1.0), sample(fmt::format("S{}", cuvette), 1.0F));
    // The list starts out with 1048576 entries that name no cuvette, so the two real ones set
    // below are the exceptions.
    std::vector<std::uint64_t> indices(std::size_t{1} << 20, std::numeric_limits<std::uint64_t>::max());
    // Varying the entries keeps the list from being one value repeated; the smallest is 16384, one
    // past the last cuvette.
    for (std::size_t i = 0; i < indices.size(); i += 7)
        indices[i] = cuvettes + i; // beyond every cuvette
    // Position 5 is followed by over a million useless entries, and the other real one stands at
    // the very end, so a reader that stops early misses it.
    indices[5] = 3;
    indices.back() = cuvettes - 1;
    assay.ensure_evaluation_overrides().excluded_well_indices = indices;

    auto const entries = assay.measurements();
    ASSERT_EQ(entries.size(), cuvettes);
    std::vector<std::size_t> excluded;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].excluded)
            excluded.push_back(i);
    EXPECT_EQ(excluded, (std::vector<std::size_t>{3, cuvettes - 1}));
}

TEST(PelquinAssayTest, AReadoutWhoseTableIsMissingGetsANewEmptyOne)
{
    PelquinAssay assay{PelquinProtocol()};
    assay.add_measurement(reading(0.1), blank());
    auto data = assay.data();
    auto& tables = *data.common.tables;
    // The id has to be read before the table is erased. The row in the readouts table goes on
    // naming it, which is what leaves the readout without its table.
    auto const old_id = std::ranges::find(tables, std::string("osr.plq.data.assay.assay.measurements_0"),
                                          &osr::foundation::data::module::v4::Table::urn)
                            ->id;
    std::erase_if(tables, [](auto const& table) { return table.urn == "osr.plq.data.assay.assay.measurements_0"; });
    PelquinAssay broken{std::move(data)};
    // A readout whose table cannot be found counts as empty instead of failing.
    EXPECT_EQ(broken.measurement_count(0), 0U);
    // With no cuvette in the first readout there is no label to follow, so this adds no reading
    // and the count after the next call is 1, not 2.
    broken.add_subsequent_measurement(reading(0.2), 0);
    broken.add_measurement(reading(0.3), blank());
    EXPECT_EQ(broken.measurement_count(0), 1U);
    auto const rebuilt = broken.data();
    auto const table = std::ranges::find(*rebuilt.common.tables, std::string("osr.plq.data.assay.assay.measurements_0"),
                                         &osr::foundation::data::module::v4::Table::urn);
    ASSERT_NE(table, rebuilt.common.tables->end());
    // The rebuilt table keeps its urn but gets a fresh id. The count of 1 above shows that the
    // readout finds the new table.
    EXPECT_NE(table->id, old_id);
}

// A table that lacks a column it should have, as a damaged file gives it: counting and removing
// log and go on instead of letting an exception out.
TEST(PelquinAssayTest, ATableWithoutItsColumnIsCountedAndRemovedFromWithoutAnException)
{
    struct Case {
        char const* what;
        char const* urn;
        // What counting by the Blanks type gives, which can be 0 although the readout still holds
        // readings.
        std::size_t blanks_counted;
        // The readout's total count after the attempt to remove one; 2 means that nothing was
        // taken away.
        std::size_t readings_left;
    };
    // Without "label_table_id" every row counts as holding the nil uuid, which no label table has,
    // and the last reading's label cannot be read, so it stays; without "measurement_id" no
    // readout finds its table, and there is nothing to count or remove.
    for (auto const& c : {Case{"readings without their label column", "osr.plq.data.assay.assay.measurements_0", 0, 2},
                          Case{"readouts without their table column", "osr.plq.data.assay.assay.readouts", 0, 0}}) {
        SCOPED_TRACE(c.what);
        PelquinAssay assay{PelquinProtocol()};
        assay.add_measurement(reading(0.1), blank());
        assay.add_measurement(reading(0.2), blank());
        // The recorded data are copied and altered, since the assay's own methods write tables
        // with all their columns.
        auto data = assay.data();
        for (auto& table : *data.common.tables)
            if (table.urn == c.urn)
                table.column_names = {"renamed"};
        PelquinAssay damaged{std::move(data)};
        LogCapture log;
        // A start value that neither case expects, so a call that throws before assigning cannot
        // pass as a count of 0.
        std::size_t counted = 99;
        EXPECT_NO_THROW(counted = damaged.measurement_count(LabelType::Blanks, 0));
        EXPECT_EQ(counted, c.blanks_counted);
        EXPECT_NO_THROW(damaged.remove_last_measurement(0));
        // In the first case both readings must survive: the removal fails as a whole and does not
        // drop the reading while leaving its label.
        EXPECT_EQ(damaged.measurement_count(0), c.readings_left);
        auto const texts = log.texts();
        // Both cases log the failure, even the one where the readout has no table to remove from.
        EXPECT_TRUE(std::ranges::any_of(texts, [](std::string const& text) {
            return text.starts_with("Failed to remove the last measurement of readout 0. Error: ");
        }));
    }
}

TEST(PelquinAssayTest, TheKineticResultIsTakenFromTheEvaluatedClone)
{
    auto const assay = std::make_shared<PelquinAssay>(PelquinProtocol());
    assay->add_measurement(reading(0.1), blank());
    // The clone comes back as a more general type, and the cast shows that it is still a Pelquin
    // assay.
    auto const clone = std::dynamic_pointer_cast<PelquinAssay>(assay->clone_for_evaluation());
    ASSERT_TRUE(clone);
    // The clone stands for the same assay, hence the equal id, but has its own protocol object, so
    // the two can change independently.
    EXPECT_EQ(clone->id(), assay->id());
    EXPECT_NE(clone->protocol(), assay->protocol());
    clone->set_kinetic_result({{0.0, 0.1}, {60.0, 0.2}});
    EXPECT_TRUE(assay->kinetic_result().empty());

    QSignalSpy kinetic(assay.get(), &PelquinAssay::kinetic_result_changed);
    // A result set on the clone stays there until this call copies it over, which the original
    // reports with one signal.
    assay->apply_type_specific_evaluation_outputs(*clone);
    EXPECT_EQ(kinetic.count(), 1);
    EXPECT_EQ(assay->kinetic_result().size(), 2U);
}

TEST(PelquinAssayTest, PlotsOnlyForTheirKindOfProtocol)
{
    LogCapture log;
    PelquinProtocol endpoint;
    // A default protocol is neither kinetic nor a regression, so both makers return null and log
    // why.
    EXPECT_EQ(data::assay::view::make_kinetic_plot(PelquinAssay(endpoint)), nullptr);
    EXPECT_TRUE(log.contains("Cannot make a kinetic plot for an endpoint assay."));
    EXPECT_EQ(data::assay::view::make_regression_plot(PelquinAssay(endpoint)), nullptr);
    EXPECT_TRUE(log.contains("Cannot make a regression plot for a non-regression assay."));

    PelquinProtocol kinetic;
    kinetic.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    kinetic.set_kinetic_duration_unit(data::protocol::TimeUnit::Minutes);
    PelquinAssay assay{kinetic};
    auto const plot = data::assay::view::make_kinetic_plot(assay);
    ASSERT_TRUE(plot);
    auto const curves = plot->findChildren<osr::foundation::plot::PlotCurve*>();
    ASSERT_EQ(curves.size(), 1);
    // The result is set after the plot was made, so the curve must follow the assay's changes. Of
    // the three points the one with a NaN value is left out.
    assay.set_kinetic_result({{0.0, 0.1}, {120.0, 0.2}, {180.0, NAN}});
    ASSERT_EQ(curves[0]->samples().size(), 2U);
    // Results are in seconds and the axis in the protocol's unit: 120 seconds are 2 minutes.
    EXPECT_EQ(curves[0]->samples()[1].x(), 2.0);

    for (auto const with_standards : {false, true}) {
        PelquinProtocol regression;
        regression.set_analysis(data::protocol::Analysis::Regression);
        regression.set_with_standard(with_standards);
        auto const standard_curve = data::assay::view::make_regression_plot(PelquinAssay(regression));
        ASSERT_TRUE(standard_curve);
        // Standards add one curve to the two that a regression plot has without them.
        EXPECT_EQ(standard_curve->findChildren<osr::foundation::plot::PlotCurve*>().size(),
                  regression.with_standard() ? 3 : 2);
    }
}

TEST(PelquinAssayTest, AssignmentReplacesTheRecordButKeepsTheProtocolObject)
{
    PelquinAssay target{PelquinProtocol()};
    // Held from before the assignment, to show that a pointer handed out earlier still refers to
    // the assay's protocol afterwards.
    auto const protocol = target.protocol();
    PelquinAssay source{PelquinProtocol()};
    source.add_measurement(reading(0.1), blank());
    // The id is read before the move, as the source is not to be relied on after it.
    auto const id = source.id();
    target = std::move(source);
    EXPECT_EQ(target.id(), id);
    EXPECT_EQ(target.measurement_count(0), 1U);
    // The record and its id come from the source, but the target keeps its own protocol object.
    EXPECT_EQ(target.protocol(), protocol);
}

} // namespace
} // namespace kivo::test::assay
