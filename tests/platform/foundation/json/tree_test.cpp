// The fast reader must read every text exactly as nlohmann's tree reads it: the same values, the
// same failures with the same messages.

#include "foundation/json/codec.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace json = osr::foundation::json;

namespace tree_sample {

struct Inner {
    std::string text;
    std::optional<double> ratio;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (text, ratio))

struct Record {
    std::int32_t count = 0;
    std::uint64_t big = 0;
    double value = 0;
    std::vector<std::variant<std::int32_t, double, std::string>> cells;
    std::map<std::string, Inner> named;
};
BOOST_DESCRIBE_STRUCT(Record, (), (count, big, value, cells, named))

bool operator==(Inner const& a, Inner const& b)
{
    return a.text == b.text && a.ratio == b.ratio;
}

bool operator==(Record const& a, Record const& b)
{
    // Bitwise for doubles: -0.0 and 0.0 must not pass as one.
    return a.count == b.count && a.big == b.big && std::memcmp(&a.value, &b.value, sizeof(double)) == 0
        && a.cells == b.cells && a.named == b.named;
}

} // namespace tree_sample

namespace {

using tree_sample::Record;

// What nlohmann's tree makes of the text: the record or the error text.
std::variant<Record, std::string> through_nlohmann(std::string const& text)
{
    try {
        return json::from_json<Record>(nlohmann::json::parse(text));
    } catch (std::exception const& error) {
        return std::string(error.what());
    }
}

std::variant<Record, std::string> through_read(std::string const& text)
{
    try {
        return json::read<Record>(text);
    } catch (std::exception const& error) {
        return std::string(error.what());
    }
}

class TreeReadsAsNlohmann : public testing::TestWithParam<std::string> {};

TEST_P(TreeReadsAsNlohmann, SameRecordOrSameMessage)
{
    auto const expected = through_nlohmann(GetParam());
    auto const actual = through_read(GetParam());
    ASSERT_EQ(expected.index(), actual.index()) << GetParam();
    if (expected.index() == 0)
        EXPECT_TRUE(std::get<Record>(expected) == std::get<Record>(actual)) << GetParam();
    else
        EXPECT_EQ(std::get<std::string>(expected), std::get<std::string>(actual));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TreeReadsAsNlohmann,
    testing::Values(
        R"({"count":1,"big":18446744073709551615,"value":0.1,"cells":[1,2.5,"x",-3,4294967296],"named":{}})",
        // Seventeen digits round to the nearest double, the last bit included.
        R"({"count":1,"big":0,"value":0.30000000000000004,"cells":[2.2250738585072014e-308],"named":{}})",
        R"({"count":1,"big":0,"value":-0.0,"cells":[],"named":{}})",
        R"({"count":1,"big":0,"value":1e-400,"cells":[],"named":{}})",
        R"({"count":1,"big":0,"value":-1e-400,"cells":[],"named":{}})",
        R"({"count":1,"big":0,"value":1e400,"cells":[],"named":{}})",
        R"({"count":1,"big":0,"value":123456789012345678901234567890,"cells":[],"named":{}})",
        R"({"count":-1,"big":-1,"value":1,"cells":[],"named":{}})",
        R"({"count":2147483648,"big":0,"value":1,"cells":[],"named":{}})",
        // Of duplicate keys the last counts.
        R"({"count":1,"count":2,"big":0,"value":1,"cells":[],"named":{"a":{"text":"x"},"a":{"text":"y"}}})",
        R"({"count":1,"big":0,"value":1,"cells":["\u00fc\n\"\\\/ \ud83d\ude00"],"named":{"k\u00e9y":{"text":"\t","ratio":null}}})",
        R"({"count":1,"big":0,"value":1,"cells":[],"named":{},"unknown":[[[{"deep":[1,{"x":null}]}]]]})",
        R"({"count":1,"big":0,"value":"1","cells":[],"named":{}})", R"({"big":0,"value":1,"cells":[],"named":{}})",
        R"({"count":1,"big":0,"value":1,"cells":[true],"named":{}})",
        R"({"count":1,"big":0,"value":1,"cells":[],"named":{"a":{"text":1}}})", R"([1,2])", R"("text")",
        R"({"count":1} trailing)", R"({"count":1,})", R"({"count":01})", R"({"text":"\ud800"})",
        "{\"text\":\"\xff\"}", "{\"text\":\"a\x01\"}", "", "  ", R"({"count":1)", R"(/* c */ {})", "\n{} \n"));

TEST(Tree, DeepNestingGoesToNlohmannsReader)
{
    std::string text = R"({"count":1,"big":0,"value":1,"cells":[],"named":{},"deep":)";
    text += std::string(5000, '[') + std::string(5000, ']') + "}";
    auto const record = through_read(text);
    ASSERT_EQ(record.index(), 0U);
    EXPECT_EQ(std::get<Record>(record).count, 1);
}

} // namespace
