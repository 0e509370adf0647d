// Every stored version of a Pelquin protocol loads, migrates step by step and is written as
// version 9; versions the serializer does not list are refused.

#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/templates/versioned_data.h"
#include "foundation/data/common/v1/common_urn.h"

#include "../support/stored_versions.h"

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
namespace module = osr::foundation::data::module;
using Serializer = osr::foundation::data::Serializer<pelquin::v9::PelquinProtocolData>;
static_assert(osr::foundation::data::StoredRecord<pelquin::v9::PelquinProtocolData>, "the document storage takes the record as it is");

auto const protocol_id = boost::uuids::string_generator()("0b5e2c1a-63f4-4d0e-9a57-3c1d2e4f5a6b");
auto const readout_id = boost::uuids::string_generator()("7d4c3b2a-1908-4f7e-8d6c-5b4a39281706");

module::v1::PelquinReadoutConfig readout_config()
{
    return {readout_id, "osr.plq.protocol.readout", 405, true};
}

// A protocol of the given version, named, starred, with a readout configuration at 405 nm: in the
// module list up to version 7, as a member from version 8 on.
template<class Record>
std::string stored_fixture()
{
    Record record;
    record.common.id = protocol_id;
    record.starred = true;
    if constexpr (requires { record.common.modules; }) {
        record.common.name = "Nitrate";
        record.common.modules.emplace_back(readout_config());
    } else {
        record.common.meta_entries = {{{}, std::string(osr::foundation::data::common::v1::name_key), "Nitrate"}};
        record.readout_config = readout_config();
    }
    return osr::foundation::data::write_record(record);
}

std::string name_of(pelquin::v9::PelquinProtocolData const& record)
{
    if (record.common.meta_entries)
        for (auto const& entry : *record.common.meta_entries)
            if (entry.key == osr::foundation::data::common::v1::name_key)
                return entry.value;
    return {};
}

std::vector<kivo::test::stored::StoredVersion> const stored_versions{
    {1, stored_fixture<pelquin::v1::PelquinProtocolData>}, {2, stored_fixture<pelquin::v2::PelquinProtocolData>},
    {3, stored_fixture<pelquin::v3::PelquinProtocolData>}, {4, stored_fixture<pelquin::v4::PelquinProtocolData>},
    {5, stored_fixture<pelquin::v5::PelquinProtocolData>}, {6, stored_fixture<pelquin::v6::PelquinProtocolData>},
    {7, stored_fixture<pelquin::v7::PelquinProtocolData>}, {8, stored_fixture<pelquin::v8::PelquinProtocolData>},
    {9, stored_fixture<pelquin::v9::PelquinProtocolData>},
};

TEST(PelquinProtocolVersions, EveryVersionMigratesStepByStepAndIsWrittenAsVersionNine)
{
    kivo::test::stored::expect_every_version_loads<Serializer>(
        stored_versions, 9, protocol_id, kivo::test::stored::Logged::MigrationLinesAmongOthers,
        [](pelquin::v9::PelquinProtocolData const& loaded, unsigned) {
            EXPECT_EQ(name_of(loaded), "Nitrate");
            EXPECT_EQ(loaded.readout_config, readout_config());
        });
}

// Locked, the ProtocolDescription hidden; made once.
module::v1::RestrictionPolicy const& locked_policy()
{
    static auto const policy = kivo::test::stored::locked_policy("osr.plq.protocol.restriction_policy", "ProtocolDescription");
    return policy;
}

template<class Record>
std::string locked_fixture()
{
    return kivo::test::stored::locked_record_text<Record>(protocol_id, locked_policy());
}

TEST(PelquinProtocolVersions, ALockedProtocolOfEveryVersionStaysLockedWithItsPassword)
{
    std::vector<kivo::test::stored::StoredVersion> const locked_versions{
        {1, locked_fixture<pelquin::v1::PelquinProtocolData>}, {2, locked_fixture<pelquin::v2::PelquinProtocolData>},
        {3, locked_fixture<pelquin::v3::PelquinProtocolData>}, {4, locked_fixture<pelquin::v4::PelquinProtocolData>},
        {5, locked_fixture<pelquin::v5::PelquinProtocolData>}, {6, locked_fixture<pelquin::v6::PelquinProtocolData>},
        {7, locked_fixture<pelquin::v7::PelquinProtocolData>}, {8, locked_fixture<pelquin::v8::PelquinProtocolData>},
        {9, locked_fixture<pelquin::v9::PelquinProtocolData>},
    };
    kivo::test::stored::expect_every_version_stays_locked<Serializer>(
        locked_versions, kivo::test::stored::locked_password, "ProtocolDescription", [](auto const& policy, unsigned version) {
            // The measurement method became a setting of its own in version 5, hidden where the
            // analysis it came from could be.
            EXPECT_EQ(policy.is_value_hidden("MeasurementMethod"), version <= 4);
        });
}

TEST(PelquinProtocolVersions, VersionsOutsideTheTableAreRefused)
{
    kivo::test::stored::expect_refused<Serializer>({{"10", "Future version 10 (max 9)"}, {"0", "Unknown version 0"}},
                                                   R"({{"derived_version":"{}","common":{{}},"starred":false}})");
}

TEST(PelquinProtocolVersions, ANewProtocolIsWrittenWithItsPresentModulesOnly)
{
    pelquin::v9::PelquinProtocolData record;
    record.fresh = true;
    record.simple_workflow = module::v1::SimpleWorkflow{{}, "osr.plq.protocol.workflow.simple", false};

    auto const written = nlohmann::ordered_json::parse(Serializer::serialize(record));

    std::vector<std::string> keys;
    for (auto const& [key, value] : written.items())
        keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("derived_version", "common", "starred", "simple_workflow"));
    auto const reread = Serializer::deserialize(written.dump());
    EXPECT_FALSE(reread.was_migrated());
    EXPECT_FALSE(reread.fresh);
}

std::vector<std::string> keys_of(nlohmann::ordered_json const& object)
{
    std::vector<std::string> keys;
    for (auto const& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Every module present: written in member order, the nested members in theirs, enumerations by
// name.
TEST(PelquinProtocolVersions, EveryModuleIsWrittenInMemberOrder)
{
    pelquin::v9::PelquinProtocolData record;
    record.kinetic_config = module::v1::KineticConfig{};
    record.readout_config = readout_config();
    record.simple_workflow = module::v1::SimpleWorkflow{};
    record.cuvette_multi_readout_workflow = module::v3::CuvetteMultiReadoutWorkflow{};
    auto& regression = record.cuvette_regression_workflow.emplace();
    regression.fitting_method = module::v2::FittingAlgorithm::LogLinP2P;
    regression.weight_mode = module::v1::FittingWeightMode::InverseYSquared;

    auto const written = nlohmann::ordered_json::parse(Serializer::serialize(record));

    EXPECT_THAT(keys_of(written),
                testing::ElementsAre("derived_version", "common", "starred", "kinetic_config", "readout_config",
                                     "simple_workflow", "cuvette_multi_readout_workflow",
                                     "cuvette_regression_workflow"));
    EXPECT_THAT(keys_of(written.at("readout_config")), testing::ElementsAre("id", "urn", "wavelength", "autostart"));
    EXPECT_THAT(keys_of(written.at("simple_workflow")), testing::ElementsAre("id", "urn", "with_blank"));
    auto const& multi = written.at("cuvette_multi_readout_workflow");
    EXPECT_THAT(keys_of(multi), testing::ElementsAre("id", "urn", "with_blank", "with_standard", "with_dilution",
                                                     "readout_count", "wait_time_seconds", "evaluation_formula",
                                                     "evaluation_unit"));
    EXPECT_THAT(keys_of(multi.at("evaluation_formula")),
                testing::ElementsAre("id", "urn", "text", "use_blank_correction", "use_dilution", "use_concentration"));
    auto const& stored_regression = written.at("cuvette_regression_workflow");
    EXPECT_THAT(keys_of(stored_regression),
                testing::ElementsAre("id", "urn", "with_blank", "with_dilution", "fitting_method", "with_standards",
                                     "standards", "fitting_parameters", "concentration_unit", "weight_mode"));
    EXPECT_EQ(stored_regression.at("fitting_method"), "LogLinP2P");
    EXPECT_EQ(stored_regression.at("weight_mode"), "InverseYSquared");
    EXPECT_EQ(Serializer::deserialize(written.dump()), record);
}

TEST(PelquinProtocolVersions, AStoredFreshFlagIsIgnored)
{
    for (auto const& [version, text] : stored_versions) {
        SCOPED_TRACE(fmt::format("version {}", version));
        auto stored = nlohmann::json::parse(text());
        stored["fresh"] = true;

        EXPECT_FALSE(Serializer::deserialize(stored.dump()).fresh);
    }
}

TEST(PelquinProtocolVersions, AVersionWithoutItsRequiredMembersIsUnreadable)
{
    for (auto const& [version, text] : stored_versions) {
        for (auto const* member : {"common", "starred"}) {
            SCOPED_TRACE(fmt::format("version {} without {}", version, member));
            auto stored = nlohmann::json::parse(text());
            stored.erase(member);

            EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error);
        }
    }
}

TEST(PelquinProtocolVersions, ALatestTextWithoutModulesIsRead)
{
    auto stored = nlohmann::json::parse(stored_fixture<pelquin::v9::PelquinProtocolData>());
    for (auto const* module : {"kinetic_config", "readout_config", "simple_workflow", "cuvette_multi_readout_workflow",
                               "cuvette_regression_workflow"})
        stored.erase(module);

    auto const loaded = Serializer::deserialize(stored.dump());

    EXPECT_FALSE(loaded.kinetic_config || loaded.readout_config || loaded.simple_workflow ||
                 loaded.cuvette_multi_readout_workflow || loaded.cuvette_regression_workflow);
    EXPECT_FALSE(loaded.was_migrated());
}

} // namespace
