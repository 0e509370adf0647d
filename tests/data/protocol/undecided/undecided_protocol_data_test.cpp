// Every stored version of an undecided protocol loads, migrates step by step and is written as
// version 3; versions outside the table are refused. The frozen texts in "fixtures" stand for
// what earlier releases stored; the texts today's writer makes of each older record add breadth.

#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/undecided/undecided_protocol_serializer.h"
#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

#include "../support/frozen_protocols.h"
#include "../support/stored_versions.h"

#include <boost/uuid/string_generator.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

namespace undecided = data::protocol::undecided;
using Serializer = osr::foundation::data::Serializer<undecided::v3::UndecidedProtocolData>;
static_assert(osr::foundation::data::StoredRecord<undecided::v3::UndecidedProtocolData>,
              "the document storage takes the record as it is");

// Fixed rather than generated, so the id found after loading can be compared with a known value in
// the tests for both frozen and freshly written texts.
auto const protocol_id = boost::uuids::string_generator()("5e6f7a8b-9c0d-4e1f-a2b3-c4d5e6f7a8b9");

// A starred protocol named "Draft" in the given version as today's writer stores it; the older
// common records keep the name as a member of their own.
template<class Record>
std::string written_today()
{
    Record record;
    record.common.id = protocol_id;
    record.starred = true;
    // Chosen at compile time by whether the common record has a name member. Without one the name
    // becomes a metadata entry under name_key. Both branches must stay inside the template, since
    // the one not taken would fail to compile for that record.
    if constexpr (requires { record.common.name; })
        record.common.name = "Draft";
    else
        record.common.meta_entries = {{{}, std::string(osr::foundation::data::common::v1::name_key), "Draft"}};
    return osr::foundation::data::write_record(record);
}

namespace frozen = kivo::test::frozen;

// The release that wrote each frozen text, and when.
frozen::Identity stored_identity(unsigned version)
{
    // Indexed by version minus one, so version 2 picks "2024.3.1". A version outside 1 to 3 would
    // read past the array; a new stored version needs a new entry here.
    static char const* const releases[] = {"2023.2.0", "2024.3.1", "2026.9.3"};
    // Version 3 is compared with the current form of the identity, versions 1 and 2 with the older
    // form.
    return version == 3 ? frozen::current_identity(5, "Undecided", releases[version - 1])
                        : frozen::older_identity(5, "Undecided", releases[version - 1]);
}

TEST(UndecidedProtocolVersions, EveryFrozenVersionLoadsWithEverySettingItHeld)
{
    // The first 3 asks for that many frozen texts, the second is the version they must end up at.
    // Both change when a version is added.
    kivo::test::stored::expect_every_version_loads<Serializer>(
        kivo::test::stored::frozen_versions("undecided_protocol", 3), 3, protocol_id,
        kivo::test::stored::Logged::OnlyMigrationLines, [](undecided::v3::UndecidedProtocolData const& loaded, unsigned version) {
            // Runs for a loaded record that is already in the latest layout; the version passed in
            // is the one it was stored as, which decides the identity to expect.
            frozen::expect_common(loaded.common, stored_identity(version), version == 3, "osr.undecided.protocol",
                                  frozen::validation("osr.undecided.protocol.assay_validation", "BK<0.2", {"BK"}),
                                  frozen::policy("osr.undecided.protocol.restriction_policy", {}, {"ProtocolDescription"}),
                                  "Draft", "A protocol whose reader is not chosen yet");
        });
}

TEST(UndecidedProtocolVersions, EveryVersionWrittenTodayMigratesStepByStepAndKeepsIdNameAndStar)
{
    // The writers are passed as functions, not as finished texts. The same template serves the
    // three layouts, so they differ in layout but not in content.
    kivo::test::stored::expect_every_version_loads<Serializer>(
        {{1, written_today<undecided::v1::UndecidedProtocolData>},
         {2, written_today<undecided::v2::UndecidedProtocolData>},
         {3, written_today<undecided::v3::UndecidedProtocolData>}},
        3, protocol_id, kivo::test::stored::Logged::OnlyMigrationLines,
        [](undecided::v3::UndecidedProtocolData const& loaded, unsigned) {
            // Read through the protocol instead of the record, so the check holds wherever the
            // older layout kept the name.
            EXPECT_EQ(undecided::UndecidedProtocol(loaded).name(), "Draft");
        });
}

TEST(UndecidedProtocolVersions, VersionsOutsideTheTableAreRefused)
{
    // Both neighbours of the table are tried: 4 is one above the maximum, 0 one below the first
    // version, and they are refused with different messages.
    kivo::test::stored::expect_refused<Serializer>({{"4", "Future version 4 (max 3)"}, {"0", "Unknown version 0"}});
}

TEST(UndecidedProtocolVersions, FreshIsNeverStoredNorRead)
{
    undecided::v3::UndecidedProtocolData record;
    record.fresh = true;

    auto written = nlohmann::json::parse(Serializer::serialize(record));

    // The three are derived_version, common and starred, so an extra member under another name
    // would fail here too.
    EXPECT_EQ(written.size(), 3U);
    EXPECT_FALSE(written.contains("fresh"));
    // Put into the text by hand, since the writer leaves it out. Reading must ignore it, or a
    // stored document could come back as new.
    written["fresh"] = true;
    EXPECT_FALSE(Serializer::deserialize(written.dump()).fresh);
}

TEST(UndecidedProtocolVersions, TheLatestVersionIsWrittenWithItsThreeMembersInOrder)
{
    // ordered_json keeps the members as they stand in the text. Plain json sorts its keys, giving
    // common before derived_version, and would hide the order being checked.
    auto const written = nlohmann::ordered_json::parse(Serializer::serialize(undecided::UndecidedProtocol().data()));

    std::vector<std::string> members;
    for (auto const& [key, value] : written.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"derived_version", "common", "starred"}));
    EXPECT_EQ(written.at("derived_version"), "3");
    EXPECT_EQ(written.at("starred"), false);
}

TEST(UndecidedProtocolMigrations, EveryStepCarriesTheStarAndTheNewFlagAndMarksTheRecord)
{
    // True shows that a step carries the flags instead of leaving them at their default; false
    // shows that it does not switch them on.
    for (auto const flag : {false, true}) {
        undecided::v1::UndecidedProtocolData v1;
        v1.common.id = protocol_id;
        v1.starred = flag;
        v1.fresh = flag;

        // The steps are called directly because fresh has no place in the stored text, so a round
        // trip through the serializer could not show that it is carried.
        auto const v2 = undecided::v1::migrate_one(v1);
        auto const v3 = undecided::v2::migrate_one(v2);

        EXPECT_EQ(v2.common.id, protocol_id);
        EXPECT_EQ(v2.starred, flag);
        EXPECT_EQ(v2.fresh, flag);
        EXPECT_TRUE(v2.was_migrated());
        EXPECT_EQ(v3.common.id, protocol_id);
        EXPECT_EQ(v3.starred, flag);
        EXPECT_EQ(v3.fresh, flag);
        EXPECT_TRUE(v3.was_migrated());
        // The flag must also reach the protocol built from the migrated record, not just the
        // record.
        EXPECT_EQ(undecided::UndecidedProtocol(v3).q_is_new(), flag);
    }
}

TEST(UndecidedProtocolVersions, ALockedFrozenProtocolOfEveryVersionStaysLockedWithItsPassword)
{
    // Has to exist before the loads below, whose lines it collects.
    kivo::test::LogCapture log;
    // Loads a second set of frozen texts, told apart by the "_locked" suffix. The callback adds a
    // check that the migrated policy still makes the description read-only.
    kivo::test::stored::expect_every_version_stays_locked<Serializer>(
        kivo::test::stored::frozen_versions("undecided_protocol", 3, "_locked"), kivo::test::stored::locked_password,
        "ProtocolName", [](auto const& policy, unsigned) { EXPECT_TRUE(policy.is_value_read_only("ProtocolDescription")); });
    // The policy has its place in the current record: no step says it left anything behind.
    for (auto const& line : log.texts())
        EXPECT_TRUE(line.starts_with("Migrating protocol")) << line;
}

} // namespace
