// Every stored version of a Zorvane assay (frozen texts in fixtures/) reads, migrates step by step
// with its protocol and is written as version 5.

#include "stored_fixtures.h"

#include "data/assay/zorvane/zorvane_assay.h"
#include "data/assay/zorvane/zorvane_assay_serializer.h"
#include "data/format/number_specs.h"

#include <boost/uuid/string_generator.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace kivo::test::assay {
namespace {

namespace module = osr::foundation::data::module;
using Data = data::assay::zorvane::v5::ZorvaneAssayData;
using Serializer = osr::foundation::data::Serializer<Data>;

std::string fixture(unsigned version)
{
    return stored_fixture("zorvane", std::to_string(version));
}

// The version is the last digit of the id, so version 3 gives an id ending in "392813". This fits
// versions of one digit; a second digit would make the last group too long, and the string
// generator would throw.
boost::uuids::uuid id_of(unsigned version)
{
    return boost::uuids::string_generator()(fmt::format("7e1d2c3b-4a59-4f68-8e7d-6c5b4a39281{}", version));
}

// The result refers into `data`, so the caller must keep the loaded assay in a variable for as
// long as it uses the table. A missing urn throws with the urn as its message, which names the
// table in the failed test.
module::v4::Table const& table(Data const& data, std::string const& urn)
{
    // The loop variable is a reference for the same reason: a copy would be gone when the function
    // returns.
    for (auto const& table : data.common.tables.value())
        if (table.urn == urn)
            return table;
    throw std::out_of_range(urn);
}

// A new latest version changes the loop bound, the expected steps, both comparisons with 5 and the
// written version together.
TEST(ZorvaneStoredTest, EveryVersionMigratesStepByStepWithItsProtocolAndWritesAsFive)
{
    for (unsigned version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        // A fresh capture for each version keeps the steps of one load out of the next comparison.
        LogCapture log;
        auto const loaded = Serializer::deserialize(fixture(version));

        std::vector<std::string> expected;
        // The assay step comes before the protocol step of the same number. Version 3 expects
        // assay 3, protocol 3, assay 4, protocol 4; version 5 expects no step at all.
        for (auto step = version; step < 5; ++step) {
            expected.push_back(fmt::format("Migrating assay {}", step));
            expected.push_back(fmt::format("Migrating protocol {}", step));
        }
        EXPECT_EQ(migration_steps(log), expected);
        EXPECT_EQ(loaded.common.id, id_of(version));
        EXPECT_EQ(loaded.was_migrated(), version < 5);
        // This fails when an older version comes out with overrides. For version 5 it holds either
        // way.
        EXPECT_FALSE(loaded.evaluation_overrides.has_value() && version < 5);

        expect_written_as_latest<Serializer>(loaded, "5");
    }
}

TEST(ZorvaneStoredTest, TheFirstVersionsReadingsBecomeStoredNumbersInOrder)
{
    auto const loaded = Serializer::deserialize(fixture(1));
    ASSERT_TRUE(loaded.endpoint);
    auto const& plates = loaded.endpoint->measurements;
    ASSERT_EQ(plates.size(), 2U);
    for (std::size_t plate = 0; plate < plates.size(); ++plate) {
        // The size is asserted before the loop below indexes the wells, so a short plate ends the
        // test instead of being read past its end.
        ASSERT_EQ(plates[plate].values.size(), 96U);
        for (std::size_t well = 0; well < 96; ++well) {
            auto const& reading = plates[plate].values[well];
            // Each well has a number of its own, so swapped plates or wells are noticed: plate
            // index 1, well 5 gives 0.2 + 0.005 = 0.205. The sum is not exact in binary, hence the
            // comparison with tolerance.
            EXPECT_DOUBLE_EQ(reading.value.value.value(), 0.1 * static_cast<double>(plate + 1) + 0.001 * well);
            EXPECT_FALSE(reading.value.number_spec);
            EXPECT_EQ(reading.quantity, "OD540");
        }
    }
    EXPECT_NE(plates[0].values[0].timestamp, plates[1].values[0].timestamp);
    ASSERT_TRUE(loaded.kinetic);
    ASSERT_EQ(loaded.kinetic->measurements.size(), 1U);
    EXPECT_EQ(loaded.kinetic->measurements[0].measurements.at(0).values.at(0).value.value.value(), 0.25);

    // The written text is parsed again because an absent key can be seen just there, not in the
    // loaded data.
    auto const written = nlohmann::json::parse(Serializer::serialize(loaded));
    EXPECT_FALSE(written.at("endpoint").contains("sample_result_table"));
    EXPECT_FALSE(written.at("kinetic").contains("sample_result_table"));
}

TEST(ZorvaneStoredTest, TheFirstVersionsSampleResultTextsBecomeAbsorbancesOutsideTheWellColumn)
{
    auto const loaded = Serializer::deserialize(fixture(1));
    auto const& samples = table(loaded, "osr.zrv.data.assay.assay.samples_result");
    // This is a copy, so setting the suffix leaves the shared specification unchanged.
    auto absorbance = data::format::number_specs::ABSORBANCE_SPEC;
    absorbance.suffix = "OD";
    using Cell = module::v4::TableCell;
    using osr::foundation::data::v2::DoubleValue;

    // A decimal text becomes a number; letters, the well column, "0,812" (no group separators)
    // and a cell past the header stay texts; a stored number keeps its form.
    EXPECT_EQ(samples.rows[0][0], Cell(std::string("A1")));
    EXPECT_EQ(samples.rows[0][1], Cell(DoubleValue{0.812, absorbance}));
    EXPECT_EQ(samples.rows[0][2], Cell(std::string("n/a")));
    // "12" would read as a number, but it stands in the well column and so stays a text.
    EXPECT_EQ(samples.rows[1][0], Cell(std::string("12")));
    // A row shorter than the header is not filled up during migration.
    EXPECT_EQ(samples.rows[1].size(), 2U);
    EXPECT_EQ(samples.rows[1][1], Cell(DoubleValue{1.5, absorbance}));
    EXPECT_EQ(samples.rows[2][1], Cell(std::string("0,812")));
    EXPECT_EQ(samples.rows[2][2], Cell(DoubleValue{2.5, std::nullopt}));
    EXPECT_EQ(samples.rows[2][3], Cell(std::string("9.75")));
    // A cell without a value and a cell with an empty text are different things, and migration
    // keeps them apart.
    EXPECT_FALSE(samples.rows[3][1]);
    EXPECT_EQ(samples.rows[3][2], Cell(std::string()));

    auto const& blanks = table(loaded, "osr.zrv.data.assay.assay.blanks_result");
    // The blanks table keeps even a decimal text such as "0.041" as text; the conversion applies
    // to the samples table.
    EXPECT_EQ(blanks.rows[0][1], Cell(std::string("0.041")));
}

TEST(ZorvaneStoredTest, TheStepIntoTheCommonAssayRecordTakesTheLastFittingModuleAndTheSynopsis)
{
    auto const third = Serializer::deserialize(fixture(3));
    ASSERT_TRUE(third.fitting_parameters);
    EXPECT_EQ(third.fitting_parameters->parameters.at(0).name, "offset");
    auto const& meta = table(third, "osr.zrv.data.assay.assay.meta_data");
    // The parentheses around the vector are needed: without them the macro would take the commas
    // in the braces as separators of its arguments.
    EXPECT_EQ(meta.column_names, (std::vector<std::string>{"section", "name", "value", "kind"}));
    EXPECT_FALSE(meta.rows.empty());
    ASSERT_TRUE(third.kinetic);
    EXPECT_EQ(third.kinetic->measurements.at(0).measurements.at(0).values.at(0).value.value.value(), 0.125);

    auto const second = Serializer::deserialize(fixture(2));
    ASSERT_TRUE(second.heatmap_config);
    EXPECT_EQ(second.heatmap_config->gradient_type, "Viridis");
    EXPECT_EQ(second.heatmap_config->max_override, 2.0);
    // NaN is not equal to itself, so a comparison with EXPECT_EQ could not succeed here.
    EXPECT_TRUE(std::isnan(second.endpoint->measurements.at(0).values.at(1).value.value.value()));
    ASSERT_TRUE(second.fitting_parameters);
    EXPECT_EQ(second.fitting_parameters->parameters.at(0).name, "slope");

    auto const fourth = Serializer::deserialize(fixture(4));
    EXPECT_FALSE(fourth.evaluation_overrides);
    ASSERT_TRUE(fourth.fitting_parameters);
    EXPECT_EQ(fourth.heatmap_config->scale_mode, module::v1::HeatmapConfig::ScaleMode::Logarithmic);
    EXPECT_EQ(table(fourth, "osr.zrv.data.assay.assay.meta_data").rows.size(), 1U);
}

TEST(ZorvaneStoredTest, VersionsOutsideTheTableAreRefused)
{
    // The two versions lie directly outside the valid range of 1 to 5, and each side has its own
    // message: 6 is refused as a future version, 0 as an unknown one.
    expect_versions_refused<Serializer>(fixture(5),
                                        {{"6", "Future version 6 (max 5)"}, {"0", "Unknown version 0"}});
}

} // namespace
} // namespace kivo::test::assay
