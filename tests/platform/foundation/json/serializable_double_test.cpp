/*
 * Checks the double type that can hold NaN and the infinities in JSON by being stored as text.
 * Each test wraps a value in Holder, since the codec works on described structs, and goes through
 * the codec's public calls. The first test fixes the written text, the second what the reader
 * accepts or refuses, and the third joins both to show that finite values come back unchanged.
 */
#include "foundation/data/v2/serializable_double.h"
#include "foundation/json/codec.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace json = osr::foundation::json;
using osr::foundation::data::detail::SerializableDouble;

namespace {

// Gives the value a key, so that a document reads {"value":"0.5"}.
struct Holder {
    SerializableDouble value;
};
BOOST_DESCRIBE_STRUCT(Holder, (), (value))

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(SerializableDouble, IsAlwaysWrittenAsText)
{
    struct Case {
        double value;
        char const* text;
    };
    // The sign of a NaN is dropped, while that of an infinity is kept. A whole number gets no
    // fraction, so 2.0 becomes "2", where a plain double would be dumped as 2.0. 5e-324 is the
    // smallest positive double.
    for (auto const& [value, text] : std::vector<Case>{{not_a_number, "NaN"},
                                                       {-not_a_number, "NaN"},
                                                       {std::copysign(not_a_number, -1.0), "NaN"},
                                                       {infinity, "Infinity"},
                                                       {-infinity, "-Infinity"},
                                                       {0.5, "0.5"},
                                                       {2.0, "2"},
                                                       {0.1, "0.1"},
                                                       {-1e300, "-1e+300"},
                                                       {5e-324, "5e-324"}})
        EXPECT_EQ(json::write(Holder{value}), std::string(R"({"value":")") + text + "\"}") << text;
}

TEST(SerializableDouble, ReadsNumbersAndLeadingNumbersOfTexts)
{
    struct Case {
        nlohmann::json stored;
        // An empty optional marks an input that must be refused.
        std::optional<double> value; // NaN expected when the optional holds NaN
    };
    // A text counts by its leading number, so "1.5xyz" reads as 1.5, but one without any, such as
    // "abc", is refused. Range is judged on the whole value and not on the exponent: "0.001e311"
    // is 1e308 and fits, while "0.001e312" is 1e309 and is too large. Values too small become zero
    // instead of failing, even when the exponent itself would overflow an integer.
    for (auto const& [stored, value] : std::vector<Case>{{"NaN", not_a_number},
                                                         {"Infinity", infinity},
                                                         {"-Infinity", -infinity},
                                                         {"1.5", 1.5},
                                                         {1.5, 1.5},
                                                         {3, 3.0},
                                                         {"1.5xyz", 1.5},
                                                         {"  -2.5e3", -2500.0},
                                                         {".5", 0.5},
                                                         {"+4", 4.0},
                                                         {"abc", std::nullopt},
                                                         {"inf", std::nullopt},
                                                         {"nan", std::nullopt},
                                                         {"", std::nullopt},
                                                         {"-", std::nullopt},
                                                         {"1e999", std::nullopt},
                                                         {"0.001e312", std::nullopt},
                                                         {"0.001e311", 1e308},
                                                         {"1e99999999999999999999", std::nullopt},
                                                         {"1e-400", 0.0},
                                                         {"-25e-99999999999999999999", -0.0},
                                                         {true, std::nullopt}}) {
        // nlohmann takes a list of pairs that start with a string as an object, so this is
        // {"value": stored}.
        nlohmann::json const document{{"value", stored}};
        if (!value) {
            EXPECT_THROW(json::from_json<Holder>(document), std::runtime_error) << stored;
            // Skips the comparison below, which dereferences the optional and needs it filled.
            continue;
        }
        double const read = json::from_json<Holder>(document).value;
        // NaN equals nothing, itself included, so it needs a check of its own.
        if (std::isnan(*value))
            EXPECT_TRUE(std::isnan(read)) << stored;
        else
            EXPECT_EQ(read, *value) << stored;
    }
}

TEST(SerializableDouble, RoundTripsEveryFiniteValueExactly)
{
    // 1.0 / 3.0 needs many digits, 1e-310 is subnormal, and the last two are the ends of the
    // range. The comparison has no tolerance, so one wrong bit fails.
    for (double const value : {0.1, 1.0 / 3.0, -123456.789, 1e-310, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest()})
        EXPECT_EQ(json::read<Holder>(json::write(Holder{value})).value, value) << value;
}
