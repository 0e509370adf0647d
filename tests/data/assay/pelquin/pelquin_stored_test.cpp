// Every stored version of a Pelquin assay (frozen texts in fixtures/) reads, migrates step by step
// with its protocol and is written as version 10; the first version's labelled readings become
// label, readout and measurement tables, and version 6's tables and formulas take today's form.

#include "stored_fixtures.h"
#include "../result_texts.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/pelquin/pelquin_assay_serializer.h"
#include "data/assay/view/csv_export.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"
#include "data/format/number_specs.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace kivo::test::assay {
namespace {

namespace module = osr::foundation::data::module;
using data::assay::pelquin::PelquinAssay;
using Data = PelquinAssay::Data;
using Serializer = osr::foundation::data::Serializer<Data>;
using Cell = module::v4::TableCell;
using osr::foundation::data::v2::DoubleValue;

// Fixture names are either a bare version number, as in "6", or a version with a suffix for a
// special case, as in "1_rogue", so the loops below can build a name with std::to_string.
std::string text_of(std::string_view name)
{
    return stored_fixture("pelquin", name);
}

// Each fixture document has its own id, and these ids differ in the last two digits. The padding
// keeps the last group at twelve digits: 1 gives "...7e01" and 12 gives "...7e12". A number above
// 99 would make the group too long and the generator would throw.
boost::uuids::uuid id_of(unsigned number)
{
    return boost::uuids::string_generator()(fmt::format("2c9e8d7f-6a5b-4c3d-9e2f-1a0b9c8d7e{:02d}", number));
}

// Compares the URN exactly, so case matters, and returns the first match. A missing table throws,
// which fails the test at the lookup instead of handing back something empty. The reference points
// into data, so data has to outlive it and must not be a temporary whose table is kept.
module::v4::Table const& table(Data const& data, std::string_view urn)
{
    for (auto const& table : data.common.tables.value())
        if (table.urn == urn)
            return table;
    throw std::out_of_range(std::string(urn));
}

// The protocol steps the assay steps call: none in step 6, the protocol's step N - 1 after that.
std::vector<std::string> expected_steps(unsigned from)
{
    std::vector<std::string> steps;
    // From 5 this gives assay 5, protocol 5, assay 6, assay 7, protocol 6, and so on up to assay
    // 9, protocol 8. Step 6 adds no protocol line, which is why the protocol number lags by one
    // afterwards. From 10 the loop does not run and the list is empty.
    for (auto step = from; step < 10; ++step) {
        steps.push_back(fmt::format("Migrating assay {}", step));
        if (step != 6)
            steps.push_back(fmt::format("Migrating protocol {}", step < 6 ? step : step - 1));
    }
    return steps;
}

TEST(PelquinStoredTest, EveryVersionMigratesStepByStepWithItsProtocolAndWritesAsTen)
{
    for (unsigned version = 1; version <= 10; ++version) {
        SCOPED_TRACE(version);
        // A fresh capture for each version, set up before the load, keeps the steps of one version
        // out of the comparison for the next.
        LogCapture log;
        auto const loaded = Serializer::deserialize(text_of(std::to_string(version)));
        EXPECT_EQ(migration_steps(log), expected_steps(version));
        // The step list above says nothing about which document was migrated. The raw log text
        // names it by id, so the assay lines are checked once more against the id of this fixture.
        for (auto const& text : log.texts()) {
            if (text.starts_with("Migrating assay")) {
                EXPECT_TRUE(text.starts_with(fmt::format("Migrating assay {} from", boost::uuids::to_string(id_of(version)))));
            }
        }
        EXPECT_EQ(loaded.common.id, id_of(version));
        // A load counts as migrated for versions 1 to 9. The evaluation overrides are present
        // after loading version 10 alone; the migrated versions arrive without them.
        EXPECT_EQ(loaded.was_migrated(), version < 10);
        EXPECT_EQ(loaded.evaluation_overrides.has_value(), version == 10);

        // Parsing the written text again allows a check on the member names themselves: a member
        // the data type does not know must not come out on writing.
        auto const json = nlohmann::json::parse(Serializer::serialize(loaded));
        EXPECT_FALSE(json.contains("not_a_member"));
        expect_written_as_latest<Serializer>(loaded, "10");
    }
}

TEST(PelquinStoredTest, TheFirstVersionsReadingsLandOnTheirCuvettesInEveryReadout)
{
    PelquinAssay const assay{Serializer::deserialize(text_of("1"))};
    EXPECT_EQ(assay.current_readout_count(), 2U);
    auto const entries = assay.measurements();
    ASSERT_EQ(entries.size(), 3U);

    // Readout 0 in label-number order: the blank, the standard, the sample; readout 1 lacks the
    // standard, which gets a placeholder instead of the sample's reading.
    std::vector<std::pair<std::string, std::vector<double>>> const expected{
        {"Blank", {0.05, 0.051}}, {"Standard 1", {0.4, NAN}}, {"Sample 1", {0.7, 0.71}}};
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        SCOPED_TRACE(entry);
        // Entry and readout index the expected list in the same order as the assay returns them,
        // so a reading that slipped to a neighbouring cuvette shows up as a wrong value under the
        // right name.
        auto const& [name, values] = expected[entry];
        // The label is a variant of several label kinds. The generic lambda reads the name
        // whichever kind is held, so the blank, the standard and the sample go through one check.
        EXPECT_EQ(std::visit([](auto const& label) { return label.name; }, entries[entry].label), name);
        ASSERT_EQ(entries[entry].measurements.size(), values.size());
        for (std::size_t readout = 0; readout < values.size(); ++readout) {
            auto const read = entries[entry].measurements[readout].value;
            // NaN never equals itself, so the placeholder needs its own branch. The other values
            // are compared as floats because a reading that has been held as a float does not
            // match a double literal such as 0.051 exactly.
            if (std::isnan(values[readout]))
                EXPECT_TRUE(std::isnan(read));
            else
                EXPECT_FLOAT_EQ(static_cast<float>(read), static_cast<float>(values[readout]));
        }
    }
    // Label indexes follow the order of the entries above: 1 is the standard and 2 the sample.
    // std::get throws when the label is of another kind, so the kind is checked along with the
    // values.
    auto const standard = std::get<data::well_data::KnownLabel>(*assay.label(1));
    EXPECT_EQ(standard.concentration, 10.0F);
    EXPECT_EQ(standard.short_name, "ST_0");
    EXPECT_EQ(std::get<data::well_data::UnknownLabel>(*assay.label(2)).dilution, 2.0F);

    // Label-table modules are gone; every load makes new table ids.
    auto const again = Serializer::deserialize(text_of("1"));
    // Two loads of the same text give different ids for the same table, so a table has to be found
    // by its URN and not by an id remembered from an earlier load.
    EXPECT_NE(table(again, "osr.plq.data.assay.assay.readouts").id,
              table(assay.data(), "osr.plq.data.assay.assay.readouts").id);
}

TEST(PelquinStoredTest, AReadingWithoutALabelIsDroppedAndTheOldFormKept)
{
    LogCapture log;
    auto const loaded = Serializer::deserialize(text_of("1_rogue"));
    EXPECT_EQ(log.count("Rogue measurement without a label found while migrating. Ignoring it."), 1U);
    // The text is version 1, yet the data does not report itself as migrated once a reading has
    // been dropped. Code that asks was_migrated() therefore cannot take false to mean that the
    // text was already version 10.
    EXPECT_FALSE(loaded.was_migrated());
    PelquinAssay const assay{Data(loaded)};
    EXPECT_EQ(assay.measurement_count(1), 3U);
}

// The first edit stores the result in today's form: the readings the migration could not place
// stay dropped, and every other reading stays on its cuvette.
TEST(PelquinStoredTest, DroppedReadingsStayDroppedAfterTheNextSave)
{
    PelquinAssay assay{Serializer::deserialize(text_of("1_rogue"))};
    auto const before = assay.measurements();
    // Writing label 0 back unchanged is enough of an edit to bring the data into version 10. As no
    // value changes, the measurements taken before it can serve as the expected result after the
    // reload.
    assay.update_label(0, assay.label(0).value());
    auto const saved = Serializer::serialize(assay.data());
    EXPECT_EQ(nlohmann::json::parse(saved).at("derived_version"), "10");

    // The capture begins after the first load, which is the one that drops a reading. The count of
    // zero below therefore speaks for the reopened text alone.
    LogCapture log;
    PelquinAssay const reopened{Serializer::deserialize(saved)};
    EXPECT_EQ(log.count("Rogue measurement without a label found while migrating. Ignoring it."), 0U);
    EXPECT_EQ(reopened.current_readout_count(), assay.current_readout_count());
    for (std::size_t readout = 0; readout < assay.current_readout_count(); ++readout)
        EXPECT_EQ(reopened.measurement_count(readout), assay.measurement_count(readout));
    auto const after = reopened.measurements();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t entry = 0; entry < after.size(); ++entry) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(after[entry].measurements.size(), before[entry].measurements.size());
        for (std::size_t k = 0; k < after[entry].measurements.size(); ++k) {
            auto const was = before[entry].measurements[k].value;
            auto const is = after[entry].measurements[k].value;
            // The values are compared exactly, since a save and a load must not alter them. The
            // second half is needed for placeholders: a NaN on both sides counts as unchanged,
            // while a NaN on one side fails.
            EXPECT_TRUE(was == is || (std::isnan(was) && std::isnan(is)));
        }
    }
}

TEST(PelquinStoredTest, AnUnreadableLabelFailsTheDocumentWithoutLoggingItsText)
{
    LogCapture log;
    // The load must throw and not return partly filled data. The log is examined afterwards, as
    // the failure line is written before the exception reaches the caller.
    EXPECT_THROW((void)Serializer::deserialize(text_of("1_malformed")), std::runtime_error);
    auto const texts = log.texts();
    auto const failed = std::ranges::find_if(
        texts, [](std::string const& text) { return text.starts_with("Migrating assay failed. Error: "); });
    // This has to be an ASSERT: the lines below dereference the iterator, which is not allowed at
    // the end of the list.
    ASSERT_NE(failed, texts.end());
    // The failure line must identify the document by its id, 12 for this fixture, and must leave
    // out the run's name, which is content of the document.
    EXPECT_NE(failed->find(boost::uuids::to_string(id_of(12))), std::string::npos);
    EXPECT_EQ(failed->find("Malformed run"), std::string::npos);
}

TEST(PelquinStoredTest, VersionSixTablesTakeNumbersShortNamesAndTheNewFormulaNames)
{
    auto const loaded = Serializer::deserialize(text_of("6"));
    namespace specs = data::format::number_specs;
    // Cells compare with their number spec, so the expected spec has to match in full. It is the
    // shared one for the quantity with the suffix replaced by the unit expected for this document.
    auto absorbance = specs::ABSORBANCE_SPEC;
    absorbance.suffix = "OD";
    auto concentration = specs::CONCENTRATION_SPEC;
    concentration.suffix = "mg/l"; // the regression module's unit: the first non-empty one

    auto const& results = table(loaded, "osr.plq.data.assay.assay.samples_result");
    // The spec follows the column: absorbance, concentration, then dilution. The cell after those
    // stays text even though "0.5" reads as a number.
    EXPECT_EQ(results.rows[0][1], Cell(DoubleValue{0.812, absorbance}));
    EXPECT_EQ(results.rows[0][2], Cell(DoubleValue{12.5, concentration}));
    EXPECT_EQ(results.rows[0][3], Cell(DoubleValue{2.0, specs::DILUTION_SPEC}));
    EXPECT_EQ(results.rows[0][4], Cell(std::string("0.5")));
    // Text that is not a number, here an empty cell and "abc", is kept as it is instead of
    // becoming NaN. The 3.0 is a number without a spec.
    EXPECT_EQ(results.rows[1][1], Cell(std::string()));
    EXPECT_EQ(results.rows[1][2], Cell(std::string("abc")));
    EXPECT_EQ(results.rows[1][3], Cell(DoubleValue{3.0, std::nullopt}));
    // A decimal comma is not read as a number, so "0,812" stays text and nothing is lost.
    EXPECT_EQ(results.rows[2][1], Cell(std::string("0,812")));
    // These two URNs fall outside the conversion, so their "0.3" stays text. The second differs
    // from the samples table above by its capital S alone.
    EXPECT_EQ(table(loaded, "osr.plq.data.assay.assay.b0_result").rows[0][1], Cell(std::string("0.3")));
    EXPECT_EQ(table(loaded, "osr.plq.data.assay.assay.Samples_result").rows[0][1], Cell(std::string("0.3")));

    std::vector<std::string> formulas;
    // Rows can be shorter than the header, so the size is checked before the third cell is read.
    // That cell must be set and hold text.
    for (auto const& row : table(loaded, "osr.plq.data.assay.assay.validation_result").rows)
        if (row.size() > 2)
            formulas.push_back(std::get<std::string>(*row[2]));
    EXPECT_EQ(formulas, (std::vector<std::string>{"ST_0/BK", "ST_9 - BK", "ST_0", "ST_2 + first_2", "BKs", "ST_6"}));

    auto const& blanks = table(loaded, "osr.plq.data.assay.assay.blanks");
    EXPECT_EQ(blanks.column_names, (std::vector<std::string>{"name", "short_name"}));
    // Short names are numbered by row. Blanks and standards count from 0, so the third blank is
    // BK_2 and the first standard ST_0, whereas the first sample is S1.
    EXPECT_EQ(blanks.rows[2], (module::v4::TableRow{Cell(std::string("Blank c")), Cell(std::string("BK_2"))}));
    auto const& standards = table(loaded, "osr.plq.data.assay.assay.standards");
    EXPECT_EQ(standards.column_names, (std::vector<std::string>{"name", "short_name", "concentration"}));
    EXPECT_EQ(standards.rows[0][1], Cell(std::string("ST_0")));
    EXPECT_EQ(standards.rows[1].size(), 2U); // a row without a name keeps its short name beside it
    EXPECT_EQ(standards.rows[1][1], Cell(std::string("ST_1")));
    EXPECT_EQ(standards.rows[2][2], Cell(DoubleValue{3.0, std::nullopt}));
    EXPECT_EQ(table(loaded, "osr.plq.data.assay.assay.samples").rows[0][1], Cell(std::string("S1")));
}

TEST(PelquinStoredTest, TheStepIntoTheCommonAssayRecordTakesTheLastFittingModule)
{
    auto const loaded = Serializer::deserialize(text_of("8"));
    // The pointer-like access below needs a value, hence the ASSERT. Versions 8 and 9 both end up
    // with fitting parameters, while version 7 ends up with none.
    ASSERT_TRUE(loaded.fitting_parameters);
    EXPECT_EQ(loaded.fitting_parameters->parameters.at(0).name, "b");
    EXPECT_FALSE(table(loaded, "osr.plq.data.assay.assay.meta_data").rows.empty());
    EXPECT_TRUE(Serializer::deserialize(text_of("9")).fitting_parameters);
    EXPECT_FALSE(Serializer::deserialize(text_of("7")).fitting_parameters);
}

TEST(PelquinStoredTest, TheLatestVersionKeepsItsTablesThroughAWriteAndARead)
{
    auto const loaded = Serializer::deserialize(text_of("10"));
    auto const reread = Serializer::deserialize(Serializer::serialize(loaded));
    EXPECT_EQ(reread.common.tables, loaded.common.tables);
    PelquinAssay const assay{Data(reread)};
    // This is the float 0.1 widened to double. Exact equality holds because the write keeps all
    // the digits needed to read the same number back.
    EXPECT_EQ(assay.measurement(0, 0)->value, 0.10000000149011612);
    EXPECT_EQ(assay.name(), "Run 10");
    EXPECT_TRUE(assay.measurements().at(1).excluded);
}

class PelquinStoredReasonsTest : public EnglishTest {
protected:
    PelquinStoredReasonsTest()
        : EnglishTest([] {
            // The reason text is added to the shared texts before the base class receives them, so
            // the expected wording in the test below is fixed here.
            auto texts = results::result_texts();
            texts.insert(QStringLiteral("validation-reason-unknown-variable"),
                         QStringLiteral("It names a value this result does not have."));
            return texts;
        }())
    {
    }
};

// A direct result stored while a failed formula's reason stood in the value's text id, and the
// reason stood before the blank correction in the validation table (fixture written once then):
// its value and criteria still say why, and its CSV has the reason last, after the blank
// correction.
TEST_F(PelquinStoredReasonsTest, AResultStoredWithTheReasonsInTheirEarlierPlacesStillSaysWhy)
{
    auto const assay = std::make_shared<PelquinAssay>(Serializer::deserialize(text_of("10_reasons")));
    QString const no_finite_value = QStringLiteral("Out of Range: division by zero or a number beyond any value");
    QString const unknown = QStringLiteral("It names a value this result does not have.");

    // Row 0 has no finite result, so its value cell shows the reason where a number would
    // otherwise stand.
    data::assay::view::ResultModel const samples(assay, data::well_data::LabelType::Samples);
    ASSERT_EQ(samples.rowCount(), 2);
    EXPECT_EQ(samples.data(samples.index(0, 2), Qt::DisplayRole).toString(), no_finite_value);

    // Row 1 is the criterion "Unknown", the second one in the CSV below. Its reason stands in the
    // last column and is also marked by a role, so a view can tell a reason from ordinary text.
    data::assay::view::ValidationResultModel const validation(assay);
    ASSERT_EQ(validation.columnCount(), 4);
    EXPECT_EQ(validation.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Reason"));
    EXPECT_EQ(validation.data(validation.index(1, 3), Qt::DisplayRole).toString(), unknown);
    EXPECT_TRUE(validation.data(validation.index(1, 3), data::assay::view::ValidationResultModel::IsReasonRole).toBool());

    // The point is the decimal sign and the comma parts the fields, which gives "0.300" between
    // commas.
    auto const csv = data::assay::view::csv_export_document(*assay, {QStringLiteral("."), QStringLiteral(",")});
    EXPECT_TRUE(csv.contains(QStringLiteral("\nSerum,0.300,%1\n").arg(no_finite_value))) << csv.toStdString();
    // Rows without a reason still end in a comma, so each row has five fields like the header.
    // "Serum high" fails without a reason.
    EXPECT_TRUE(csv.endsWith(QStringLiteral("Assay Validation\n"
                                            "Status,Name,Formula,Blank correction,Reason\n"
                                            "Pass,Blank low,BK[0] < 0.1,On,\n"
                                            "Fail,Unknown,XY_9[0] > 1,Off,%1\n"
                                            "Fail,Serum high,U1[0] > 1,Off,\n")
                                .arg(unknown)))
        << csv.toStdString();
}

TEST(PelquinStoredTest, VersionsOutsideTheTableAreRefused)
{
    // Both ends are covered: 11 is above the highest known version, and 0 lies below the first
    // one. Each has its own message.
    expect_versions_refused<Serializer>(text_of("10"),
                                        {{"11", "Future version 11 (max 10)"}, {"0", "Unknown version 0"}});
}

} // namespace
} // namespace kivo::test::assay
