// Every stored version of a Miravex protocol loads, migrates step by step and is written as
// version 4; the steps keep the readout, components and layout and convert the evaluation.

#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/versioned_data.h"

#include "../support/plate_records.h"
#include "../support/stored_versions.h"

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace miravex = data::protocol::miravex;
namespace module = osr::foundation::data::module;
using Serializer = osr::foundation::data::Serializer<miravex::v4::MiravexProtocolData>;
static_assert(osr::foundation::data::StoredRecord<miravex::v4::MiravexProtocolData>, "the document storage takes the record as it is");

using kivo::test::stored::component;
using kivo::test::stored::layout;
using kivo::test::stored::parameters;

auto const protocol_id = boost::uuids::string_generator()("3f2a1b0c-9d8e-4f7a-b6c5-d4e3f2a1b0c9");
auto const evaluation_id = boost::uuids::string_generator()("11111111-2222-4333-8444-555555555555");

module::v1::MiravexReadoutConfig readout()
{
    return {boost::uuids::string_generator()("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"),
            "osr.mvx.protocol.readout",
            {{498, 426, 584, 507}, {560, 540, 620, 600}},
            2000,
            true,
            module::v1::MiravexReadoutConfig::Orientation::Bottom};
}

// A protocol of the given version with readout, components, layout and, where the version has
// them, an evaluation (Spline) and a kinetic configuration (in the module list before version 3).
template<class Record>
std::string stored_fixture()
{
    Record record;
    record.common.id = protocol_id;
    record.starred = true;
    record.readout_config = readout();
    record.known_components = {component("ST")};
    record.unknown_components = {component("SA")};
    record.control_components = {component("BK")};
    record.plate_layout = layout("osr.mvx.protocol.plate_layout");
    auto& evaluation = record.evaluation.emplace();
    evaluation.id = evaluation_id;
    evaluation.urn = "osr.mvx.protocol.evaluation";
    evaluation.fitting_algorithm = decltype(evaluation.fitting_algorithm)::Spline;
    evaluation.fitting_parameters = parameters();
    evaluation.predefined_parameters = true;
    module::v1::KineticConfig kinetic{};
    kinetic.interval_seconds = 60;
    if constexpr (requires { record.kinetic_config; })
        record.kinetic_config = kinetic;
    else
        record.common.modules.emplace_back(kinetic);
    return data::protocol::write_record(record);
}

TEST(MiravexProtocolVersions, EveryVersionMigratesStepByStepAndKeepsItsSettings)
{
    kivo::test::stored::expect_every_version_loads<Serializer>(
        {{1, stored_fixture<miravex::v1::MiravexProtocolData>},
         {2, stored_fixture<miravex::v2::MiravexProtocolData>},
         {3, stored_fixture<miravex::v3::MiravexProtocolData>},
         {4, stored_fixture<miravex::v4::MiravexProtocolData>}},
        4, protocol_id, kivo::test::stored::Logged::OnlyMigrationLines,
        [](miravex::v4::MiravexProtocolData const& loaded, unsigned) {
            EXPECT_EQ(loaded.readout_config, readout());
            EXPECT_EQ(loaded.known_components, data::WellDataComponentList{component("ST")});
            EXPECT_EQ(loaded.unknown_components, data::WellDataComponentList{component("SA")});
            EXPECT_EQ(loaded.control_components, data::WellDataComponentList{component("BK")});
            EXPECT_EQ(loaded.plate_layout, layout("osr.mvx.protocol.plate_layout"));
            ASSERT_TRUE(loaded.kinetic_config);
            EXPECT_EQ(loaded.kinetic_config->interval_seconds, 60);
            ASSERT_TRUE(loaded.evaluation);
            EXPECT_EQ(loaded.evaluation->id, evaluation_id);
            EXPECT_EQ(loaded.evaluation->urn, "osr.mvx.protocol.evaluation");
            EXPECT_EQ(loaded.evaluation->fitting_algorithm, module::v2::FittingAlgorithm::Spline);
            EXPECT_EQ(loaded.evaluation->fitting_parameters, parameters());
            EXPECT_TRUE(loaded.evaluation->predefined_parameters);
            EXPECT_EQ(loaded.evaluation->weight_mode, module::v1::FittingWeightMode::Unit);
        });
}

// Locked with "s3cret", the filter set hidden. Hashing is slow by design: made once.
module::v1::RestrictionPolicy const& locked_policy()
{
    static auto const policy = [] {
        module::v1::RestrictionPolicy made{{}, "osr.mvx.protocol.restriction_policy", {}, {"FilterSet"}, {}};
        made.set_password("s3cret");
        return made;
    }();
    return policy;
}

// A locked protocol of the given version: the restriction policy in the module list before
// version 3, in the common record from then on.
template<class Record>
std::string locked_fixture()
{
    Record record;
    record.common.id = protocol_id;
    if constexpr (requires { record.common.modules; })
        record.common.modules.emplace_back(locked_policy());
    else
        record.common.restriction_policies = std::vector{locked_policy()};
    return data::protocol::write_record(record);
}

TEST(MiravexProtocolVersions, ALockedProtocolOfEveryVersionStaysLockedWithItsPassword)
{
    std::vector<kivo::test::stored::StoredVersion> const locked_versions{
        {1, locked_fixture<miravex::v1::MiravexProtocolData>},
        {2, locked_fixture<miravex::v2::MiravexProtocolData>},
        {3, locked_fixture<miravex::v3::MiravexProtocolData>},
        {4, locked_fixture<miravex::v4::MiravexProtocolData>},
    };
    kivo::test::stored::expect_every_version_stays_locked<Serializer>(locked_versions, "s3cret", "FilterSet",
                                                                      [](auto const&, unsigned) {});
}

TEST(MiravexProtocolVersions, VersionsOutsideTheTableAreRefused)
{
    kivo::test::stored::expect_refused<Serializer>({{"5", "Future version 5 (max 4)"}, {"0", "Unknown version 0"}});
}

TEST(MiravexProtocolVersions, ReadoutSettingsAreRequired)
{
    for (auto const* pointer : {"/readout_config", "/readout_config/filter_sets/0/measurement_wavelength_lower_bound",
                                "/plate_layout"}) {
        auto stored = nlohmann::json::parse(stored_fixture<miravex::v4::MiravexProtocolData>());
        nlohmann::json::json_pointer const path(pointer);
        stored[path.parent_pointer()].erase(path.back());

        EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error) << pointer;
    }
}

TEST(MiravexProtocolVersions, ANullComponentIsRefused)
{
    auto stored = nlohmann::json::parse(stored_fixture<miravex::v4::MiravexProtocolData>());
    stored["known_components"].push_back(nullptr);

    EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error);
}

TEST(MiravexProtocolVersions, AbsentModulesAreLeftOutAndReadBackAbsent)
{
    miravex::v4::MiravexProtocolData record;
    record.fresh = true;

    auto const written = nlohmann::json::parse(Serializer::serialize(record));

    EXPECT_FALSE(written.contains("kinetic_config"));
    EXPECT_FALSE(written.contains("evaluation"));
    EXPECT_FALSE(written.contains("fresh"));
    auto const reread = Serializer::deserialize(written.dump());
    EXPECT_FALSE(reread.kinetic_config);
    EXPECT_FALSE(reread.evaluation);
    EXPECT_FALSE(reread.fresh);
}

TEST(MiravexProtocolMigrations, AbsentEvaluationAndKineticStayAbsent)
{
    miravex::v1::MiravexProtocolData stored;

    auto const v4 = miravex::v3::migrate_one(miravex::v2::migrate_one(miravex::v1::migrate_one(stored)));

    EXPECT_FALSE(v4.evaluation);
    EXPECT_FALSE(v4.kinetic_config);
    EXPECT_TRUE(v4.was_migrated());
}

TEST(MiravexProtocolMigrations, VersionOneFitsWithUnitWeights)
{
    miravex::v1::MiravexProtocolData stored;
    stored.evaluation.emplace().fitting_algorithm = module::v1::FittingAlgorithm::FourPL;

    auto const v2 = miravex::v1::migrate_one(stored);

    ASSERT_TRUE(v2.evaluation);
    EXPECT_EQ(v2.evaluation->weight_mode, module::v1::FittingWeightMode::Unit);
    EXPECT_EQ(v2.evaluation->fitting_algorithm, module::v1::FittingAlgorithm::FourPL);
}

TEST(MiravexProtocolMigrations, VersionThreeKeepsTheLastKineticConfiguration)
{
    miravex::v2::MiravexProtocolData stored;
    module::v1::KineticConfig first{};
    first.interval_seconds = 10;
    module::v1::KineticConfig second{};
    second.interval_seconds = 20;
    stored.common.modules = {first, second};

    EXPECT_EQ(miravex::v2::migrate_one(stored).kinetic_config, second);
}

TEST(MiravexProtocolData, ACopyOwnsItsComponents)
{
    miravex::v4::MiravexProtocolData original;
    original.known_components = {component("ST")};

    auto copy = original;
    copy.known_components.front()->name = "changed";

    EXPECT_EQ(original.known_components.front()->name, "ST name");
    EXPECT_NE(copy, original);
}

TEST(MiravexProtocolData, ANewRecordHasFreshIds)
{
    miravex::v4::MiravexProtocolData first;
    miravex::v4::MiravexProtocolData second;

    EXPECT_NE(first.common.id, second.common.id);
    EXPECT_NE(first.readout_config.id, second.readout_config.id);
    EXPECT_NE(first.plate_layout.id, second.plate_layout.id);
    EXPECT_FALSE(first.readout_config.id.is_nil());
}

} // namespace
