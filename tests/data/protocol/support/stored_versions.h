#pragma once

// What the tests of the stored protocol versions share: a table of stored texts by version (the
// frozen fixtures, or texts today's writer makes), the load of every one of them with its
// migration log lines, the round trip through the latest version, the locked texts, and the
// refusal of versions outside the table.

#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/module/v1/restriction_policy.h"
#include "fixture.h"
#include "log_capture.h"

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::test::stored {

// A stored text of one version: a frozen fixture, or made by today's writer when the test runs.
struct StoredVersion {
    unsigned version;
    std::function<std::string()> text;
};

// The frozen texts "<stem>_v1<suffix>.json" to "<stem>_v<latest><suffix>.json" of the test's
// fixtures, one per stored version.
inline std::vector<StoredVersion> frozen_versions(std::string const& stem, unsigned latest,
                                                  std::string const& suffix = {})
{
    std::vector<StoredVersion> versions;
    for (unsigned version = 1; version <= latest; ++version)
        versions.push_back({version, [name = fmt::format("{}_v{}{}.json", stem, version, suffix)] {
                                return kivo::test::fixture(name);
                            }});
    return versions;
}

// Which log lines a load may write.
enum class Logged {
    OnlyMigrationLines, // the migration lines and nothing else
    MigrationLinesAmongOthers, // the migration lines in order; other lines are not looked at
};

// A loaded record is written as version `latest`, reads back unmigrated and writes the same text.
template<class Serializer, class Record>
void expect_round_trip_as_latest(Record const& loaded, unsigned latest)
{
    auto const written = Serializer::serialize(loaded);
    EXPECT_EQ(nlohmann::json::parse(written).at("derived_version"), std::to_string(latest));
    auto const reread = Serializer::deserialize(written);
    EXPECT_FALSE(reread.was_migrated());
    EXPECT_EQ(Serializer::serialize(reread), written);
}

// Every stored version loads with one line "Migrating protocol <id> from version <n>" for each
// step to `latest`, is migrated unless stored as `latest`, keeps the id and the star (set by every
// fixture) and is not fresh; `check` looks at what the document type keeps, then the record goes
// round through the latest version.
// `check` is called as check(loaded, version).
template<class Serializer, class Check>
void expect_every_version_loads(std::vector<StoredVersion> const& versions, unsigned latest,
                                boost::uuids::uuid const& id, Logged logged, Check const& check)
{
    for (auto const& [version, text] : versions) {
        SCOPED_TRACE(fmt::format("version {}", version));
        kivo::test::LogCapture log;

        auto const loaded = Serializer::deserialize(text());

        std::vector<std::string> expected;
        for (auto step = version; step < latest; ++step)
            expected.push_back(fmt::format("Migrating protocol {} from version {}", boost::uuids::to_string(id), step));
        std::vector<std::string> lines;
        for (auto const& line : log.texts())
            if (logged == Logged::OnlyMigrationLines || line.starts_with("Migrating protocol"))
                lines.push_back(line);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(loaded.was_migrated(), version < latest);
        EXPECT_EQ(loaded.common.id, id);
        EXPECT_TRUE(loaded.starred);
        EXPECT_FALSE(loaded.fresh);
        check(loaded, version);

        expect_round_trip_as_latest<Serializer>(loaded, latest);
    }
}

// The password the locked frozen texts are locked with.
inline constexpr char const* locked_password = "s3cret";

// Every stored text holds a protocol locked with `password` that hides `hidden_key`: the text
// does not carry the password in the clear, and the loaded protocol is still locked, opens with
// that password only and still hides the key. `check` is called as check(policy, version).
// Hashing is slow by design: a hash that an earlier version already showed to open with the
// password is not tried again.
template<class Serializer, class Check>
void expect_every_version_stays_locked(std::vector<StoredVersion> const& versions, std::string const& password,
                                       std::string const& hidden_key, Check const& check)
{
    std::set<std::string> opening_hashes;
    for (auto const& [version, text] : versions) {
        SCOPED_TRACE(fmt::format("version {}", version));
        auto const stored = text();
        EXPECT_EQ(stored.find(password), std::string::npos);

        auto const loaded = Serializer::deserialize(stored);

        ASSERT_TRUE(loaded.common.restriction_policies.has_value());
        ASSERT_EQ(loaded.common.restriction_policies->size(), 1U);
        auto const& policy = loaded.common.restriction_policies->front();
        EXPECT_FALSE(policy.is_password_valid(""));
        ASSERT_TRUE(policy.password_hash);
        if (!opening_hashes.contains(*policy.password_hash)) {
            EXPECT_TRUE(policy.is_password_valid(password));
            opening_hashes.insert(*policy.password_hash);
        }
        EXPECT_TRUE(policy.is_value_hidden(hidden_key));
        check(policy, version);
    }
}

// A version outside the table and the message its refusal throws.
struct RefusedVersion {
    std::string version;
    std::string message;
};

// The stored text `text_format` makes of each refused version (its one "{}" stands for the
// version) is refused with that version's message.
template<class Serializer>
void expect_refused(std::vector<RefusedVersion> const& refused,
                    std::string_view text_format = R"({{"derived_version":"{}"}})")
{
    for (auto const& [version, message] : refused) {
        auto const text = fmt::format(fmt::runtime(text_format), version);
        try {
            static_cast<void>(Serializer::deserialize(text));
            ADD_FAILURE() << "version " << version << " was read";
        } catch (std::runtime_error const& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace kivo::test::stored
