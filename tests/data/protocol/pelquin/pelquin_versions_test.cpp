// Every stored version of a Pelquin protocol loads, migrates step by step and is written as
// version 9; versions the serializer does not list are refused. The frozen texts in "fixtures"
// stand for what earlier releases stored; the texts today's writer makes of each older record
// add breadth.

#include "data/protocol/pelquin/direct_workflow_steps.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/common/v1/common_urn.h"

#include "../support/frozen_protocols.h"
#include "../support/stored_versions.h"

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
namespace module = osr::foundation::data::module;
using Serializer = osr::foundation::data::Serializer<pelquin::v9::PelquinProtocolData>;
static_assert(osr::foundation::data::StoredRecord<pelquin::v9::PelquinProtocolData>, "the document storage takes the record as it is");

// The same protocol id is expected from the frozen texts and from those written today, so it has
// to match the id inside the fixtures. The readout id below is shared in the same way.
auto const protocol_id = boost::uuids::string_generator()("0b5e2c1a-63f4-4d0e-9a57-3c1d2e4f5a6b");
auto const readout_id = boost::uuids::string_generator()("7d4c3b2a-1908-4f7e-8d6c-5b4a39281706");

module::v1::PelquinReadoutConfig readout_config()
{
    // Both storage layouts take this same configuration, so one value serves as input for the
    // records written today and as the expected result after migration.
    return {readout_id, "osr.plq.protocol.readout", 405, true};
}

// A protocol of the given version as today's writer stores it: named, starred, with a readout
// configuration at 405 nm, in the module list up to version 7 and as a member from version 8 on.
template<class Record>
std::string written_today()
{
    Record record;
    record.common.id = protocol_id;
    record.starred = true;
    // The layout is chosen at compile time by asking whether the record's common part has a module
    // list. The other branch is discarded for that record type, which is why one template can name
    // members that only some versions have.
    if constexpr (requires { record.common.modules; }) {
        record.common.name = "Nitrate";
        record.common.modules.emplace_back(readout_config());
    } else {
        // Here the name is no plain member but a meta entry, found by its key. name_of looks for
        // the same key after loading.
        record.common.meta_entries = {{{}, std::string(osr::foundation::data::common::v1::name_key), "Nitrate"}};
        record.readout_config = readout_config();
    }
    return osr::foundation::data::write_record(record);
}

std::string name_of(pelquin::v9::PelquinProtocolData const& record)
{
    // The entries are optional, so their presence is tested before the loop. The first entry with
    // the name key wins; a record without one gives an empty string, which fails the comparison
    // with the expected name.
    if (record.common.meta_entries)
        for (auto const& entry : *record.common.meta_entries)
            if (entry.key == osr::foundation::data::common::v1::name_key)
                return entry.value;
    return {};
}

// The table holds functions, not texts: a record is built and written when a test calls its entry.
// A new version needs a row here, a frozen fixture and a new maximum in the calls that pass 9.
std::vector<kivo::test::stored::StoredVersion> const written_versions{
    {1, written_today<pelquin::v1::PelquinProtocolData>}, {2, written_today<pelquin::v2::PelquinProtocolData>},
    {3, written_today<pelquin::v3::PelquinProtocolData>}, {4, written_today<pelquin::v4::PelquinProtocolData>},
    {5, written_today<pelquin::v5::PelquinProtocolData>}, {6, written_today<pelquin::v6::PelquinProtocolData>},
    {7, written_today<pelquin::v7::PelquinProtocolData>}, {8, written_today<pelquin::v8::PelquinProtocolData>},
    {9, written_today<pelquin::v9::PelquinProtocolData>},
};

namespace frozen = kivo::test::frozen;

std::vector<kivo::test::stored::StoredVersion> const frozen_versions =
    kivo::test::stored::frozen_versions("pelquin_protocol", 9);

// The release that wrote each frozen text, and when.
frozen::Identity stored_identity(unsigned version)
{
    // Indexed by version minus one, so the list must stay in version order and the version must
    // lie between 1 and 9. Version 4, for example, takes the entry at index 3, "2020.4.0".
    static char const* const releases[] = {"2019.1.2", "2019.3.0", "2020.1.1", "2020.4.0", "2021.2.0",
                                           "2022.1.3", "2023.2.0", "2024.3.1", "2026.9.3"};
    auto const release = releases[version - 1];
    if (version >= 8)
        return frozen::current_identity(0, "Pelquin", release);
    // Integer division pairs the versions: 1 gives 2019, 2 and 3 give 2020, 4 and 5 give 2021, 6
    // and 7 give 2022. The fixtures have to carry these same years.
    auto const year = 2019 + static_cast<int>(version / 2);
    return {0,
            "Pelquin",
            release,
            frozen::at(2019, 3, 14, 9, 26, 53, 589793),
            frozen::at(year, 4, 2, 16, 5, 11, 250000),
            frozen::at(year, 4, 2, 16, 5, 12, 7)};
}

// The direct analysis of every frozen text as version 9 reads it: the formula of version 4 and
// earlier ("(OD[2]-OD[0]-Blank)/Standard*DILUTION", blank correction and dilution added by the
// formula flags, only the blank switched on) ends with the short label names, the flags turned
// into switched-on inputs.
module::v3::CuvetteMultiReadoutWorkflow frozen_multi_readout()
{
    // The values follow the member order of the module: blank, standard and dilution on, 3
    // readouts, 60 seconds of waiting. The same 3 and 60 return where the steps generated for
    // versions 1 and 2 are checked. In the formula, the last three flags are blank correction and
    // dilution off, concentration on.
    return {frozen::id("5f6a7b8c-9d0e-4f1a-8b2c-3d4e5f6a7b8c"),
            "osr.plq.protocol.workflow.multi",
            true,
            true,
            true,
            3,
            60,
            {frozen::id("6a7b8c9d-0e1f-4a2b-9c3d-4e5f6a7b8c9d"), "osr.plq.protocol.workflow.multi.formula",
             "(OD[2]-OD[0]-BK)/ST_0*DILUTION[0]", false, false, true},
            "µmol/L"};
}

// The regression analysis: five standards, which versions 5 and earlier stored without short
// names, a four-parameter fit weighted by 1/y².
module::v4::CuvetteRegressionWorkflow frozen_regression()
{
    using Cell = module::v3::TableCell;
    // The column names fix the order in which the cells are filled below: name, short name,
    // concentration.
    module::v3::Table standards{frozen::id("7b8c9d0e-1f2a-4b3c-8d4e-5f6a7b8c9d0e"),
                                "osr.plq.protocol.workflow.regression.standards",
                                {"name", "short_name", "concentration"},
                                {}};
    // Names count from one and short names from zero. The concentration 0.0 belongs to "Standard
    // 1" with "ST_0", and 100.0 to "Standard 5" with "ST_4". For versions that stored no short
    // names, the migration has to arrive at exactly this numbering.
    int level = 0;
    for (double const concentration : {0.0, 12.5, 25.0, 50.0, 100.0}) {
        standards.rows.push_back({Cell{fmt::format("Standard {}", level + 1)}, Cell{fmt::format("ST_{}", level)},
                                  Cell{concentration}});
        ++level;
    }
    // The flags are positional: blank and dilution before the fitting method, standards after it.
    // Swapping two of them would still compile, so check the member order when the module changes.
    return {frozen::id("8c9d0e1f-2a3b-4c4d-9e5f-6a7b8c9d0e1f"),
            "osr.plq.protocol.workflow.regression",
            true,
            true,
            module::v2::FittingAlgorithm::FourPL,
            true,
            standards,
            frozen::four_pl_parameters(),
            "µmol/L",
            module::v1::FittingWeightMode::InverseYSquared};
}

// The variables the validation criterion names, as each release stored them: the migration
// rewrites the formula only.
std::vector<std::string> stored_criterion_variables(unsigned version)
{
    // Three spellings exist: up to version 4, version 5 alone, and version 6 onwards. The list is
    // expected as it was stored, even where its names no longer occur in the rewritten formula
    // "ST_0*DILUTION[0]>BK".
    if (version <= 4)
        return {"Standard", "DILUTION", "Blank"};
    if (version == 5)
        return {"Standard_1", "DILUTION[0]", "Blank"};
    return {"ST_0", "DILUTION[0]", "BK"};
}

TEST(PelquinProtocolVersions, EveryFrozenVersionLoadsWithEverySettingItHeld)
{
    kivo::test::stored::expect_every_version_loads<Serializer>(
        frozen_versions, 9, protocol_id, kivo::test::stored::Logged::OnlyMigrationLines,
        [](pelquin::v9::PelquinProtocolData const& loaded, unsigned version) {
            // The frozen texts use 540 nm, unlike the 405 nm of the records written today, so the
            // two sets of expectations cannot be exchanged.
            EXPECT_EQ(loaded.readout_config, (module::v1::PelquinReadoutConfig{readout_id, "osr.plq.protocol.readout", 540, true}));
            EXPECT_EQ(loaded.kinetic_config, frozen::kinetic("osr.plq.protocol.kinetic"));
            EXPECT_EQ(loaded.simple_workflow, (module::v1::SimpleWorkflow{frozen::id("4e5f6a7b-8c9d-4e0f-9a1b-2c3d4e5f6a7b"),
                                                                          "osr.plq.protocol.workflow.simple", true}));
            EXPECT_EQ(loaded.cuvette_multi_readout_workflow, frozen_multi_readout());
            EXPECT_EQ(loaded.cuvette_regression_workflow, frozen_regression());

            // The restriction policy hides the measurement method where the analysis it came
            // from could be hidden; versions before 3 get the steps of their direct analysis.
            std::vector<std::string> hidden;
            if (version <= 4)
                hidden.emplace_back("MeasurementMethod");
            auto common = loaded.common;
            // Versions 1 and 2 get generated steps, which differ from the ones the later fixtures
            // hold. They are checked here and then replaced in the local copy by the frozen steps,
            // so that the common comparison below can be the same for all versions.
            if (version <= 2) {
                // A failed assertion leaves the lambda at once, so front() is not reached on
                // absent or empty steps.
                ASSERT_TRUE(common.workflow_steps && common.workflow_steps->size() == 1U);
                EXPECT_EQ(common.workflow_steps->front().urn, "osr.plq.protocol.workflow.steps");
                EXPECT_EQ(common.workflow_steps->front().steps, pelquin::direct_workflow_steps(3, std::chrono::seconds(60)));
                common.workflow_steps = std::vector{frozen::steps("osr.plq.protocol.workflow.steps")};
            }
            frozen::expect_common(common, stored_identity(version), version >= 8, "osr.plq.protocol",
                                  frozen::validation("osr.plq.protocol.assay_validation", "ST_0*DILUTION[0]>BK",
                                                     stored_criterion_variables(version)),
                                  frozen::policy("osr.plq.protocol.restriction_policy", hidden, {"Wavelength"}),
                                  "Nitrite (Griess)", "Nitrite in water samples, 540 nm");
        });
}

TEST(PelquinProtocolVersions, ALockedFrozenProtocolOfEveryVersionStaysLockedWithItsPassword)
{
    // The locked fixtures are a set of their own, selected by the suffix. The lambda adds what is
    // particular to this protocol: the migrated policy must still answer for single values.
    kivo::test::stored::expect_every_version_stays_locked<Serializer>(
        kivo::test::stored::frozen_versions("pelquin_protocol", 9, "_locked"), kivo::test::stored::locked_password,
        "ProtocolDescription", [](auto const& policy, unsigned version) {
            // The measurement method became a setting of its own in version 5, hidden where the
            // analysis it came from could be.
            EXPECT_EQ(policy.is_value_hidden("MeasurementMethod"), version <= 4);
            EXPECT_TRUE(policy.is_value_read_only("Wavelength"));
        });
}

TEST(PelquinProtocolVersions, EveryVersionWrittenTodayMigratesStepByStepAndIsWrittenAsVersionNine)
{
    kivo::test::stored::expect_every_version_loads<Serializer>(
        written_versions, 9, protocol_id, kivo::test::stored::Logged::MigrationLinesAmongOthers,
        [](pelquin::v9::PelquinProtocolData const& loaded, unsigned) {
            // Only what written_today sets is checked. For versions up to 7 this shows the name
            // moving from a plain member into a meta entry and the readout configuration moving
            // from the module list into its own member.
            EXPECT_EQ(name_of(loaded), "Nitrate");
            EXPECT_EQ(loaded.readout_config, readout_config());
        });
}

TEST(PelquinProtocolVersions, VersionsOutsideTheTableAreRefused)
{
    // The second argument is a format pattern: the single braces take the version and the doubled
    // ones become literal braces. For "10" the text has derived_version "10", an empty common part
    // and starred false. Versions above the maximum and unlisted low ones are told apart by their
    // messages.
    kivo::test::stored::expect_refused<Serializer>({{"10", "Future version 10 (max 9)"}, {"0", "Unknown version 0"}},
                                                   R"({{"derived_version":"{}","common":{{}},"starred":false}})");
}

TEST(PelquinProtocolVersions, ANewProtocolIsWrittenWithItsPresentModulesOnly)
{
    pelquin::v9::PelquinProtocolData record;
    // Set so that the test can show the flag staying out of the text: it is missing from the keys
    // below and false after rereading.
    record.fresh = true;
    record.simple_workflow = module::v1::SimpleWorkflow{{}, "osr.plq.protocol.workflow.simple", false};

    // Parsed as ordered_json because the plain json type sorts its keys, which would hide the
    // order in which they were written.
    auto const written = nlohmann::ordered_json::parse(Serializer::serialize(record));

    std::vector<std::string> keys;
    for (auto const& [key, value] : written.items())
        keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("derived_version", "common", "starred", "simple_workflow"));
    // The text already has the latest version, so reading it back must not count as a migration.
    auto const reread = Serializer::deserialize(written.dump());
    EXPECT_FALSE(reread.was_migrated());
    EXPECT_FALSE(reread.fresh);
}

std::vector<std::string> keys_of(nlohmann::ordered_json const& object)
{
    // The result shows the written order only because the parameter is ordered_json, which keeps
    // the keys as they came.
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
    // emplace returns a reference to the module inside the record, so the two settings below
    // change the record itself and not a copy.
    auto& regression = record.cuvette_regression_workflow.emplace();
    regression.fitting_method = module::v2::FittingAlgorithm::LogLinP2P;
    regression.weight_mode = module::v1::FittingWeightMode::InverseYSquared;

    auto const written = nlohmann::ordered_json::parse(Serializer::serialize(record));

    // ElementsAre demands the same keys in the same order with nothing extra. Adding, renaming or
    // moving a member of the record therefore shows up here.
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
    // The stored form is the enumerator's name, so renaming an enumerator changes the format and
    // makes existing texts differ from what is written.
    EXPECT_EQ(stored_regression.at("fitting_method"), "LogLinP2P");
    EXPECT_EQ(stored_regression.at("weight_mode"), "InverseYSquared");
    // Besides the order, the whole record must survive the round trip, including modules that hold
    // nothing but default values.
    EXPECT_EQ(Serializer::deserialize(written.dump()), record);
}

TEST(PelquinProtocolVersions, AStoredFreshFlagIsIgnored)
{
    for (auto const& [version, text] : frozen_versions) {
        SCOPED_TRACE(fmt::format("version {}", version));
        auto stored = nlohmann::json::parse(text());
        // The member is added to texts of all listed versions, so neither the latest reader nor a
        // migration may carry it over into the loaded record.
        stored["fresh"] = true;

        EXPECT_FALSE(Serializer::deserialize(stored.dump()).fresh);
    }
}

TEST(PelquinProtocolVersions, AVersionWithoutItsRequiredMembersIsUnreadable)
{
    for (auto const& [version, text] : frozen_versions) {
        for (auto const* member : {"common", "starred"}) {
            SCOPED_TRACE(fmt::format("version {} without {}", version, member));
            // The text is parsed anew for each member, so just one of the two is missing at a time
            // and a failure points to that member.
            auto stored = nlohmann::json::parse(text());
            stored.erase(member);

            // The cast discards the result on purpose: only the exception matters here.
            EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error);
        }
    }
}

TEST(PelquinProtocolVersions, ALatestTextWithoutModulesIsRead)
{
    auto stored = nlohmann::json::parse(kivo::test::fixture("pelquin_protocol_v9.json"));
    // Inside this loop the variable hides the namespace alias of the same name, so module types
    // cannot be named through the alias here.
    for (auto const* module : {"kinetic_config", "readout_config", "simple_workflow", "cuvette_multi_readout_workflow",
                               "cuvette_regression_workflow"})
        stored.erase(module);

    auto const loaded = Serializer::deserialize(stored.dump());

    // Absent modules stay empty optionals and are not filled with defaults. A text without them is
    // still a complete version 9 text, so no migration is reported.
    EXPECT_FALSE(loaded.kinetic_config || loaded.readout_config || loaded.simple_workflow ||
                 loaded.cuvette_multi_readout_workflow || loaded.cuvette_regression_workflow);
    EXPECT_FALSE(loaded.was_migrated());
}

} // namespace
