// The fast reader must read every text exactly as nlohmann's tree reads it: the same values, the
// same failures with the same messages.

#include "foundation/json/bounded_tree.h"
#include "foundation/json/codec.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

// The same through the reader of outside input, within the thread's limits.
std::variant<Record, std::string> through_bounded_read(std::string const& text)
{
    try {
        return json::read_bounded<Record>(text);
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

// A member nested as deep as the limit reads; one level more and the text is refused whole, with
// the limit as its reason, before any deeper tree is built.
TEST(Tree, NestingDeeperThanTheLimitIsRefused)
{
    auto const nested = [](std::size_t levels) {
        std::string text = R"({"count":1,"big":0,"value":1,"cells":[],"named":{},"deep":)";
        return text + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    auto const record = through_bounded_read(nested(json::TreeLimits{}.max_depth - 1));
    ASSERT_EQ(record.index(), 0U);
    EXPECT_EQ(std::get<Record>(record).count, 1);

    for (std::size_t const levels : {std::size_t{512}, std::size_t{100'000}})
        EXPECT_EQ(std::get<std::string>(through_bounded_read(nested(levels))), "The text nests deeper than 512 levels.");
}

struct ValueLimitCase {
    std::size_t max_values;
    bool read;
};

class TreeValueLimit : public testing::TestWithParam<ValueLimitCase> {};

// The record counts 11 values: the object, its five members, the three cells, and the named
// member's entry with its text.
TEST_P(TreeValueLimit, RefusesTheTextThatHoldsMore)
{
    std::string const text = R"({"count":1,"big":0,"value":1,"cells":[1,2,3],"named":{"a":{"text":"x"}}})";
    json::TreeLimitsScope const bounded({.max_values = GetParam().max_values});

    auto const record = through_bounded_read(text);

    if (GetParam().read)
        EXPECT_EQ(std::get<Record>(record).cells.size(), 3U);
    else
        EXPECT_EQ(std::get<std::string>(record),
                  "The text holds more than " + std::to_string(GetParam().max_values) + " values.");
}

INSTANTIATE_TEST_SUITE_P(Limits, TreeValueLimit,
                         testing::Values(ValueLimitCase{11, true}, ValueLimitCase{10, false}, ValueLimitCase{0, false}));

TEST(Tree, AValueLimitHoldsOnItsThreadWhileItsScopeLives)
{
    std::string const text = R"([1,2,3])";
    json::Tree tree;
    {
        json::TreeLimitsScope const bounded({.max_values = 2});
        EXPECT_FALSE(tree.parse(text));
        EXPECT_TRUE(json::tree_refusal().has_value());
        std::thread([&] {
            json::Tree other;
            EXPECT_TRUE(other.parse(text));
        }).join();
    }
    EXPECT_TRUE(tree.parse(text));
    EXPECT_FALSE(json::tree_refusal().has_value());
}

// Of the top-level object only the kept members are built: the others cost no value of the limit
// and are not found, but a fault in them still fails the text as nlohmann's reader fails it.
TEST(Tree, BuildsOnlyTheKeptTopLevelMembers)
{
    std::array<std::string_view, 2> const kept{"count", "named"};
    std::string junk = "[";
    for (int i = 0; i < 1000; ++i)
        junk += R"({"count":[1,"a\n"],"named":{}},)";
    junk += R"("\u00e9",1.5e3,null,true])";
    std::string const text = R"({"junk":)" + junk + R"(,"count":7,"skipped":"x\ty","named":{"a":[1,2]}})";
    json::TreeLimitsScope const bounded({.max_values = 6});
    json::Tree tree;

    ASSERT_TRUE(json::parse_kept(tree, text, kept));

    auto const root = tree.root();
    EXPECT_EQ(root.size(), 2U);
    EXPECT_EQ(root.find("count")->get<std::uint64_t>(), 7U);
    EXPECT_EQ(root.find("named")->find("a")->size(), 2U);
    EXPECT_TRUE(root.find("junk") == root.end());
    EXPECT_TRUE(root.find("skipped") == root.end());
    EXPECT_FALSE(json::parse_kept(tree, R"({"junk":[1,}],"count":7})", kept));
    EXPECT_FALSE(json::tree_refusal().has_value());
}

} // namespace
