/*
 * Runs the JSON codecs in both directions and checks which stored forms they refuse. Most cases
 * write a value with to_json, read it back with from_json and compare, or read a table of stored
 * forms with the expected result beside each. Refusals go through one helper that turns the
 * codec's exception into an empty optional, so a bad input can be tested like any other value. The
 * tests share no state and can run in any order.
 */
#include "foundation/json/codec.h"
#include "sample_records.h"

#include <gtest/gtest.h>

#include <limits>

namespace json = osr::foundation::json;

namespace {

// Only std::runtime_error counts as a refusal. The exceptions of nlohmann::json derive from
// std::exception directly, so one that escapes the codec is not swallowed here and fails the test.
template<class T>
std::optional<T> try_read(nlohmann::json const& in)
{
    try {
        return json::from_json<T>(in);
    } catch (std::runtime_error const&) {
        return std::nullopt;
    }
}

} // namespace

TEST(JsonEnum, WritesNamesAndUnnamedValuesAsDecimalText)
{
    EXPECT_EQ(json::to_json(sample::Unit::Minutes), "Minutes");
    EXPECT_EQ(json::to_json(static_cast<sample::Unit>(7)), "7");
    EXPECT_EQ(json::to_json(sample::Kinetic::Mode::Infinite), "Infinite");
    auto const unnamed = static_cast<sample::Unit>(-3);
    EXPECT_EQ(json::from_json<sample::Unit>(json::to_json(unnamed)), unnamed);
}

TEST(JsonEnum, ReadsExactNamesElseTheLeadingInteger)
{
    struct Case {
        nlohmann::json stored;
        // Empty means that the stored form must be refused.
        std::optional<int> value;
    };
    // Names match by exact case, so "seconds" is taken for a number, has no leading digits and is
    // refused, while "12abc" stops after 12. 2147483647 is the last value that fits and one more
    // is refused. The JSON number 1 is refused although the text "1" is read.
    for (auto const& [stored, value] : std::vector<Case>{{"Seconds", 0},
                                                         {"Minutes", 1},
                                                         {"1", 1},
                                                         {"12abc", 12},
                                                         {"  7", 7},
                                                         {"-2", -2},
                                                         {"2147483647", 2147483647},
                                                         {"seconds", std::nullopt},
                                                         {"MINUTES", std::nullopt},
                                                         {"", std::nullopt},
                                                         {"abc12", std::nullopt},
                                                         {"2147483648", std::nullopt},
                                                         {1, std::nullopt}}) {
        auto const read = try_read<sample::Unit>(stored);
        EXPECT_EQ(read.has_value(), value.has_value()) << stored;
        if (read && value) {
            EXPECT_EQ(static_cast<int>(*read), *value) << stored;
        }
    }
    EXPECT_EQ(try_read<sample::Kinetic::Mode>("255"), static_cast<sample::Kinetic::Mode>(255));
    EXPECT_FALSE(try_read<sample::Kinetic::Mode>("256")) << "does not fit the enum's 8 bits";
}

TEST(JsonFloat, EveryFiniteFloatReadsBackAsWritten)
{
    constexpr auto max = std::numeric_limits<float>::max();
    // Going through dump and parse tests the printed digits too, not just the conversion in
    // memory. The values include the largest float and the smallest subnormal one, where lost
    // digits or range would show first.
    for (float const value : {max, -max, std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                              0.1F, -3.4e38F})
        EXPECT_EQ(json::from_json<float>(nlohmann::json::parse(json::to_json(value).dump())), value) << value;
    // 3.5e38 is an ordinary double but lies above the largest float, about 3.4028e38, so it has to
    // be refused rather than become infinity.
    EXPECT_FALSE(try_read<float>(nlohmann::json(3.5e38)));
    EXPECT_FALSE(try_read<float>(nlohmann::json(-1e39)));
}

TEST(JsonLiteral, AdmitsExactlyItsOwnText)
{
    using Version = json::Literal<"9">;
    EXPECT_EQ(json::to_json(Version{}), "9");
    EXPECT_TRUE(try_read<Version>("9"));
    for (auto const& other : {nlohmann::json("09"), nlohmann::json("9 "), nlohmann::json(""), nlohmann::json(9),
                              nlohmann::json(nullptr)})
        EXPECT_FALSE(try_read<Version>(other)) << other;
}

TEST(JsonUuid, IsStoredAsLowercaseTextAndReadInEitherCase)
{
    auto const id = json::from_json<boost::uuids::uuid>(nlohmann::json("0F8E3A52-9C1D-4B7E-8A21-5D6C7B8E9F01"));
    EXPECT_EQ(json::to_json(id), "0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01");
    // In order: no dashes, braces around it, a last digit that is not hexadecimal, and the right
    // length with the last dash one place too late.
    for (auto const* bad : {"0f8e3a529c1d4b7e8a215d6c7b8e9f01", "{0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01}",
                            "0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f0g", "0f8e3a52-9c1d-4b7e-8a215-d6c7b8e9f01"})
        EXPECT_FALSE(try_read<boost::uuids::uuid>(nlohmann::json(bad))) << bad;
}

TEST(JsonUntaggedVariant, TableCellsKeepTheirAlternative)
{
    struct Case {
        nlohmann::json stored;
        std::size_t alternative;
    };
    // The JSON type decides first: 2.0 stays alternative 2 although it is whole. Integers take
    // alternative 1 while they fit 32 bits, so 2147483648 moves on to 2. Text is alternative 0
    // unless it is exactly a UUID; one trailing space makes it plain text again.
    for (auto const& [stored, alternative] :
         std::vector<Case>{{"text", 0},
                           {"", 0},
                           {"0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01", 3},
                           {"0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01 ", 0},
                           {"12", 0},
                           {5, 1},
                           {-2147483648LL, 1},
                           {2147483648LL, 2},
                           {2.0, 2},
                           {0.25, 2}}) {
        auto const cell = json::from_json<sample::Cell>(stored);
        EXPECT_EQ(cell.index(), alternative) << stored;
        // Variants are equal only if they hold the same alternative, so this also fails if 2.0 is
        // written in a form that reads back as an integer.
        EXPECT_EQ(json::from_json<sample::Cell>(json::to_json(cell)), cell) << stored;
    }
    EXPECT_FALSE(try_read<sample::Cell>(nlohmann::json(true)));
    EXPECT_FALSE(try_read<sample::Cell>(nlohmann::json::array()));
}

TEST(JsonUntaggedVariant, RecordAlternativesAreTriedInOrder)
{
    auto const reference = json::from_json<sample::Wavelengths>(nlohmann::json{{"signal", 405}, {"reference", 620}});
    EXPECT_EQ(std::get<sample::SampleReference>(reference).reference, 620);
    auto const multi = json::from_json<sample::Wavelengths>(nlohmann::json{{"wavelengths", {405, 450}}});
    EXPECT_EQ(std::get<sample::MultiSignal>(multi).wavelengths, (std::vector<int>{405, 450}));
}

TEST(JsonTaggedUnion, WritesTheDiscriminatorFirstAndReadsByTag)
{
    sample::Value const value = sample::StringValue{"abc"};
    auto const written = json::to_json(value);
    // The text is compared because key order is the point: a plain nlohmann::json sorts its keys
    // and would put "value" before "value_id".
    EXPECT_EQ(written.dump(), R"({"value_id":"StringValue","value":"abc"})");
    // This input is such a sorted object, so the reader meets the value before its tag and must
    // not depend on their order.
    auto const back = json::from_json<sample::Value>(nlohmann::json{{"value", "1.5"}, {"value_id", "DoubleValue"}});
    EXPECT_EQ(std::get<sample::DoubleValue>(back).value, 1.5);
    EXPECT_FALSE(try_read<sample::Value>(nlohmann::json{{"value_id", "BoolValue"}, {"value", true}}));
    EXPECT_FALSE(try_read<sample::Value>(nlohmann::json{{"value_id", 1}, {"value", "1"}}));
}
