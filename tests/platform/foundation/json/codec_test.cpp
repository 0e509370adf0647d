/*
 * Runs a described sample record through the JSON codec in both directions and pins down the exact
 * text, values and error messages that come out. The success tests start from a full or a default
 * record, write it, and either inspect the written tree or read it back, some after editing that
 * tree. The parameterised failure test takes the tree of a valid record, spoils one place in it,
 * and expects the read to throw one exact message. The last two tests cover text that is not JSON
 * and values that cannot be written.
 */
#include "foundation/json/codec.h"
#include "sample_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace json = osr::foundation::json;


TEST(JsonCodec, RecordRoundTripsLosslessly)
{
    auto const record = sample::full_record();
    auto const text = json::write(record);
    auto const back = json::read<sample::Record>(text);

    // Comparing the texts covers the members not checked one by one below, and also NaN, which
    // would compare unequal to itself as a value.
    EXPECT_EQ(json::write(back), text);
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.marker, 'x');
    EXPECT_EQ(back.large, record.large);
    EXPECT_EQ(back.huge, record.huge);
    EXPECT_EQ(back.ratio, 0.1);
    EXPECT_EQ(back.gain, 0.1F);
    EXPECT_EQ(back.created, record.created);
    EXPECT_EQ(back.scheduled_start, record.scheduled_start);
    ASSERT_TRUE(back.kinetic.has_value());
    EXPECT_EQ(back.kinetic->id, record.kinetic->id);
    EXPECT_EQ(back.kinetic->mode, sample::Kinetic::Mode::Infinite);
    // Variant equality also compares which alternative is held: the uuid cell must come back as a
    // uuid, 2.0 as a double and not as the integer 2, and "not-a-uuid" as plain text.
    EXPECT_EQ(back.table.rows, record.table.rows);
    EXPECT_EQ(std::get<sample::MultiSignal>(back.wavelengths).wavelengths, (std::vector<int>{405, 450}));
    EXPECT_TRUE(std::isnan(std::get<sample::DoubleValue>(back.values[0]).value));
    EXPECT_EQ(back.counts, record.counts);
    ASSERT_NE(back.shared, nullptr);
    EXPECT_EQ(back.shared->urn, "shared");
    EXPECT_FALSE(back.fresh) << "an unstored member keeps its default";
}

TEST(JsonCodec, WritesMembersInDeclarationOrderWithTheirEncodings)
{
    auto const written = json::to_json(sample::full_record());
    std::vector<std::string> keys;
    for (auto const& [key, value] : written.items())
        keys.push_back(key);
    // The C++ member measurements appears under its stored key, and fresh is absent because the
    // record's description leaves it out.
    EXPECT_THAT(keys, testing::ElementsAre("derived_version", "name", "starred", "marker", "tiny", "small", "large",
                                           "huge", "ratio", "gain", "created", "scheduled_start", "kinetic", "note",
                                           "values", "wavelengths", "table", "measurement", "counts", "shared"));
    EXPECT_EQ(written["derived_version"], "3");
    EXPECT_EQ(written["marker"], 120);
    // Widening 0.1F straight to double would dump 0.10000000149011612, so the float's own shortest
    // text has to survive.
    EXPECT_EQ(written["gain"].dump(), "0.1");
    EXPECT_EQ(written["created"], "2026-06-13T13:45:01.123456Z");
    // One microsecond before the epoch: the seconds must round down, not towards zero, to give
    // 59.999999 on the day before.
    EXPECT_EQ(written["scheduled_start"], "1969-12-31T23:59:59.999999Z");
    // The members inherited from Module come first, then Kinetic's own, and both enums are stored
    // by name.
    EXPECT_EQ(written["kinetic"].dump(),
              R"({"id":"0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01","urn":"osr.plq.protocol.kinetic","interval":30,)"
              R"("unit":"Minutes","mode":"Infinite"})");
    EXPECT_TRUE(written["note"].is_null());
    EXPECT_EQ(written["values"].dump(), R"([{"value_id":"DoubleValue","value":"NaN"},)"
                                        R"({"value_id":"StringValue","value":"blank"},)"
                                        R"({"value_id":"DoubleVectorValue","value":["1.5","-Infinity"]}])");
    EXPECT_EQ(written["table"]["rows"].dump(),
              R"([["S1",3,2.0,"0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01"],[null,"not-a-uuid"]])");
}

TEST(JsonCodec, OptionalMembersAreNullWhenEmptyAndMayBeNullOrMissing)
{
    sample::Record record;
    auto written = json::to_json(record);
    // The contains check has to come first: operator[] on a missing key of a non-const tree
    // inserts a null, which would then pass is_null.
    EXPECT_TRUE(written.contains("kinetic") && written["kinetic"].is_null());
    EXPECT_TRUE(written.contains("shared") && written["shared"].is_null());

    written["note"] = "text";
    EXPECT_EQ(json::from_json<sample::Record>(written).note, "text");
    // The read above met kinetic and shared as nulls; from here the keys are missing altogether,
    // and both forms must give an empty member.
    written.erase("note");
    written.erase("kinetic");
    written.erase("shared");
    auto const back = json::from_json<sample::Record>(written);
    EXPECT_FALSE(back.note.has_value());
    EXPECT_FALSE(back.kinetic.has_value());
    EXPECT_EQ(back.shared, nullptr);
}

TEST(JsonCodec, IgnoresUnknownKeysAndUnstoredMembersOnRead)
{
    auto written = json::to_json(sample::Record{});
    written["fresh"] = true;
    // This is the C++ name, not the stored key. If the reader looked it up, a string could not
    // fill the vector and the read would throw.
    written["measurements"] = "ignored";
    written["added_later"] = nlohmann::ordered_json::array({1, 2});
    written["measurement"] = {7};
    auto const back = json::from_json<sample::Record>(written);
    EXPECT_FALSE(back.fresh) << "the default, not the stored text";
    EXPECT_EQ(back.measurements, std::vector<int>{7});
}

struct ReadFailure {
    // A view is enough because the cases below pass string literals, which outlive the test
    // parameters.
    std::string_view pointer; // member to change ("" for the whole text)
    // Has no effect when erase is set; such cases pass {}, which is a null.
    nlohmann::ordered_json replacement;
    std::string message;
    bool erase = false;
};

class JsonCodecReadFailure : public testing::TestWithParam<ReadFailure> {};

TEST_P(JsonCodecReadFailure, FailsTheDocumentWithTheReadersMessage)
{
    auto const& failure = GetParam();
    auto document = json::to_json(sample::full_record());
    nlohmann::ordered_json::json_pointer const pointer(std::string(failure.pointer));
    // A JSON pointer cannot erase its own target, so the parent is looked up and the last token
    // erased from it: "/values/1/value_id" removes the key "value_id" from the object at
    // "/values/1".
    if (failure.erase)
        document[pointer.parent_pointer()].erase(pointer.back());
    else
        document[pointer] = failure.replacement;
    try {
        (void)json::read<sample::Record>(document.dump());
        // Without this a read that throws nothing would let the case pass.
        ADD_FAILURE() << "read succeeded";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), failure.message);
    }
}

// Messages name the innermost field, so a bad "/kinetic/unit" reports 'unit', not 'kinetic'.
// Missing fields and an unparsable time point carry no "Failed to read field" prefix. The range
// cases sit just past a limit: 128 for a signed byte, 9223372036854775808 for a signed 64-bit
// integer. 18446744073709551616.0 is a floating-point value in the tree, so it fails for its type
// and not for its range.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonCodecReadFailure,
    testing::Values(
        ReadFailure{"/name", {}, "Field named 'name' not found.", true},
        ReadFailure{"/kinetic/urn", {}, "Field named 'urn' not found.", true},
        ReadFailure{"/derived_version", {}, "Field named 'derived_version' not found.", true},
        ReadFailure{"/derived_version", "4", "Failed to read field 'derived_version': Expected the text '3', got '4'."},
        ReadFailure{"/derived_version", 3, "Failed to read field 'derived_version': Expected a string, got number."},
        ReadFailure{"/created", "yesterday", "Could not parse input 'yesterday' as timepoint"},
        ReadFailure{"/kinetic/unit", "minutes",
                    "Failed to read field 'unit': Could not parse input 'minutes' as enum value"},
        ReadFailure{"/kinetic/id", "0f8e3a52", "Failed to read field 'id': Could not parse input '0f8e3a52' as uuid"},
        ReadFailure{"/tiny", 128, "Failed to read field 'tiny': Integer 128 is out of range."},
        ReadFailure{"/small", -1, "Failed to read field 'small': Integer -1 is out of range."},
        ReadFailure{"/large", 9223372036854775808ULL,
                    "Failed to read field 'large': Integer 9223372036854775808 is out of range."},
        ReadFailure{"/huge", -1, "Failed to read field 'huge': Integer -1 is out of range."},
        ReadFailure{"/huge", 18446744073709551616.0, "Failed to read field 'huge': Expected an integer, got number."},
        ReadFailure{"/name", nullptr, "Failed to read field 'name': Expected a string, got null."},
        ReadFailure{"/note", 5, "Failed to read field 'note': Expected a string, got number."},
        ReadFailure{"/created", 1781358301, "Failed to read field 'created': Expected a time point string, got number."},
        ReadFailure{"/kinetic/unit", 1, "Failed to read field 'unit': Expected an enum name, got number."},
        ReadFailure{"/kinetic/id", 1, "Failed to read field 'id': Expected a uuid string, got number."},
        ReadFailure{"/values/0/value", true,
                    "Failed to read field 'value': Expected a number or a number text, got boolean."},
        ReadFailure{"/large", 1.5, "Failed to read field 'large': Expected an integer, got number."},
        ReadFailure{"/starred", 1, "Failed to read field 'starred': Expected a boolean, got number."},
        ReadFailure{"/gain", 1e300, "Failed to read field 'gain': Number 1e+300 is out of range."},
        ReadFailure{"/values/0/value_id", "IntValue",
                    "Failed to read field 'values': Unknown value 'IntValue' of the discriminator field 'value_id'."},
        ReadFailure{"/values/1/value_id", {}, "Field named 'value_id' not found.", true},
        ReadFailure{"/values/2/value/1", "letters",
                    "Failed to read field 'value': Could not parse input 'letters' as a number"},
        ReadFailure{"/wavelengths", nlohmann::ordered_json::object(), "Field named 'signal' not found."},
        ReadFailure{"", nlohmann::ordered_json::array(), "Expected an object, got array."}));

TEST(JsonCodec, TextThatIsNotJsonFailsWithTheParsersMessage)
{
    // The text ends before the value. The catch takes std::runtime_error, which nlohmann's
    // exceptions do not derive from, so the codec has to turn the parser's exception into one.
    try {
        (void)json::read<sample::Record>("{\"name\": ");
        FAIL() << "read succeeded";
    } catch (std::runtime_error const& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("parse error"));
    }
}

TEST(JsonCodec, WriterFailuresCarryTheWriterPrefix)
{
    // Compared character for character with what the writer throws; the text writer tests expect
    // the same prefix.
    constexpr std::string_view prefix = "An error occured while writing to JSON: ";
    // ratio is a plain double, which has no JSON form for NaN or infinity. A SerializableDouble
    // would store them as text instead of failing.
    auto with_ratio = [](double ratio) {
        auto record = sample::full_record();
        record.ratio = ratio;
        return record;
    };
    auto invalid_text = sample::full_record();
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the name cannot be written as JSON text.
    invalid_text.name = "\xff\xfe";
    for (auto const& record : {with_ratio(std::numeric_limits<double>::quiet_NaN()),
                               with_ratio(-std::numeric_limits<double>::infinity()), invalid_text}) {
        try {
            (void)json::write(record);
            ADD_FAILURE() << "write succeeded";
        } catch (std::runtime_error const& e) {
            EXPECT_TRUE(std::string_view(e.what()).starts_with(prefix)) << e.what();
        }
    }
}
