// The stored-text contract, through the serialiser of the test document type.
#include "test_document.h"

#include "error_of.h"
#include "fixture.h"
#include "frozen_modules.h"
#include "log_capture.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using kivo::test::make_test_data;
using Data = kivo::test::v2::TestDocumentData;
using Serializer = osr::foundation::data::Serializer<Data>;

namespace {

using kivo::test::error_of;

// Builds a version 2 text around the two fields under test. `readings` goes in as raw JSON, so the
// caller writes its brackets and quotes, while `time` lands between quotes that are already there.
std::string v2_text(std::string const& readings, std::string const& time = "2026-01-02T03:04:05.000006Z")
{
    return R"({"derived_version":"2","common":{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"n",)"
           R"("last_user_modified":")"
        + time + R"("},"amount":1,"readings":)" + readings + "}";
}

TEST(TestDocumentSerializer, WritesTheEnvelopeAndReadsItBack)
{
    auto data = make_test_data("sample", 2.5);
    // Four awkward doubles: a NaN whose sign must not reach the text, a whole number written as
    // "2" and not "2.0", a plain fraction, and an infinity that keeps its sign.
    data.readings = {-std::numeric_limits<double>::quiet_NaN(), 2.0, 0.5, -std::numeric_limits<double>::infinity()};

    auto const text = Serializer::serialize(data);
    // The ordered variant keeps the keys as they were written. Plain nlohmann::json sorts them,
    // and begin() would then give "amount" however the text started.
    auto const json = nlohmann::ordered_json::parse(text);

    EXPECT_EQ(json.begin().key(), "derived_version");
    EXPECT_EQ(json["derived_version"], "2");
    EXPECT_EQ(json["readings"], nlohmann::json({"NaN", "2", "0.5", "-Infinity"}));
    auto const back = Serializer::deserialize(text);
    EXPECT_EQ(back.common.id, data.common.id);
    EXPECT_EQ(back.common.name, "sample");
    EXPECT_EQ(back.amount, 2.5);
    // NaN compares unequal to itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(back.readings[0]));
    EXPECT_FALSE(back.was_migrated());
}

TEST(TestDocumentSerializer, ReadsNumberTextsLeniently)
{
    // The field takes strings and bare numbers side by side. "1.5xyz" yields 1.5 because the
    // leading number counts and the rest is dropped; "abc" in the next test has none and is
    // refused.
    auto const back = Serializer::deserialize(v2_text(R"(["1.5xyz", 1.5, "Infinity", "NaN"])"));

    ASSERT_EQ(back.readings.size(), 4U);
    EXPECT_EQ(back.readings[0], 1.5);
    EXPECT_EQ(back.readings[1], 1.5);
    EXPECT_EQ(back.readings[2], std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(back.readings[3]));
}

TEST(TestDocumentSerializer, RefusesUnreadableTexts)
{
    EXPECT_EQ(error_of([] { Serializer::deserialize(v2_text(R"(["abc"])")); }),
              "Failed to read field 'readings': Could not parse input 'abc' as a number");
    EXPECT_EQ(error_of([] { Serializer::deserialize(v2_text("[]", "yesterday")); }),
              "Could not parse input 'yesterday' as timepoint");
    // Neither text has a field besides its version, and the message is still about the version: it
    // is judged before missing fields are noticed.
    EXPECT_EQ(error_of([] { Serializer::deserialize(R"({"derived_version":"3"})"); }), "Future version 3 (max 2)");
    EXPECT_EQ(error_of([] { Serializer::deserialize(R"({"derived_version":"0"})"); }), "Unknown version 0");
}

// A plain double cannot hold a value that is not finite in JSON: writing fails, nothing invalid
// is produced.
TEST(TestDocumentSerializer, RefusesToWriteANonFinitePlainDouble)
{
    auto const data = make_test_data("sample", std::numeric_limits<double>::quiet_NaN());

    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(error_of([&] { Serializer::serialize(data); }).rfind("An error occured while writing to JSON: ", 0), 0U);
}

// The frozen texts in "fixtures" stand for what earlier releases of the type stored.
TEST(TestDocumentSerializer, ReadsEveryFrozenVersion)
{
    // Must exist before the first read, since the migration line is logged while deserialize runs.
    kivo::test::LogCapture const log;

    auto const first = Serializer::deserialize(kivo::test::fixture("test_document_v1.json"));
    auto const second = Serializer::deserialize(kivo::test::fixture("test_document_v2.json"));

    for (auto const* read : {&first, &second}) {
        EXPECT_EQ(boost::uuids::to_string(read->common.id), "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(read->common.name, "Calibration run");
        EXPECT_EQ(read->amount, 12.75);
    }
    EXPECT_TRUE(first.was_migrated());
    EXPECT_TRUE(first.readings.empty());
    EXPECT_FALSE(second.was_migrated());
    EXPECT_EQ(second.common.last_user_modified, kivo::test::frozen::at(2026, 1, 2, 3, 4, 5, 6));
    ASSERT_EQ(second.readings.size(), 5U);
    EXPECT_EQ(second.readings[0], 0.5);
    EXPECT_EQ(second.readings[1], 2.0);
    EXPECT_EQ(second.readings[2], -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(second.readings[3]));
    EXPECT_EQ(second.readings[4], 1e-7);
    // Comparing the whole list also proves that reading the version 2 text logged nothing.
    EXPECT_EQ(log.texts(), std::vector<std::string>{
                               "Migrating test document 0f8fad5b-d9cb-469f-a165-70867728950e from version 1"});
}

TEST(TestDocumentSerializer, MigratesTheFirstVersion)
{
    kivo::test::LogCapture const log;

    // Version 1 is flat: id and title sit at the top level, with no "common" and no readings.
    // Migration turns the title into common.name.
    auto const back = Serializer::deserialize(
        R"({"derived_version":"1","id":"0f8fad5b-d9cb-469f-a165-70867728950e","title":"old","amount":4})");

    EXPECT_TRUE(back.was_migrated());
    EXPECT_EQ(back.common.name, "old");
    EXPECT_EQ(back.amount, 4.0);
    EXPECT_TRUE(log.contains("Migrating test document 0f8fad5b-d9cb-469f-a165-70867728950e from version 1"));
}

} // namespace
