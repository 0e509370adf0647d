// Every stored version of a Miravex protocol loads, migrates step by step and is written as
// version 4; the steps keep the readout, components and layout and convert the evaluation. The
// frozen texts in "fixtures" stand for what earlier releases stored; the texts today's writer
// makes of each older record add breadth.

#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

#include "../support/frozen_protocols.h"
#include "../support/plate_records.h"
#include "../support/stored_versions.h"

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace miravex = data::protocol::miravex;
namespace module = osr::foundation::data::module;
using Serializer = osr::foundation::data::Serializer<miravex::v4::MiravexProtocolData>;
// Checked while compiling, so a record that no longer meets the StoredRecord concept stops the
// build before a test runs.
static_assert(osr::foundation::data::StoredRecord<miravex::v4::MiravexProtocolData>, "the document storage takes the record as it is");

using kivo::test::stored::component;
using kivo::test::stored::layout;
using kivo::test::stored::parameters;

// The frozen texts and the records written below are both checked against this id, so changing it
// breaks the comparison with the fixtures.
auto const protocol_id = boost::uuids::string_generator()("3f2a1b0c-9d8e-4f7a-b6c5-d4e3f2a1b0c9");
auto const evaluation_id = boost::uuids::string_generator()("11111111-2222-4333-8444-555555555555");

// Serves both as input for written records and as the expected value for the frozen texts, so an
// edit here must agree with the fixtures. Each filter set lists excitation upper and lower, then
// measurement upper and lower: the first one spans 426 to 498 for excitation and 507 to 584 for
// measurement.
module::v1::MiravexReadoutConfig readout()
{
    return {boost::uuids::string_generator()("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"),
            "osr.mvx.protocol.readout",
            {{498, 426, 584, 507}, {560, 540, 620, 600}},
            2000,
            true,
            module::v1::MiravexReadoutConfig::Orientation::Bottom};
}

// A protocol of the given version as today's writer stores it, with readout, components, layout
// and, where the version has them, an evaluation (Spline) and a kinetic configuration (in the
// module list before version 3).
template<class Record>
std::string written_today()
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
    // The type of this enumeration differs between record versions, module::v1 up to version 3 and
    // module::v2 in version 4. Taking it from the member lets one template body serve all four.
    evaluation.fitting_algorithm = decltype(evaluation.fitting_algorithm)::Spline;
    evaluation.fitting_parameters = parameters();
    evaluation.predefined_parameters = true;
    module::v1::KineticConfig kinetic{};
    kinetic.interval_seconds = 60;
    // Chosen per record type while compiling: the branch not taken is discarded, so versions 1 and
    // 2 compile although they have no kinetic_config member. Their configuration goes into the
    // common module list, from which the step to version 3 must fetch it.
    if constexpr (requires { record.kinetic_config; })
        record.kinetic_config = kinetic;
    else
        record.common.modules.emplace_back(kinetic);
    // Serializer is bound to the version 4 record, so the older records are written through this
    // function instead.
    return osr::foundation::data::write_record(record);
}

namespace frozen = kivo::test::frozen;

// These ids are part of the frozen texts, and expect_plate_parts compares the loaded plate against
// them.
frozen::PlateIds const frozen_ids{frozen::id("d1000000-0000-4000-8000-000000000001"),
                                  frozen::id("d1000000-0000-4000-8000-000000000002"),
                                  frozen::id("d1000000-0000-4000-8000-000000000003"),
                                  frozen::id("d1000000-0000-4000-8000-000000000004")};

// The release that wrote each frozen text, and when.
frozen::Identity stored_identity(unsigned version)
{
    // Indexed by version minus one, so version 3 takes "2024.3.1". The version must lie between 1
    // and 4; a fifth stored version needs an entry here first.
    static char const* const releases[] = {"2022.1.3", "2023.2.0", "2024.3.1", "2026.9.3"};
    // Versions 1 and 2 expect the older form of identity. The same border at version 3 is passed
    // to expect_common below, so the two conditions have to move together.
    return version >= 3 ? frozen::current_identity(4, "Miravex", releases[version - 1])
                        : frozen::older_identity(4, "Miravex", releases[version - 1]);
}

TEST(MiravexProtocolVersions, EveryFrozenVersionLoadsWithEverySettingItHeld)
{
    // The helper runs the lambda for the stored versions and passes the version number, which the
    // checks use where older texts held less.
    kivo::test::stored::expect_every_version_loads<Serializer>(
        kivo::test::stored::frozen_versions("miravex_protocol", 4), 4, protocol_id,
        kivo::test::stored::Logged::OnlyMigrationLines, [](miravex::v4::MiravexProtocolData const& loaded, unsigned version) {
            EXPECT_EQ(loaded.readout_config, readout());
            EXPECT_EQ(loaded.kinetic_config, frozen::kinetic("osr.mvx.protocol.kinetic"));
            // A predefined four-parameter curve; version 1 knew no weights.
            module::v3::RegressionConfig const evaluation{
                evaluation_id,
                "osr.mvx.protocol.workflow.regression",
                module::v2::FittingAlgorithm::FourPL,
                frozen::four_pl_parameters(),
                true,
                version == 1 ? module::v1::FittingWeightMode::Unit : module::v1::FittingWeightMode::InverseY};
            // An empty optional never equals a value, so this one comparison also fails when the
            // evaluation got lost on the way.
            EXPECT_EQ(loaded.evaluation, evaluation);
            frozen::expect_plate_parts(loaded, frozen_ids, "nmol/L", "osr.mvx.protocol.plate_layout");
            frozen::expect_common(loaded.common, stored_identity(version), version >= 3, "osr.mvx.protocol",
                                  frozen::validation("osr.mvx.protocol.assay_validation", "ST_4>1000", {"ST_4"}),
                                  frozen::policy("osr.mvx.protocol.restriction_policy", {}, {"IntegrationTime"}),
                                  "Resorufin fluorescence", "Resorufin, excitation 560 nm, emission 590 nm");
        });
}

TEST(MiravexProtocolVersions, EveryVersionWrittenTodayMigratesStepByStepAndKeepsItsSettings)
{
    // Each pair names the version its text must carry. The first three have to pass through one or
    // more migration steps, while the version 4 text is read directly.
    kivo::test::stored::expect_every_version_loads<Serializer>(
        {{1, written_today<miravex::v1::MiravexProtocolData>},
         {2, written_today<miravex::v2::MiravexProtocolData>},
         {3, written_today<miravex::v3::MiravexProtocolData>},
         {4, written_today<miravex::v4::MiravexProtocolData>}},
        4, protocol_id, kivo::test::stored::Logged::OnlyMigrationLines,
        [](miravex::v4::MiravexProtocolData const& loaded, unsigned) {
            EXPECT_EQ(loaded.readout_config, readout());
            EXPECT_EQ(loaded.known_components, data::well_data::WellDataComponentList{component("ST")});
            EXPECT_EQ(loaded.unknown_components, data::well_data::WellDataComponentList{component("SA")});
            EXPECT_EQ(loaded.control_components, data::well_data::WellDataComponentList{component("BK")});
            EXPECT_EQ(loaded.plate_layout, layout("osr.mvx.protocol.plate_layout"));
            // Guards the dereference on the next line. A failed ASSERT leaves only this lambda,
            // not the whole test.
            ASSERT_TRUE(loaded.kinetic_config);
            EXPECT_EQ(loaded.kinetic_config->interval_seconds, 60);
            ASSERT_TRUE(loaded.evaluation);
            EXPECT_EQ(loaded.evaluation->id, evaluation_id);
            EXPECT_EQ(loaded.evaluation->urn, "osr.mvx.protocol.evaluation");
            // Read back as the module::v2 enumeration, although versions 1 to 3 stored the
            // module::v1 one; the step from version 3 to 4 converts it.
            EXPECT_EQ(loaded.evaluation->fitting_algorithm, module::v2::FittingAlgorithm::Spline);
            EXPECT_EQ(loaded.evaluation->fitting_parameters, parameters());
            EXPECT_TRUE(loaded.evaluation->predefined_parameters);
            // written_today sets no weight mode, so the later versions show their default here,
            // and version 1 shows what its migration step fills in.
            EXPECT_EQ(loaded.evaluation->weight_mode, module::v1::FittingWeightMode::Unit);
        });
}

TEST(MiravexProtocolVersions, ALockedFrozenProtocolOfEveryVersionStaysLockedWithItsPassword)
{
    // The lambda names IntegrationTime, the setting that the frozen protocols above also list in
    // their restriction policy, and expects it to be read-only in each version.
    kivo::test::stored::expect_every_version_stays_locked<Serializer>(
        kivo::test::stored::frozen_versions("miravex_protocol", 4, "_locked"), kivo::test::stored::locked_password,
        "FilterSet", [](auto const& policy, unsigned) { EXPECT_TRUE(policy.is_value_read_only("IntegrationTime")); });
}

TEST(MiravexProtocolVersions, VersionsOutsideTheTableAreRefused)
{
    // The two values lie just outside the range 1 to 4 on either side. They must fail with
    // different messages, since a version that is too new is told apart from one that never
    // existed.
    kivo::test::stored::expect_refused<Serializer>({{"5", "Future version 5 (max 4)"}, {"0", "Unknown version 0"}});
}

TEST(MiravexProtocolVersions, ReadoutSettingsAreRequired)
{
    for (auto const* pointer : {"/readout_config", "/readout_config/filter_sets/0/measurement_wavelength_lower_bound",
                                "/plate_layout"}) {
        // Parsed anew in each round, so exactly one member is missing at a time and a refusal can
        // be traced to it.
        auto stored = nlohmann::json::parse(kivo::test::fixture("miravex_protocol_v4.json"));
        nlohmann::json::json_pointer const path(pointer);
        // A JSON pointer cannot erase its own target, so the parent is looked up and the last
        // token removed from it. For "/plate_layout" the parent is the empty pointer, which means
        // the whole document; for the wavelength it is the first filter set.
        stored[path.parent_pointer()].erase(path.back());

        // The cast discards the result on purpose, since only the exception matters here.
        EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error) << pointer;
    }
}

TEST(MiravexProtocolVersions, ANullComponentIsRefused)
{
    auto stored = nlohmann::json::parse(kivo::test::fixture("miravex_protocol_v4.json"));
    // Appended after the valid components, so one bad entry is enough to refuse the document; it
    // is neither skipped nor kept as an empty pointer.
    stored["known_components"].push_back(nullptr);

    EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error);
}

TEST(MiravexProtocolVersions, AbsentModulesAreLeftOutAndReadBackAbsent)
{
    miravex::v4::MiravexProtocolData record;
    // Set to true to prove that the flag lives only in memory: it is missing from the written
    // text, and the record read back has it false again.
    record.fresh = true;

    auto const written = nlohmann::json::parse(Serializer::serialize(record));

    // An absent module leaves no member at all, not even a null one.
    EXPECT_FALSE(written.contains("kinetic_config"));
    EXPECT_FALSE(written.contains("evaluation"));
    EXPECT_FALSE(written.contains("fresh"));
    auto const reread = Serializer::deserialize(written.dump());
    EXPECT_FALSE(reread.kinetic_config);
    EXPECT_FALSE(reread.evaluation);
    EXPECT_FALSE(reread.fresh);
}

TEST(MiravexProtocolVersions, NullModulesAreReadAbsentInEveryVersion)
{
    for (auto const& text : {kivo::test::fixture("miravex_protocol_v1.json"), kivo::test::fixture("miravex_protocol_v3.json"),
                             kivo::test::fixture("miravex_protocol_v4.json")}) {
        // Works on a parsed copy, so the other settings of the fixture stay as they were stored.
        auto stored = nlohmann::json::parse(text);
        stored["evaluation"] = nullptr;
        // Assigning through operator[] would add the member where it is missing, and a version 1
        // text would then hold a key its format does not have.
        if (stored.contains("kinetic_config"))
            stored["kinetic_config"] = nullptr;
        SCOPED_TRACE(stored.at("derived_version").get<std::string>());

        auto const loaded = Serializer::deserialize(stored.dump());

        EXPECT_FALSE(loaded.evaluation);
        // In version 1 the kinetic configuration sits in the common module list, which this test
        // leaves alone, so it survives the migration. In versions 3 and 4 it was the member just
        // set to null.
        EXPECT_EQ(loaded.kinetic_config.has_value(), stored.at("derived_version") == "1");
    }
}

TEST(MiravexProtocolMigrations, AbsentEvaluationAndKineticStayAbsent)
{
    miravex::v1::MiravexProtocolData stored;

    // Runs from the inside out: version 1 to 2, then to 3, then to 4. Each step takes exactly the
    // record type the previous one returns, so none can be skipped.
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
    // The version 1 evaluation has no weight mode to copy, so the step has to supply one.
    EXPECT_EQ(v2.evaluation->weight_mode, module::v1::FittingWeightMode::Unit);
    // Still the module::v1 enumeration; this step passes the algorithm on unchanged.
    EXPECT_EQ(v2.evaluation->fitting_algorithm, module::v1::FittingAlgorithm::FourPL);
}

TEST(MiravexProtocolMigrations, VersionThreeKeepsTheLastKineticConfiguration)
{
    miravex::v2::MiravexProtocolData stored;
    module::v1::KineticConfig first{};
    first.interval_seconds = 10;
    module::v1::KineticConfig second{};
    second.interval_seconds = 20;
    // The module list can hold several kinetic configurations, but the version 3 record has room
    // for one. With intervals of 10 and 20 in this order, the 20 must win.
    stored.common.modules = {first, second};

    EXPECT_EQ(miravex::v2::migrate_one(stored).kinetic_config, second);
}

TEST(MiravexProtocolData, ACopyOwnsItsComponents)
{
    miravex::v4::MiravexProtocolData original;
    original.known_components = {component("ST")};

    auto copy = original;
    // The components are held through pointers. If the copy shared them, the new name would show
    // up in the original too.
    copy.known_components.front()->name = "changed";

    EXPECT_EQ(original.known_components.front()->name, "ST name");
    // Equality must look at the components themselves, because the name of one is all that
    // differs.
    EXPECT_NE(copy, original);
}

// Default construction has to draw new ids for the record and for its nested parts; otherwise two
// new protocols would be taken for the same one.
TEST(MiravexProtocolData, ANewRecordHasFreshIds)
{
    miravex::v4::MiravexProtocolData first;
    miravex::v4::MiravexProtocolData second;

    EXPECT_NE(first.common.id, second.common.id);
    EXPECT_NE(first.readout_config.id, second.readout_config.id);
    EXPECT_NE(first.plate_layout.id, second.plate_layout.id);
    EXPECT_FALSE(first.readout_config.id.is_nil());
}

TEST(MiravexProtocolVersions, TheLatestVersionIsWrittenInItsStoredForm)
{
    miravex::v4::MiravexProtocolData record;
    record.readout_config = readout();
    // The same id as in readout(), but in upper case. The written text below shows it in lower
    // case, so the case of the input has no effect on what is stored.
    record.readout_config.id = boost::uuids::string_generator()("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");
    // Both optional modules are filled, even if only with defaults, because an empty one would be
    // left out of the member list checked below.
    record.kinetic_config.emplace();
    record.evaluation.emplace();

    // ordered_json keeps members in the order of the text, while plain json would sort them by
    // name and hide a change of order.
    auto const written = nlohmann::ordered_json::parse(Serializer::serialize(record));

    std::vector<std::string> members;
    for (auto const& [key, value] : written.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"derived_version", "common", "starred", "kinetic_config",
                                                 "readout_config", "evaluation", "known_components",
                                                 "unknown_components", "control_components", "plate_layout"}));
    EXPECT_EQ(written.at("derived_version"), "4");
    // Comparing two ordered_json objects also compares the order of their members, so this fixes
    // the layout as well as names and values.
    EXPECT_EQ(written.at("readout_config"), nlohmann::ordered_json::parse(R"({
        "id": "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee",
        "urn": "osr.mvx.protocol.readout",
        "filter_sets": [
            {"excitation_wavelength_upper_bound": 498, "excitation_wavelength_lower_bound": 426,
             "measurement_wavelength_upper_bound": 584, "measurement_wavelength_lower_bound": 507},
            {"excitation_wavelength_upper_bound": 560, "excitation_wavelength_lower_bound": 540,
             "measurement_wavelength_upper_bound": 620, "measurement_wavelength_lower_bound": 600}],
        "integrationtime_milliseconds": 2000,
        "autostart": true,
        "orientation": "Bottom"})"));
}

TEST(MiravexProtocolVersions, ReadoutValuesAreReadAsStoredOrRefused)
{
    using Orientation = module::v1::MiravexReadoutConfig::Orientation;
    // One stored value put in place of the fixture's own, with the readout expected from it.
    struct Case {
        char const* pointer;
        nlohmann::json stored;
        std::optional<module::v1::MiravexReadoutConfig> expected; // none: refused
    };
    // Builds the expected readout by changing one member of readout(). This works because the
    // version 4 fixture holds exactly that readout, so the rest must stay equal.
    auto with = [](auto change) {
        auto config = readout();
        change(config);
        return std::optional{config};
    };
    // Covers the borders of the 16-bit numbers: 65535 is kept, while 65536 and -1 are refused
    // instead of wrapping to 0 and 65535; 70000 would likewise become 4464. The types are strict
    // too, so the string "2000" is no number and null is no flag. An orientation may be a known
    // name or a number in a string, even one without a name such as 7, but any other word is
    // refused. An empty filter list is valid.
    std::vector<Case> const cases{
        {"/readout_config/integrationtime_milliseconds", 0, with([](auto& c) { c.integrationtime_milliseconds = 0; })},
        {"/readout_config/integrationtime_milliseconds", 65535,
         with([](auto& c) { c.integrationtime_milliseconds = 65535; })},
        {"/readout_config/integrationtime_milliseconds", 65536, std::nullopt},
        {"/readout_config/integrationtime_milliseconds", -1, std::nullopt},
        {"/readout_config/integrationtime_milliseconds", "2000", std::nullopt},
        {"/readout_config/filter_sets/0/excitation_wavelength_lower_bound", 70000, std::nullopt},
        {"/readout_config/orientation", "Top", with([](auto& c) { c.orientation = Orientation::Top; })},
        {"/readout_config/orientation", "Auto", with([](auto& c) { c.orientation = Orientation::Auto; })},
        {"/readout_config/orientation", "7", with([](auto& c) { c.orientation = static_cast<Orientation>(7); })},
        {"/readout_config/orientation", "-1", with([](auto& c) { c.orientation = static_cast<Orientation>(-1); })},
        {"/readout_config/orientation", "Sideways", std::nullopt},
        {"/readout_config/autostart", false, with([](auto& c) { c.autostart = false; })},
        {"/readout_config/autostart", nullptr, std::nullopt},
        {"/readout_config/filter_sets", nlohmann::json::array(), with([](auto& c) { c.filter_sets.clear(); })},
    };
    for (auto const& [pointer, value, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", pointer, value.dump()));
        auto stored = nlohmann::json::parse(kivo::test::fixture("miravex_protocol_v4.json"));
        // The pointer reaches into nested objects and arrays and replaces just that value.
        stored[nlohmann::json::json_pointer(pointer)] = value;

        if (!expected) {
            EXPECT_THROW(static_cast<void>(Serializer::deserialize(stored.dump())), std::runtime_error);
            continue;
        }
        auto const loaded = Serializer::deserialize(stored.dump());
        EXPECT_EQ(loaded.readout_config, *expected);
        // A second pass through the writer shows that it can also store what was read, including
        // the unnamed orientations 7 and -1.
        EXPECT_EQ(Serializer::deserialize(Serializer::serialize(loaded)).readout_config, *expected);
    }
}

TEST(MiravexProtocolMigrations, EachStepKeepsTheWeightModeItCanAndConvertsTheAlgorithm)
{
    using Weight = module::v1::FittingWeightMode;
    for (auto const weight : {Weight::Unit, Weight::InverseY, Weight::InverseYSquared}) {
        SCOPED_TRACE(static_cast<int>(weight));
        // The step from version 2 is checked by itself first, so a lost weight mode can be traced
        // to it or to the step from version 3 below.
        miravex::v2::MiravexProtocolData v2;
        v2.evaluation.emplace().weight_mode = weight;
        EXPECT_EQ(miravex::v2::migrate_one(v2).evaluation->weight_mode, weight);

        miravex::v3::MiravexProtocolData v3;
        // The remaining evaluation fields get values that differ from the defaults, so a field the
        // step forgets to copy is noticed.
        auto& evaluation = v3.evaluation.emplace();
        evaluation.id = evaluation_id;
        evaluation.urn = "osr.mvx.protocol.evaluation";
        evaluation.weight_mode = weight;
        evaluation.fitting_parameters = parameters();
        evaluation.predefined_parameters = true;
        auto const v4 = miravex::v3::migrate_one(v3);
        ASSERT_TRUE(v4.evaluation);
        EXPECT_EQ(v4.evaluation->id, evaluation_id);
        EXPECT_EQ(v4.evaluation->urn, "osr.mvx.protocol.evaluation");
        EXPECT_EQ(v4.evaluation->weight_mode, weight);
        EXPECT_EQ(v4.evaluation->fitting_parameters, parameters());
        EXPECT_TRUE(v4.evaluation->predefined_parameters);
    }
    using Old = module::v1::FittingAlgorithm;
    using New = module::v2::FittingAlgorithm;
    // The two enumerations are separate types, so the step has to translate between them. Each
    // pair joins the entries of the same name, whatever their underlying numbers are.
    struct Case {
        Old stored;
        New migrated;
    };
    for (auto const [stored, migrated] :
         {Case{Old::None, New::None}, Case{Old::Linear, New::Linear}, Case{Old::Quadratic, New::Quadratic},
          Case{Old::Cubic, New::Cubic}, Case{Old::FourPL, New::FourPL}, Case{Old::FivePL, New::FivePL},
          Case{Old::P2P, New::P2P}, Case{Old::Spline, New::Spline}}) {
        // A new record for each pair keeps the result independent of the one before.
        miravex::v3::MiravexProtocolData v3;
        v3.evaluation.emplace().fitting_algorithm = stored;
        EXPECT_EQ(miravex::v3::migrate_one(v3).evaluation->fitting_algorithm, migrated);
    }
}

TEST(MiravexProtocolMigrations, EveryStepCarriesTheStarAndTheNewFlag)
{
    // Both values are needed: a step that dropped a flag and left the default false would pass
    // with false alone.
    for (auto const flag : {false, true}) {
        miravex::v1::MiravexProtocolData v1;
        v1.starred = flag;
        v1.fresh = flag;
        // Each result is kept in its own variable, so a failing check names the step that lost the
        // flag.
        auto const v2 = miravex::v1::migrate_one(v1);
        auto const v3 = miravex::v2::migrate_one(v2);
        auto const v4 = miravex::v3::migrate_one(v3);
        EXPECT_EQ(v2.starred, flag);
        EXPECT_EQ(v2.fresh, flag);
        // The migration mark is set whatever the value of the flag, and it is expected after each
        // step, not just at the end.
        EXPECT_TRUE(v2.was_migrated());
        EXPECT_EQ(v3.starred, flag);
        EXPECT_EQ(v3.fresh, flag);
        EXPECT_TRUE(v3.was_migrated());
        EXPECT_EQ(v4.starred, flag);
        EXPECT_EQ(v4.fresh, flag);
        EXPECT_TRUE(v4.was_migrated());
    }
}

TEST(MiravexProtocolData, ANewRecordHoldsNeutralValues)
{
    miravex::v4::MiravexProtocolData const record;

    // A new record already carries its version, without having been written or read.
    EXPECT_EQ(record.derived_version.value(), "4");
    EXPECT_FALSE(record.common.id.is_nil());
    EXPECT_EQ(record.common.type, 0);
    // Tells a new record apart from one that came through a migration step, where this mark is
    // true.
    EXPECT_FALSE(record.common.was_migrated());
    EXPECT_FALSE(record.starred);
    EXPECT_FALSE(record.fresh);
    EXPECT_FALSE(record.kinetic_config);
    EXPECT_EQ(record.readout_config.urn, "");
    EXPECT_TRUE(record.readout_config.filter_sets.empty());
    // The record is only default-constructed, so zero here shows that the member has an
    // initializer of its own and holds no leftover memory.
    EXPECT_EQ(record.readout_config.integrationtime_milliseconds, 0);
    EXPECT_FALSE(record.readout_config.autostart);
    EXPECT_EQ(record.readout_config.orientation, module::v1::MiravexReadoutConfig::Orientation::Auto);
    EXPECT_FALSE(record.evaluation);
    EXPECT_TRUE(record.known_components.empty());
    EXPECT_TRUE(record.unknown_components.empty());
    EXPECT_TRUE(record.control_components.empty());
    EXPECT_EQ(record.plate_layout.urn, "");
    EXPECT_TRUE(record.plate_layout.column_names.empty());
    EXPECT_TRUE(record.plate_layout.rows.empty());
}

} // namespace
