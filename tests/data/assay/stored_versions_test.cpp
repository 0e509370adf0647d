// The stored form shared by the assay documents, over the test assay type: every stored version
// (frozen texts in fixtures/) reads, migrates step by step with its log lines and writes as the
// latest; versions outside the table are refused.

#include "stored_fixture.h"
#include "test_assay.h"
#include "test_assay_data.h"

#include "data/assay/meta_data_table.h"
#include "data/meta/meta_row.h"
#include "log_capture.h"

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace data::meta {
// GoogleTest finds this through argument-dependent lookup, so it has to stay in MetaRow's own
// namespace. With it, a failed row comparison prints the row's fields, the kind as its number.
void PrintTo(MetaRow const& row, std::ostream* out)
{
    *out << "{" << row.section << ", " << row.name << ", " << row.value << ", " << static_cast<int>(row.kind) << "}";
}
} // namespace data::meta

namespace kivo::test::assay {
namespace {

using data::meta::MetaKind;
using data::meta::MetaRow;

// Fixture ids differ only in their final character, the version digit. This holds for one digit: a
// version of 10 would give 37 characters, which is no UUID.
std::string id_of(unsigned version)
{
    return fmt::format("5a0e6c1e-3b7d-4f52-9a41-7c2d8e9f0a1{}", version);
}

// The migration lines of assays and their embedded protocols, in order.
std::vector<std::string> migration_lines(LogCapture const& log)
{
    std::vector<std::string> lines;
    // "Migrating " is 10 characters long, so the search from 10 stops at the space after the next
    // word. "Migrating assay <id> from version 2" becomes "Migrating assay" plus " 2", which drops
    // the id.
    for (auto const& text : log.texts())
        if (text.starts_with("Migrating "))
            lines.push_back(text.substr(0, text.find(' ', 10)) + text.substr(text.rfind(' ')));
    return lines;
}

// Rows of the first table whose urn marks it as the meta data table. A record with no tables, or
// with none of that urn, gives an empty list.
std::vector<MetaRow> meta_rows(TestAssayData const& data)
{
    for (auto const& table : data.common.tables.value_or(std::vector<osr::foundation::data::module::v4::Table>{}))
        if (table.urn == "osr.tst.data.assay.assay.meta_data")
            return data::assay::read_meta_rows(table, data::assay::shown_cell_text);
    return {};
}

// Runs the same checks on each frozen text, from the full chain of version 1 to version 4, which
// must log no migration at all.
TEST(StoredVersionsTest, EveryVersionMigratesStepByStepAndWritesAsTheLatest)
{
    for (unsigned version = 1; version <= 4; ++version) {
        SCOPED_TRACE(fmt::format("version {}", version));
        LogCapture log;
        auto const loaded = TestAssaySerializer::deserialize(fixture(version));

        std::vector<std::string> expected;
        // The embedded protocol is one version ahead of its assay, and the assay's line comes
        // first in each step. From version 2 the list is assay 2, protocol 3, assay 3, protocol 4.
        for (auto step = version; step < 4; ++step) {
            expected.push_back(fmt::format("Migrating assay {}", step));
            expected.push_back(fmt::format("Migrating protocol {}", step + 1));
        }
        EXPECT_EQ(migration_lines(log), expected);
        for (auto const& text : log.texts()) {
            // The version is taken from the line's own last character, so this checks only the id
            // and the wording. Which steps ran, and in what order, was settled by the comparison
            // above.
            if (text.starts_with("Migrating assay")) {
                EXPECT_EQ(text, fmt::format("Migrating assay {} from version {}", id_of(version), text.back()));
            }
        }
        EXPECT_EQ(loaded.was_migrated(), version < 4);
        EXPECT_EQ(loaded.common.id, boost::uuids::string_generator()(id_of(version)));

        auto const written = TestAssaySerializer::serialize(loaded);
        EXPECT_EQ(nlohmann::json::parse(written).at("derived_version"), "4");
        // The mark of a migration must not outlive writing: the reread record counts as
        // unmigrated. Comparing the two texts also shows that a second write changes nothing.
        auto const reread = TestAssaySerializer::deserialize(written);
        EXPECT_FALSE(reread.was_migrated());
        EXPECT_EQ(TestAssaySerializer::serialize(reread), written);
    }
}

TEST(StoredVersionsTest, TheOldestVersionKeepsItsReadingsNameAndFoldsItsMetaRows)
{
    auto const loaded = TestAssaySerializer::deserialize(fixture(1));
    // The copy is an rvalue, which picks the constructor that takes the record, and leaves
    // `loaded` whole for the checks below. With parentheses in place of the braces this would
    // declare a function.
    TestPlateAssay const assay{TestAssayData(loaded)};
    EXPECT_EQ(assay.name(), "Plate run 12");
    auto const readings = assay.endpoint_measurements();
    ASSERT_EQ(readings.size(), 1U);
    EXPECT_EQ(readings[0].values[0].value, 0.512);
    // NaN is unequal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(readings[0].values[1].value));

    // The old tables' rows (a number reads as empty, a missing section as "info"), then the
    // protocol's synopsis, in section order; the extra table is gone.
    EXPECT_EQ(assay.meta_rows(),
              (std::vector<MetaRow>{{"parameters", "wavelength", "405 nm", MetaKind::Text},
                                    {"parameters", "measurement-method", "measurement-method-endpoint", MetaKind::Text},
                                    {"parameters", "auto-measure", "", MetaKind::Check},
                                    {"analysis", "operator-note", "diluted twice", MetaKind::Text},
                                    {"analysis", "evaluation-method", "evaluation-none", MetaKind::Text},
                                    {"info", "device-type", "Zorvane", MetaKind::Text},
                                    {"info", "device-serial-number", "", MetaKind::Text}}));
    // `assay` was made from a copy, so this looks at the record just as the migration left it.
    ASSERT_EQ(loaded.common.tables->size(), 1U);
    EXPECT_EQ(loaded.common.tables->front().id, boost::uuids::string_generator()("0b7f2a9e-6c11-4d0e-8f3a-2e5b7c9d1a01"));

    // Version 1 has no such field of its own; the step from 2 to 3 fills it from what
    // common_assay_step returns. The assertion ends the test before an empty optional is
    // dereferenced.
    ASSERT_TRUE(loaded.fitting_parameters);
    EXPECT_EQ(loaded.fitting_parameters->parameters.at(0).name, "a");
    EXPECT_EQ(loaded.fitting_parameters->parameters.at(0).lower_bound, 0.0);
}

// Starts at version 2, so the step under test is the first to run and its input is the fixture
// itself.
TEST(StoredVersionsTest, TheStepIntoTheCommonAssayRecordKeepsTheLastFittingModule)
{
    auto const loaded = TestAssaySerializer::deserialize(fixture(2));
    ASSERT_TRUE(loaded.fitting_parameters);
    EXPECT_EQ(loaded.fitting_parameters->urn, "last");
    auto const rows = meta_rows(loaded);
    // Must be an assertion, since front() on an empty vector is undefined.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (MetaRow{"parameters", "wavelength", "450 nm, 490 nm", MetaKind::Text}));
}

// Adding a row after migration must reuse the table the migration made: a second table with the
// same urn would raise the count to 2. The new row is last because the info section comes after
// the others.
TEST(StoredVersionsTest, AMigratedAssayWritesItsMetaDataIntoTheMigratedTable)
{
    TestPlateAssay assay(TestAssaySerializer::deserialize(fixture(1)));
    assay.add_info_meta_data({{"measurements-end-time", "10:00"}});
    auto const& tables = *assay.common_data().tables;
    EXPECT_EQ(std::ranges::count(tables, std::string("osr.tst.data.assay.assay.meta_data"),
                                 &osr::foundation::data::module::v4::Table::urn),
              1);
    EXPECT_EQ(assay.meta_rows().back().name, "measurements-end-time");
}

// Nothing migrates here, so the values come straight from the fixture. An override that was not
// stored has to stay empty, as the heat map's maximum does beside its minimum of 0.5.
TEST(StoredVersionsTest, TheLatestVersionKeepsItsOverridesAndHeatMap)
{
    TestPlateAssay const assay(TestAssaySerializer::deserialize(fixture(4)));
    EXPECT_EQ(assay.heatmap_gradient_type(), "Radon");
    EXPECT_EQ(assay.heatmap_scale_mode(), data::assay::PlateAssay::ScaleMode::Logarithmic);
    EXPECT_EQ(assay.heatmap_min_override(), 0.5);
    EXPECT_FALSE(assay.heatmap_max_override());
    EXPECT_EQ(assay.effective_fitting_algorithm(), osr::foundation::math::FittingAlgorithm::FourPL);
    EXPECT_TRUE(assay.is_well_excluded(13));
    auto const& names = *assay.evaluation_overrides()->name_overrides;
    EXPECT_EQ(names.front().component_index, 1U);
    EXPECT_FALSE(names.front().component_id);
    EXPECT_EQ(assay.completeness(), data::assay::BaseAssay::Completeness::Complete)
        << "stored before runs said how they ended";
}

TEST(StoredVersionsTest, VersionsOutsideTheTableAreRefused)
{
    // Returns the refusal's message, or "accepted" when the text is read, so a wrong success shows
    // up as a plain mismatch. The text holds nothing but the version, so the version has to be
    // judged before the rest of the record. Doubled braces are fmt's escape for single ones.
    auto const refusal = [](std::string const& version) {
        try {
            (void)TestAssaySerializer::deserialize(fmt::format(R"({{"derived_version":"{}"}})", version));
        } catch (std::runtime_error const& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    // 5 is one past the latest version and 0 one before the first; each side of the table has its
    // own message.
    EXPECT_EQ(refusal("5"), "Future version 5 (max 4)");
    EXPECT_EQ(refusal("0"), "Unknown version 0");
}

// The version is valid and the latest, so neither the version check nor a migration step can be
// the cause of the refusal.
TEST(StoredVersionsTest, AVersionWithoutItsCommonRecordIsRefused)
{
    EXPECT_THROW((void)TestAssaySerializer::deserialize(R"({"derived_version":"4","protocol":{}})"), std::runtime_error);
}

} // namespace
} // namespace kivo::test::assay
