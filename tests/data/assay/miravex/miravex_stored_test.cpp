// Every stored version of a Miravex assay (frozen texts in fixtures/) reads, migrates step by step
// with its protocol and is written as version 4.

#include "stored_fixtures.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "foundation/json/bounded_tree.h"
#include "foundation/json/codec.h"
#include "foundation/json/tree.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>

namespace kivo::test::assay {
namespace {

namespace module = osr::foundation::data::module;
using Data = data::assay::miravex::v4::MiravexAssayData;
using Serializer = osr::foundation::data::Serializer<Data>;

std::string fixture(unsigned version)
{
    return stored_fixture("miravex", std::to_string(version));
}

boost::uuids::uuid id_of(unsigned version)
{
    return boost::uuids::string_generator()(fmt::format("4b3a2918-0716-4f5e-9d4c-3b2a1908f7e{}", version));
}

TEST(MiravexStoredTest, EveryVersionMigratesStepByStepWithItsProtocolAndWritesAsFour)
{
    for (unsigned version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        LogCapture log;
        auto const loaded = Serializer::deserialize(fixture(version));

        std::vector<std::string> expected;
        for (auto step = version; step < 4; ++step) {
            expected.push_back(fmt::format("Migrating assay {}", step));
            expected.push_back(fmt::format("Migrating protocol {}", step));
        }
        EXPECT_EQ(migration_steps(log), expected);
        for (auto const& text : log.texts()) {
            if (text.starts_with("Migrating assay")) {
                EXPECT_TRUE(text.starts_with(fmt::format("Migrating assay {} ", boost::uuids::to_string(id_of(version)))));
            }
        }
        EXPECT_EQ(loaded.common.id, id_of(version));
        EXPECT_EQ(loaded.was_migrated(), version < 4);

        auto const json = nlohmann::json::parse(Serializer::serialize(loaded));
        EXPECT_FALSE(json.contains("unknown_member"));
        EXPECT_FALSE(json.at("protocol").contains("fresh"));
        expect_written_as_latest<Serializer>(loaded, "4");
    }
}

TEST(MiravexStoredTest, ReadingsHeatMapAndFittingParametersPassEveryStep)
{
    auto const first = Serializer::deserialize(fixture(1));
    ASSERT_TRUE(first.endpoint);
    auto const& values = first.endpoint->measurements.at(0).values;
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0].value.value.value(), 1520.5);
    EXPECT_EQ(values[1].value.value.value(), 1733.0);
    EXPECT_EQ(values[0].quantity, "RFU");
    ASSERT_TRUE(first.heatmap_config);
    EXPECT_EQ(first.heatmap_config->min_override, 10.0);
    ASSERT_TRUE(first.fitting_parameters);
    EXPECT_EQ(first.fitting_parameters->parameters.at(0).name, "slope");
    EXPECT_FALSE(first.evaluation_overrides);
    auto const meta = std::ranges::find(first.common.tables.value(), std::string("osr.mvx.data.assay.assay.meta_data"),
                                        &module::v4::Table::urn);
    ASSERT_NE(meta, first.common.tables->end());
    EXPECT_FALSE(meta->rows.empty());
    EXPECT_EQ(first.protocol.readout_config.filter_sets.at(0).excitation_wavelength_lower_bound, 475);

    auto const second = Serializer::deserialize(fixture(2));
    EXPECT_FALSE(second.fitting_parameters);
    ASSERT_TRUE(second.kinetic);
    EXPECT_TRUE(std::isinf(second.kinetic->measurements.at(0).measurements.at(0).values.at(1).value.value.value()));

    auto const third = Serializer::deserialize(fixture(3));
    ASSERT_TRUE(third.fitting_parameters);
    EXPECT_EQ(boost::uuids::to_string(third.fitting_parameters->id), "6d5c4b3a-2918-4f07-8e6d-5c4b3a291803");
    EXPECT_TRUE(data::assay::miravex::MiravexAssay(Data(third)).is_empty());

    auto const fourth = Serializer::deserialize(fixture(4));
    ASSERT_TRUE(fourth.evaluation_overrides);
    EXPECT_EQ(fourth.evaluation_overrides->force_zero_intercept, true);
    EXPECT_EQ(data::assay::miravex::MiravexAssay(Data(fourth)).name(), "Fourth run");
}

// Written before empty optionals below the top level were left out: every such member is a null
// there. It reads as before and is stored again without them.
TEST(MiravexStoredTest, NullsBelowTheTopLevelOfAnEarlierWriterStillRead)
{
    auto const loaded = Serializer::deserialize(stored_fixture("miravex", "4_nulls"));
    EXPECT_FALSE(loaded.was_migrated());
    ASSERT_TRUE(loaded.kinetic);
    ASSERT_EQ(loaded.kinetic->measurements.size(), 2U);
    auto const& wells = loaded.kinetic->measurements.at(1).measurements.at(0).values;
    ASSERT_EQ(wells.size(), 3U);
    EXPECT_EQ(wells[2].value.value.value(), 1002.5);
    EXPECT_FALSE(wells[2].value.number_spec);
    ASSERT_TRUE(loaded.heatmap_config);
    EXPECT_EQ(loaded.heatmap_config->min_override, 10.0);
    EXPECT_FALSE(loaded.heatmap_config->max_override);
    ASSERT_TRUE(loaded.evaluation_overrides);
    EXPECT_EQ(loaded.evaluation_overrides->excluded_well_indices, (std::vector<std::uint64_t>{2}));
    EXPECT_FALSE(loaded.evaluation_overrides->fitting_algorithm);

    auto const written = Serializer::serialize(loaded);
    EXPECT_EQ(written.find(":null"), std::string::npos) << written;
    auto const reread = Serializer::deserialize(written);
    EXPECT_EQ(reread.kinetic, loaded.kinetic);
    EXPECT_EQ(reread.heatmap_config, loaded.heatmap_config);
    EXPECT_EQ(reread.evaluation_overrides, loaded.evaluation_overrides);
    EXPECT_EQ(reread.protocol.readout_config, loaded.protocol.readout_config);
}

// A whole plate read 500 times: no reading's empty display format leaves a null behind, and the
// text reads back to the same readings.
TEST(MiravexStoredTest, AKineticResultIsStoredWithoutNullsAndReadsBack)
{
    auto record = data::assay::miravex::MiravexAssay(data::protocol::miravex::MiravexProtocol()).data();
    record.kinetic.emplace();
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    for (int cycle = 0; cycle < 500; ++cycle) {
        module::v1::PlateMeasurement plate;
        for (int well = 0; well < 96; ++well)
            plate.values.push_back({{1000.0 + cycle + well * 0.25, std::nullopt}, start + std::chrono::seconds(30 * cycle), "RFU"});
        record.kinetic->measurements.push_back({start + std::chrono::seconds(30 * cycle), {plate}});
    }
    auto const stored = Serializer::serialize(record);
    EXPECT_EQ(stored.find(":null"), std::string::npos);
    auto const with_nulls = osr::foundation::json::write(record);
    RecordProperty("stored_bytes", std::to_string(stored.size()));
    RecordProperty("bytes_with_nulls", std::to_string(with_nulls.size()));
    EXPECT_LT(stored.size(), with_nulls.size() * 9 / 10);

    auto const reread = Serializer::deserialize(stored);
    EXPECT_EQ(reread.kinetic, record.kinetic);
    EXPECT_EQ(Serializer::serialize(reread), stored);
}

// A kinetic run the application left between the two filter sets of its second cycle: the stored
// cycle is short. Read back, whole or as a listed summary read whole at its first use, the result
// holds the plate it missed without readings, as a run cut short by the user does, and says that
// the readout was interrupted. The stored record stays as it was stored.
TEST(MiravexStoredTest, ARunLeftBetweenTwoPlatesIsReadBackWithItsMissedPlateUnread)
{
    using data::assay::miravex::MiravexAssay;
    auto const text = stored_fixture("miravex", "4_interrupted");
    auto const stored = Serializer::deserialize(text);
    EXPECT_FALSE(stored.was_migrated());
    ASSERT_TRUE(stored.kinetic);
    EXPECT_EQ(stored.kinetic->measurements.at(1).measurements.size(), 1U);

    auto const whole = std::make_shared<MiravexAssay>(Serializer::deserialize(text));
    auto summary = Serializer::deserialize(text);
    MiravexAssay::keep_summary(summary);
    auto const listed = std::make_shared<MiravexAssay>(std::move(summary));
    listed->load_whole_with([&text] { return std::optional(Serializer::deserialize(text)); });
    for (auto const& assay : {whole, listed}) {
        SCOPED_TRACE(assay == whole ? "whole" : "listed");
        auto const cycles = assay->kinetic_measurements();
        ASSERT_EQ(cycles.size(), 2U);
        ASSERT_EQ(cycles[0].size(), 2U);
        ASSERT_EQ(cycles[1].size(), 2U);
        EXPECT_EQ(cycles[1][0].values.at(1).value, 2550.0) << "the plate read stays";
        auto const& missed = cycles[1][1].values;
        ASSERT_EQ(missed.size(), 2U);
        for (auto const& well : missed) {
            EXPECT_TRUE(std::isnan(well.value));
            EXPECT_EQ(well.quantity, "Ex 530-550 nm, Em 580-600 nm");
        }
        EXPECT_EQ(assay->kinetic_measurement_schedule().size(), 2U);
        EXPECT_EQ(assay->completeness(), data::assay::BaseAssay::Completeness::Interrupted);
    }
}

TEST(MiravexStoredTest, VersionsOutsideTheTableAreRefused)
{
    expect_versions_refused<Serializer>(fixture(4),
                                        {{"5", "Future version 5 (max 4)"}, {"0", "Unknown version 0"}});
}

// A version this build cannot read is refused from the text's leading field, before the rest of
// the text is even looked at.
TEST(MiravexStoredTest, AFutureVersionIsRefusedBeforeTheTextIsParsed)
{
    try {
        (void)Serializer::deserialize(R"({"derived_version":"5","junk":[[)");
        FAIL() << "read";
    } catch (osr::foundation::data::FutureVersionError const& error) {
        EXPECT_STREQ(error.what(), "Future version 5 (max 4)");
    }
}

// With the version first, members its record does not read are skipped unbuilt: a text whose
// whole tree is far over the value limit still reads under it. With the version elsewhere, the
// whole tree counts.
TEST(MiravexStoredTest, OnlyTheMembersItsVersionReadsAreBuilt)
{
    auto const text = Serializer::serialize(Serializer::deserialize(fixture(4)));
    std::string junk = R"("junk":[)";
    for (int i = 0; i < 10'000; ++i)
        junk += "{},";
    junk += "{}]";
    osr::foundation::json::TreeLimitsScope const bounded({.max_values = 1'000});

    EXPECT_EQ(Serializer::deserialize(text.substr(0, text.size() - 1) + "," + junk + "}").common.id, id_of(4));
    try {
        (void)Serializer::deserialize("{" + junk + "," + text.substr(1));
        FAIL() << "read";
    } catch (std::runtime_error const& error) {
        EXPECT_STREQ(error.what(), "The text holds more than 1000 values.");
    }
}

} // namespace
} // namespace kivo::test::assay
