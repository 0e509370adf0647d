// Every stored version of a Zorvane protocol loads, migrates step by step and is written as
// version 5; the steps keep the settings, take the readout and kinetic modules out of the common
// record and turn the wavelength list into a signal with a reference, or into several signals.
// The frozen texts in "fixtures" stand for what earlier releases stored; the texts today's writer
// makes of each older record add breadth.

#include "foundation/data/templates/versioned_data.h"
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "../support/frozen_protocols.h"
#include "../support/plate_records.h"
#include "../support/stored_versions.h"
#include "log_capture.h"

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace zorvane = data::protocol::zorvane;
namespace module = osr::foundation::data::module;
using Serializer = osr::foundation::data::Serializer<zorvane::v5::ZorvaneProtocolData>;
static_assert(osr::foundation::data::StoredRecord<zorvane::v5::ZorvaneProtocolData>,
              "the document storage takes the record as it is");
using Wavelengths = decltype(module::v2::ZorvaneReadoutConfig::wavelength_config);

using kivo::test::stored::component;
using kivo::test::stored::layout;
using kivo::test::stored::parameters;

// The frozen tests compare loaded records with these same constants, so they have to equal the ids
// inside the fixture texts. Changing one here means changing the fixtures too.
auto const protocol_id = boost::uuids::string_generator()("7c1d2e3f-4a5b-4c6d-8e7f-9a0b1c2d3e4f");
auto const readout_id = boost::uuids::string_generator()("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");
auto const evaluation_id = boost::uuids::string_generator()("11111111-2222-4333-8444-555555555555");

// Filled by position: id, URN, wavelengths and two flags. A member put in between in the module
// would shift the values behind it.
module::v1::ZorvaneReadoutConfig first_form_readout(std::vector<std::int32_t> wavelengths)
{
    return {readout_id, "osr.zrv.protocol.readout", std::move(wavelengths), true, true};
}

// The same id, URN and flags as the first form; the wavelengths alone have another type. A
// migrated readout can thus be compared as a whole, and a lost id or flag shows as well.
module::v2::ZorvaneReadoutConfig latest_readout(Wavelengths wavelengths)
{
    return {readout_id, "osr.zrv.protocol.readout", std::move(wavelengths), true, true};
}

// Called once to fill a record and again to compare with what was loaded, so two calls have to
// give equal values.
module::v1::KineticConfig kinetic()
{
    module::v1::KineticConfig config{};
    config.interval_seconds = 60;
    return config;
}

// A protocol of the given version as today's writer stores it, with components, layout, an
// evaluation (Spline, weighted by 1/y where the version has weights), the wavelengths 405 and 620
// and a kinetic configuration (in the common record's module list before version 4).
template<class Record>
std::string written_today()
{
    Record record;
    record.common.id = protocol_id;
    record.starred = true;
    record.known_components = {component("ST")};
    record.unknown_components = {component("SA")};
    record.control_components = {component("BK")};
    record.plate_layout = layout("osr.zrv.protocol.plate_layout");
    auto& evaluation = record.evaluation.emplace();
    evaluation.id = evaluation_id;
    evaluation.urn = "osr.zrv.protocol.evaluation";
    // Takes the enum from the member itself, because the versions do not all use the same type for
    // the algorithm.
    evaluation.fitting_algorithm = decltype(evaluation.fitting_algorithm)::Spline;
    evaluation.fitting_parameters = parameters();
    evaluation.predefined_parameters = true;
    // Asks the record type whether it has weights, so the versions without them compile from the
    // same template.
    if constexpr (requires { evaluation.weight_mode; })
        evaluation.weight_mode = module::v1::FittingWeightMode::InverseY;
    // Version 5 has to be tested first: it has a readout_config too and would otherwise take the
    // next branch, which assigns the first form of the readout.
    if constexpr (std::is_same_v<Record, zorvane::v5::ZorvaneProtocolData>) {
        record.readout_config = latest_readout(module::v2::SampleReferenceWavelengths{405, 620});
        record.kinetic_config = kinetic();
    } else if constexpr (requires { record.readout_config; }) {
        record.readout_config = first_form_readout({405, 620});
        record.kinetic_config = kinetic();
    } else {
        // These versions have no readout or kinetic member of their own. The two modules go into
        // the common list, from which the migration has to take them out.
        record.common.modules.emplace_back(first_form_readout({405, 620}));
        record.common.modules.emplace_back(kinetic());
    }
    // Writes the record in its own version. The Serializer would not do here, as it writes the
    // latest version.
    return osr::foundation::data::write_record(record);
}

namespace frozen = kivo::test::frozen;

// The ids expected for the plate parts of the frozen texts, handed to expect_plate_parts.
frozen::PlateIds const frozen_ids{frozen::id("c1000000-0000-4000-8000-000000000001"),
                                  frozen::id("c1000000-0000-4000-8000-000000000002"),
                                  frozen::id("c1000000-0000-4000-8000-000000000003"),
                                  frozen::id("c1000000-0000-4000-8000-000000000004")};

// The release that wrote each frozen text, and when.
frozen::Identity stored_identity(unsigned version)
{
    // Indexed with version - 1, so version 4 finds "2024.3.1". The version must lie between 1 and
    // 5, and a new stored version needs an entry here before its fixture can be checked.
    static char const* const releases[] = {"2021.2.0", "2022.1.3", "2023.2.0", "2024.3.1", "2026.9.3"};
    return version >= 4 ? frozen::current_identity(1, "Zorvane", releases[version - 1])
                        : frozen::older_identity(1, "Zorvane", releases[version - 1]);
}

TEST(ZorvaneProtocolVersions, EveryFrozenVersionLoadsWithEverySettingItHeld)
{
    // The lambda holds the expectations for the loaded latest record and gets the version the text
    // was stored in, for the settings that depend on where the migration began.
    kivo::test::stored::expect_every_version_loads<Serializer>(
        kivo::test::stored::frozen_versions("zorvane_protocol", 5), 5, protocol_id,
        kivo::test::stored::Logged::OnlyMigrationLines, [](zorvane::v5::ZorvaneProtocolData const& loaded, unsigned version) {
            // The wavelength list 450, 620 of versions 1 to 4 is a signal with its reference.
            EXPECT_EQ(loaded.readout_config, latest_readout(module::v2::SampleReferenceWavelengths{450, 620}));
            EXPECT_EQ(loaded.kinetic_config, frozen::kinetic("osr.zrv.protocol.kinetic"));
            // A predefined four-parameter curve; versions 1 and 2 knew no weights.
            module::v3::RegressionConfig const evaluation{
                evaluation_id,
                "osr.zrv.protocol.workflow.regression",
                module::v2::FittingAlgorithm::FourPL,
                frozen::four_pl_parameters(),
                true,
                version <= 2 ? module::v1::FittingWeightMode::Unit : module::v1::FittingWeightMode::InverseY};
            // Compares the whole module, so id, URN and parameters have to come through as well.
            // The URN here ends in "workflow.regression" and is kept as stored, not replaced by a
            // newer one.
            EXPECT_EQ(loaded.evaluation, evaluation);
            frozen::expect_plate_parts(loaded, frozen_ids, "ng/mL", "osr.zrv.protocol.plate_layout");
            // The version decides two of the expectations: the identity of the release that wrote
            // the text, and a flag that holds from version 4 on.
            frozen::expect_common(loaded.common, stored_identity(version), version >= 4, "osr.zrv.protocol",
                                  frozen::validation("osr.zrv.protocol.assay_validation", "ST_4>1.5", {"ST_4"}),
                                  frozen::policy("osr.zrv.protocol.restriction_policy", {}, {"Wavelength"}),
                                  "TNF-alpha ELISA", "Sandwich ELISA, 450 nm with 620 nm reference");
        });
}

TEST(ZorvaneProtocolVersions, EveryVersionWrittenTodayMigratesStepByStepAndKeepsItsSettings)
{
    // Pairs each version with the function that writes it, not with a finished text. A new version
    // needs a line here and a higher latest version below.
    kivo::test::stored::expect_every_version_loads<Serializer>(
        {{1, written_today<zorvane::v1::ZorvaneProtocolData>},
         {2, written_today<zorvane::v2::ZorvaneProtocolData>},
         {3, written_today<zorvane::v3::ZorvaneProtocolData>},
         {4, written_today<zorvane::v4::ZorvaneProtocolData>},
         {5, written_today<zorvane::v5::ZorvaneProtocolData>}},
        5, protocol_id, kivo::test::stored::Logged::OnlyMigrationLines,
        [](zorvane::v5::ZorvaneProtocolData const& loaded, unsigned version) {
            // The first number of the list becomes the signal and the second its reference,
            // whether the list was stored in the common modules or in the readout member.
            EXPECT_EQ(loaded.readout_config, latest_readout(module::v2::SampleReferenceWavelengths{405, 620}));
            EXPECT_EQ(loaded.kinetic_config, kinetic());
            EXPECT_EQ(loaded.known_components, data::well_data::WellDataComponentList{component("ST")});
            EXPECT_EQ(loaded.unknown_components, data::well_data::WellDataComponentList{component("SA")});
            EXPECT_EQ(loaded.control_components, data::well_data::WellDataComponentList{component("BK")});
            EXPECT_EQ(loaded.plate_layout, layout("osr.zrv.protocol.plate_layout"));
            // Has to be an ASSERT, since the lines below dereference the evaluation. It leaves the
            // lambda for this version only.
            ASSERT_TRUE(loaded.evaluation);
            EXPECT_EQ(loaded.evaluation->id, evaluation_id);
            EXPECT_EQ(loaded.evaluation->urn, "osr.zrv.protocol.evaluation");
            EXPECT_EQ(loaded.evaluation->fitting_algorithm, module::v2::FittingAlgorithm::Spline);
            EXPECT_EQ(loaded.evaluation->fitting_parameters, parameters());
            EXPECT_TRUE(loaded.evaluation->predefined_parameters);
            // Versions 1 and 2 have no weight to carry over, so the migration gives them Unit, the
            // unweighted fit. From version 3 on the stored InverseY has to survive.
            EXPECT_EQ(loaded.evaluation->weight_mode,
                      version < 3 ? module::v1::FittingWeightMode::Unit : module::v1::FittingWeightMode::InverseY);
        });
}

TEST(ZorvaneProtocolVersions, ALockedFrozenProtocolOfEveryVersionStaysLockedWithItsPassword)
{
    // Beside the lock and its password, the lambda checks that the restriction on the wavelength
    // is still read-only after the migration, whatever the version.
    kivo::test::stored::expect_every_version_stays_locked<Serializer>(
        kivo::test::stored::frozen_versions("zorvane_protocol", 5, "_locked"), kivo::test::stored::locked_password,
        "PlateLayout", [](auto const& policy, unsigned) { EXPECT_TRUE(policy.is_value_read_only("Wavelength")); });
}

TEST(ZorvaneProtocolVersions, VersionsOutsideTheTableAreRefused)
{
    // The two numbers just outside the known range 1 to 5. Above it the message names the highest
    // version that can be read, below it the version is called unknown.
    kivo::test::stored::expect_refused<Serializer>({{"6", "Future version 6 (max 5)"}, {"0", "Unknown version 0"}});
}

TEST(ZorvaneProtocolVersions, AbsentModulesAreLeftOutAndFreshIsNeverStored)
{
    zorvane::v5::ZorvaneProtocolData record;
    // Set to true so that its absence from the text shows the writer leaving it out, and not just
    // a false value being skipped.
    record.fresh = true;

    auto written = nlohmann::json::parse(Serializer::serialize(record));

    for (auto const* key : {"kinetic_config", "readout_config", "evaluation", "fresh"})
        EXPECT_FALSE(written.contains(key)) << key;
    // Now the other direction: even a text that does contain the flag gives a record that is not
    // fresh.
    written["fresh"] = true;
    auto const reread = Serializer::deserialize(written.dump());
    EXPECT_FALSE(reread.kinetic_config);
    EXPECT_FALSE(reread.readout_config);
    EXPECT_FALSE(reread.evaluation);
    EXPECT_FALSE(reread.fresh);
}

// Every version: a stored "fresh" is not read, an absent evaluation stays absent through every
// step, and the common record and the star are required.
TEST(ZorvaneProtocolVersions, EveryVersionIgnoresFreshKeepsAnAbsentEvaluationAndNeedsCommonAndStar)
{
    // The texts are handed out as functions and read when called, inside the trace that names the
    // version.
    for (auto const& [version, text] : kivo::test::stored::frozen_versions("zorvane_protocol", 5)) {
        SCOPED_TRACE(fmt::format("version {}", version));
        auto stored = nlohmann::json::parse(text());
        stored["fresh"] = true;
        // Removes the member from the stored text itself, so an evaluation found after loading
        // could only have been made up by a migration step.
        stored.erase("evaluation");

        auto const loaded = Serializer::deserialize(stored.dump());

        EXPECT_FALSE(loaded.fresh);
        EXPECT_FALSE(loaded.evaluation);
        // Version 5 is read directly; the others pass through at least one step.
        EXPECT_EQ(loaded.was_migrated(), version < 5);
        for (auto const* member : {"common", "starred"}) {
            // Works on a copy, so one required member is missing at a time and the other cannot be
            // the cause of the error.
            auto without = stored;
            without.erase(member);
            EXPECT_THROW(static_cast<void>(Serializer::deserialize(without.dump())), std::runtime_error) << member;
        }
    }
}

// A version-4 text whose readout configuration holds `wavelengths`.
std::string version_four_with(nlohmann::json wavelengths)
{
    // Starts from a complete frozen text, so the wavelengths are the one thing that differs
    // between the cases.
    auto stored = nlohmann::json::parse(kivo::test::fixture("zorvane_protocol_v4.json"));
    stored["readout_config"]["wavelengths"] = std::move(wavelengths);
    return stored.dump();
}

TEST(ZorvaneProtocolMigrations, AStoredWavelengthListBecomesASignalWithReferenceOrSeveralSignals)
{
    struct Case {
        nlohmann::json stored;
        Wavelengths expected;
    };
    // The length of the list decides. One number is a signal with -1 in place of a reference, two
    // are signal and reference, three become several signals. An empty list still gives a
    // configuration, with signal 0 and reference -1.
    std::vector<Case> const cases{
        {nlohmann::json::array({405}), module::v2::SampleReferenceWavelengths{405, -1}},
        {nlohmann::json::array({405, 620}), module::v2::SampleReferenceWavelengths{405, 620}},
        {nlohmann::json::array(), module::v2::SampleReferenceWavelengths{0, -1}},
        // Three signals stay three signals: none dropped, none taken for a reference.
        {nlohmann::json::array({405, 450, 600}), module::v2::MultiSignalWavelengths{{405, 450, 600}}},
    };
    for (auto const& [stored, expected] : cases) {
        SCOPED_TRACE(stored.dump());

        auto const loaded = Serializer::deserialize(version_four_with(stored));

        // Stops before the dereference below, which would be undefined on an empty optional.
        ASSERT_TRUE(loaded.readout_config);
        EXPECT_EQ(loaded.readout_config->wavelength_config, expected);
        // Writes the migrated record as version 5 and reads it again. The kind of wavelengths has
        // to survive too: three signals must not come back as a pair.
        EXPECT_EQ(Serializer::deserialize(Serializer::serialize(loaded)).readout_config, loaded.readout_config);
    }
}

TEST(ZorvaneProtocolMigrations, ASignalReferencePairIsTakenAsItIs)
{
    zorvane::v4::ZorvaneProtocolData stored;
    stored.readout_config = first_form_readout({});
    // The first form of the readout can hold a ready pair instead of a list. There is nothing to
    // interpret then, so 450 stays the signal and 620 the reference.
    stored.readout_config->wavelengths = module::v1::SignalReferencePair{450, 620};

    // Calls the single step from version 4 to 5 directly, without a text in between.
    auto const next = zorvane::v4::migrate_one(stored);

    ASSERT_TRUE(next.readout_config);
    // Wrapped in the variant type, so that the comparison covers the kind held as well as its
    // numbers.
    EXPECT_EQ(next.readout_config->wavelength_config, Wavelengths(module::v2::SampleReferenceWavelengths{450, 620}));
}

TEST(ZorvaneProtocolMigrations, AVersionThreeProtocolWithoutModulesReachesVersionFiveWithoutThem)
{
    zorvane::v3::ZorvaneProtocolData stored;

    // The steps are chained by hand from the inside out: version 3 to 4, then 4 to 5.
    auto const latest = zorvane::v4::migrate_one(zorvane::v3::migrate_one(stored));

    EXPECT_FALSE(latest.readout_config);
    EXPECT_FALSE(latest.kinetic_config);
    EXPECT_FALSE(latest.evaluation);
    // The steps set the mark themselves, as no Serializer takes part here.
    EXPECT_TRUE(latest.was_migrated());
}

TEST(ZorvaneProtocolMigrations, ModulesWithoutAPlaceInVersionFourAreNamedInTheLog)
{
    zorvane::v3::ZorvaneProtocolData stored;
    stored.common.id = protocol_id;
    // Version 4 has one place for a readout configuration of this type. Of the two given here the
    // later one, 450, takes it; the earlier one and the module of the other type find no place.
    stored.common.modules = {first_form_readout({405}), first_form_readout({450}),
                             module::v1::PelquinReadoutConfig{}};
    kivo::test::LogCapture log;

    auto const next = zorvane::v3::migrate_one(stored);

    ASSERT_TRUE(next.readout_config);
    EXPECT_EQ(next.readout_config->wavelengths, first_form_readout({450}).wavelengths);
    auto const texts = log.texts();
    // Two modules are lost, 405 and the one of the other type, and each must be named. The lines
    // are counted by their ending, so other lines in the log do no harm.
    EXPECT_EQ(std::ranges::count_if(texts, [](std::string const& text) { return text.ends_with("is left behind"); }),
              2);
}

TEST(ZorvaneProtocolData, ANewRecordHasFreshIdsAndNoModules)
{
    zorvane::v5::ZorvaneProtocolData first;
    zorvane::v5::ZorvaneProtocolData second;

    // The ids have to be made per record. One shared default would let two new protocols, or their
    // plate layouts, pass for the same one.
    EXPECT_NE(first.common.id, second.common.id);
    EXPECT_NE(first.plate_layout.id, second.plate_layout.id);
    EXPECT_FALSE(first.readout_config);
    EXPECT_FALSE(first.kinetic_config);
    EXPECT_FALSE(first.evaluation);
    EXPECT_FALSE(first.starred);
    EXPECT_FALSE(first.fresh);
}

} // namespace
