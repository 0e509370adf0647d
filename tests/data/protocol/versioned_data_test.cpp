// The versioned stored form through the test protocol's two versions.
#include "test_protocol.h"

#include "foundation/data/templates/versioned_data.h"
#include "error_of.h"
#include "log_capture.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using kivo::test::protocol::TestProtocol;
using Latest = kivo::test::protocol::v2::TestProtocolData;
using Serializer = osr::foundation::data::Serializer<Latest>;
namespace v1 = kivo::test::protocol::v1;

// Stops the build here when a change to the latest record no longer meets the storage concept.
static_assert(osr::foundation::data::StoredRecord<Latest>);

namespace {

using kivo::test::error_of;

// Overwrites the version of a complete default record, so an error provoked with it comes from the
// version and not from a missing member.
std::string with_version(std::string const& version)
{
    auto json = nlohmann::ordered_json::parse(Serializer::serialize(Latest{}));
    json["derived_version"] = version;
    return json.dump();
}

} // namespace

TEST(VersionedData, TheLatestVersionIsReadWithoutMigration)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    protocol.set_name("Lowry");
    protocol.set_starred(true);
    protocol.q_set_new(true);

    auto const text = Serializer::serialize(protocol.data());
    auto const json = nlohmann::ordered_json::parse(text);
    // ordered_json keeps the members in written order; plain json sorts its keys, so begin() would
    // not show which one was written first.
    EXPECT_EQ(json.begin().key(), "derived_version");
    EXPECT_EQ(json["derived_version"], "2");
    EXPECT_FALSE(json.contains("fresh"));

    // Drops what the setters and the writer may have logged, so the next check covers the read
    // alone.
    log.clear();
    auto const back = Serializer::deserialize(text);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_FALSE(back.was_migrated());
    EXPECT_FALSE(back.fresh);
    EXPECT_EQ(back.common, protocol.data().common);
    EXPECT_TRUE(back.starred);

    // A "fresh" put into the text by hand must not reach the record.
    auto tampered = json;
    tampered["fresh"] = true;
    EXPECT_FALSE(Serializer::deserialize(tampered.dump()).fresh);
}

TEST(VersionedData, AnOlderVersionIsMigratedStepByStep)
{
    kivo::test::LogCapture log;
    v1::TestProtocolData old;
    old.common.name = "Biuret";
    old.starred = true;
    old.label = "kept";
    auto text = osr::foundation::data::write_record(old);
    auto json = nlohmann::json::parse(text);
    json["fresh"] = true;
    text = json.dump();

    auto const latest = Serializer::deserialize(text);

    // Compares the whole log, so a second line would fail too: the one step from 1 to 2 is logged
    // once.
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"Migrating protocol " + boost::uuids::to_string(old.common.id) + " from version 1"});
    EXPECT_TRUE(latest.was_migrated());
    EXPECT_FALSE(latest.fresh);
    EXPECT_EQ(latest.common.id, old.common.id);
    EXPECT_TRUE(latest.starred);
    EXPECT_EQ(latest.label, "kept");
    EXPECT_EQ(TestProtocol(latest).name(), "Biuret");
    EXPECT_EQ(nlohmann::json::parse(Serializer::serialize(latest))["derived_version"], "2");
}

TEST(VersionedData, FutureUnknownAndUnreadableVersionsAreRefused)
{
    EXPECT_EQ(error_of([] { Serializer::deserialize(with_version("3")); }), "Future version 3 (max 2)");
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would read as 1, a known version, and be migrated
    // instead of refused.
    EXPECT_EQ(error_of([] { Serializer::deserialize(with_version("4294967297")); }),
              "Future version 4294967297 (max 2)");
    EXPECT_EQ(error_of([] { Serializer::deserialize(with_version("0")); }), "Unknown version 0");
    EXPECT_EQ(error_of([] { Serializer::deserialize(R"({"derived_version":""})"); }),
              "Missing version field 'derived_version'");

    // Reads the version-2 text straight as a version-1 record, past the Serializer that picks the
    // record by version. Only the fact of an error is checked, not its wording.
    auto const mislabelled = error_of([] { osr::foundation::data::read_record<v1::TestProtocolData>(with_version("2")); });
    EXPECT_NE(mislabelled, "no error");
    auto broken = nlohmann::json::parse(with_version("2"));
    // Here the version is right but a required member is gone.
    broken.erase("starred");
    EXPECT_NE(error_of([&broken] { Serializer::deserialize(broken.dump()); }), "no error");
}
