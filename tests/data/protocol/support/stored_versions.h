#pragma once

// What the tests of the stored protocol versions share: a table of stored texts by version, the
// load of every one of them with its migration log lines, the round trip through the latest
// version, and the refusal of versions outside the table.

#include "data/templates/versioned_data.h"
#include "foundation/data/module/v1/restriction_policy.h"
#include "log_capture.h"

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::test::stored {

// A stored text of one version, made when the test runs.
struct StoredVersion {
    unsigned version;
    std::function<std::string()> text;
};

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

// The password the locked fixtures are locked with.
inline constexpr char const* locked_password = "s3cret";

// A policy of the protocol type's `urn`, locked with `locked_password`, that hides `hidden_key`.
// Hashing is slow by design: a test makes it once.
inline osr::foundation::data::module::v1::RestrictionPolicy locked_policy(std::string urn, std::string hidden_key)
{
    osr::foundation::data::module::v1::RestrictionPolicy made{{}, std::move(urn), {}, {std::move(hidden_key)}, {}};
    made.set_password(locked_password);
    return made;
}

// The stored text of a protocol of version Record with the id and `policy`: the policy in the
// module list of the older common records, in the common record's own list from its move on.
template<class Record>
std::string locked_record_text(boost::uuids::uuid const& id,
                               osr::foundation::data::module::v1::RestrictionPolicy const& policy)
{
    Record record;
    record.common.id = id;
    if constexpr (requires { record.common.modules; })
        record.common.modules.emplace_back(policy);
    else
        record.common.restriction_policies = std::vector{policy};
    return osr::foundation::data::write_record(record);
}

// Every stored text holds a protocol locked with `password` that hides `hidden_key`: the text
// does not carry the password in the clear, and the loaded protocol is still locked, opens with
// that password only and still hides the key. `check` is called as check(policy, version).
template<class Serializer, class Check>
void expect_every_version_stays_locked(std::vector<StoredVersion> const& versions, std::string const& password,
                                       std::string const& hidden_key, Check const& check)
{
    for (auto const& [version, text] : versions) {
        SCOPED_TRACE(fmt::format("version {}", version));
        auto const stored = text();
        EXPECT_EQ(stored.find(password), std::string::npos);

        auto const loaded = Serializer::deserialize(stored);

        ASSERT_TRUE(loaded.common.restriction_policies.has_value());
        ASSERT_EQ(loaded.common.restriction_policies->size(), 1U);
        auto const& policy = loaded.common.restriction_policies->front();
        EXPECT_FALSE(policy.is_password_valid(""));
        EXPECT_TRUE(policy.is_password_valid(password));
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
