/*
 * Checks how numbers, quantities with units and elapsed times become text for the user. Most
 * number cases are rows of a table, each with a locale, a value, a display format and the expected
 * text; the test sets the default locale first, as the formatting functions are given none.
 * Separate tests cover what a table row does not show: overflow while rounding, precisions out of
 * range, floats against doubles, and the conversion of a stored format to a display format.
 * Elapsed times have a table of their own, where the longest time of a series picks the layout.
 */
#include "data/format/display_value_to_string.h"
#include "data/format/elapsed_time_to_string.h"
#include "data/format/number_spec_conversion.h"
#include "data/format/number_specs.h"
#include "data/format/number_to_string.h"

#include "english_catalogue.h"

#include <limits>
#include <ostream>

namespace {

using data::format::NumberDisplaySpec;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Prefix and suffix stay empty, so the cases test the number alone. The infinity mode picks the
// text of an infinite value, as the table shows: 0 the NaN text, 1 the word, 2 the sign, 3 the
// sign with "(Out of Range)".
NumberDisplaySpec spec(char format, int precision, bool truncate, bool omit_groups, int infinity_mode,
                       char const* nan_text = "")
{
    return {format, precision, truncate, omit_groups, QString::fromUtf8(nan_text), {}, {}, infinity_mode};
}

// Format 's' scales by thousands and adds an SI letter.
NumberDisplaySpec const heat_map = spec('s', 3, true, false, 2);
NumberDisplaySpec const heat_map_csv = spec('g', 15, true, true, 3);
// This format and the next differ in truncate alone: 2 is written "2" with it and "2.000" without.
NumberDisplaySpec const cell = spec('f', 3, true, false, 3);
NumberDisplaySpec const readout = spec('f', 3, false, false, 3);
// The two stored formats go through the same conversion that is tested on its own further down, so
// their table rows cover conversion and formatting together.
NumberDisplaySpec const absorbance = data::format::to_number_display_spec(data::format::number_specs::ABSORBANCE_SPEC);
NumberDisplaySpec const dilution = data::format::to_number_display_spec(data::format::number_specs::DILUTION_SPEC);

struct FormatCase {
    char const* locale;
    double value;
    NumberDisplaySpec spec;
    char const* text;
    // GoogleTest finds this function by the argument's type and names a failing case with it, in
    // place of the bytes of the struct.
    friend void PrintTo(FormatCase const& c, std::ostream* os) { *os << c.locale << ' ' << c.value << " -> " << c.text; }
};

class NumberToString : public EnglishTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(NumberToString, WritesTheValueUnderTheFormatAndLocale)
{
    // Has to come before the formatting, which takes decimal and group separators from the default
    // locale.
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    EXPECT_EQ(data::format::number_to_string(GetParam().value, GetParam().spec), QString::fromUtf8(GetParam().text));
}

// Some rows traced: 1234 / 1000 = 1.234, below ten, so two decimals: "1.23k". 12.34 keeps one
// decimal and 100 none. 999999 / 1000 = 999.999 rounds to 1,000 and keeps its k. 1e18 divided five
// times by 1000 is still 1000, with P as the last letter. For halves, 0.125 is 12.5 hundredths and
// goes up to 13, while -12.5 goes up to -12.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberToString,
    testing::Values(
        // SI prefixes: scaled, then 0 to 2 decimals by magnitude, zeros cut.
        FormatCase{"en_US", 1234, heat_map, "1.23k"}, FormatCase{"en_US", -1500, heat_map, "-1.5k"},
        FormatCase{"en_US", 0.5, heat_map, "0.5"}, FormatCase{"en_US", 12.34, heat_map, "12.3"},
        FormatCase{"en_US", 100, heat_map, "100"}, FormatCase{"en_US", inf, heat_map, "∞"},
        FormatCase{"en_US", -inf, heat_map, "-∞"}, FormatCase{"en_US", nan, heat_map, ""},
        // A scaled value that rounds up to 1000 keeps its letter; five divisions at most.
        FormatCase{"en_US", 999999, heat_map, "1,000k"}, FormatCase{"en_US", 1e18, heat_map, "1,000P"},
        FormatCase{"en_US", 2.5e6, heat_map, "2.5M"},
        // Fixed notation: zeros cut only with truncate; halves towards plus infinity.
        FormatCase{"en_US", 0, cell, "0"}, FormatCase{"en_US", 2, cell, "2"}, FormatCase{"en_US", 1.5, cell, "1.5"},
        FormatCase{"en_US", 2, readout, "2.000"}, FormatCase{"en_US", 1234.5, cell, "1,234.5"},
        FormatCase{"en_US", 0.125, spec('f', 2, false, false, 3), "0.13"},
        FormatCase{"en_US", -0.125, spec('f', 2, false, false, 3), "-0.12"},
        FormatCase{"en_US", 2.5, spec('f', 0, true, false, 3), "3"},
        FormatCase{"de_DE", 1.5, cell, "1,5"}, FormatCase{"de_DE", 1234.5, cell, "1.234,5"},
        FormatCase{"de_DE", 2, cell, "2"},
        // Stored formats: groups omitted, zeros kept.
        FormatCase{"en_US", 12345.6, absorbance, "12345.600"}, FormatCase{"de_DE", 12345.6, absorbance, "12345,600"},
        // Significant digits 0: as many as the value needs, so a dilution of 25 never reads 3E+1.
        FormatCase{"en_US", 25, dilution, "25"}, FormatCase{"en_US", 1.5, dilution, "1.5"},
        FormatCase{"en_US", 10, dilution, "10"}, FormatCase{"en_US", 1000, dilution, "1000"},
        FormatCase{"en_US", 1, dilution, "1"}, FormatCase{"de_DE", 2.5, dilution, "2,5"},
        // Exponents: positive ones lose their leading zeros and get a capital E; negative ones stay
        // as the locale writes them.
        FormatCase{"en_US", 1e20, heat_map_csv, "1E+20"}, FormatCase{"en_US", 1e-7, heat_map_csv, "1E-07"},
        FormatCase{"en_US", 1234567.0, spec('g', 6, true, false, 3), "1.23457E+6"},
        FormatCase{"de_DE", 1234567.0, spec('g', 6, true, false, 3), "1,23457E+6"},
        // Infinities by mode; NaN by its text.
        FormatCase{"en_US", inf, cell, "∞ (Out of Range)"}, FormatCase{"en_US", -inf, cell, "-∞ (Out of Range)"},
        FormatCase{"en_US", inf, spec('f', 3, true, false, 0, "n/a"), "n/a"},
        FormatCase{"en_US", -inf, spec('f', 3, true, false, 1), "-infinity"},
        FormatCase{"en_US", inf, spec('f', 3, true, false, 1), "infinity"},
        FormatCase{"en_US", nan, spec('f', 3, true, false, 3, "---"), "---"}));

TEST_F(EnglishTest, ValuesTooLargeToRoundStayFinite)
{
    // Rounding to three decimals by scaling would give 1e309, more than a double holds, and the
    // value would turn into infinity. The expected text is the plain number: 307 digits, with no
    // groups and its decimal zeros cut.
    auto const text = data::format::number_to_string(1e306, spec('f', 3, true, true, 3));
    EXPECT_EQ(text.size(), 307);
    EXPECT_TRUE(text.startsWith(QLatin1Char('1')));
}

TEST_F(EnglishTest, AStoredPrecisionOutsideZeroToSeventeenIsClamped)
{
    // The largest int is taken as 17: one 5 and sixteen zeros after the point. With truncate, as
    // in the next check, the zeros are cut and "1.5" is left.
    auto const fixed = data::format::number_to_string(1.5, spec('f', std::numeric_limits<int>::max(), false, true, 3));
    EXPECT_EQ(fixed, QStringLiteral("1.50000000000000000"));
    EXPECT_EQ(data::format::number_to_string(1.5, spec('f', 100000, true, true, 3)), QStringLiteral("1.5"));
    EXPECT_EQ(data::format::number_to_string(1.5, spec('g', std::numeric_limits<int>::max(), true, true, 3)), QStringLiteral("1.5"));
    // A negative precision is taken as 0. In fixed notation that leaves no decimals, so 2.25 gives
    // "2"; for 'g' in the next check 0 means as many digits as the value needs, so it stays
    // "2.25".
    EXPECT_EQ(data::format::number_to_string(2.25, spec('f', -3, false, true, 3)), QStringLiteral("2"));
    EXPECT_EQ(data::format::number_to_string(2.25, spec('g', std::numeric_limits<int>::min(), true, true, 3)), QStringLiteral("2.25"));
    // A float argument has to be clamped in the same way as a double.
    EXPECT_EQ(data::format::number_to_string(1.5f, spec('f', 100000, true, true, 3)), QStringLiteral("1.5"));
}

TEST_F(EnglishTest, FloatsRoundWhatTheFloatHolds)
{
    // 2.0005f lies below 2.0005, while the double's scaled value is at least the half.
    auto const live = spec('f', 3, false, false, 3, "---");
    // The double gives 2.0005 * 1000 = 2000.5, whose half goes up to 2001. The float is a little
    // less than the half and must go down, so the same written number gives two texts.
    EXPECT_EQ(data::format::number_to_string(2.0005f, live), QStringLiteral("2.000"));
    EXPECT_EQ(data::format::number_to_string(2.0005, live), QStringLiteral("2.001"));
    EXPECT_EQ(data::format::number_to_string(std::numeric_limits<float>::quiet_NaN(), live), QStringLiteral("---"));
    EXPECT_EQ(data::format::number_to_string(-std::numeric_limits<float>::infinity(), live), QStringLiteral("-∞ (Out of Range)"));
    EXPECT_EQ(data::format::number_to_string(1234.5f, heat_map), QStringLiteral("1.23k"));
    // As a double this float is about 1.10000002; the text must have the digits the float needs,
    // not those of the widened value.
    EXPECT_EQ(data::format::number_to_string(1.1f, dilution), QStringLiteral("1.1"));
}

TEST_F(EnglishTest, DisplayValuesCarryPrefixAndUnit)
{
    // A copy of the cell format with both affixes, so that the last check can use the unchanged
    // one, which has none.
    auto with_affixes = cell;
    with_affixes.prefix = QStringLiteral("~");
    with_affixes.suffix = QStringLiteral("OD");
    using data::format::QuantityAffixMode;
    // A blank separates each affix from the number. OmitSuffix drops the unit and keeps the
    // prefix, and an empty affix leaves no blank behind.
    EXPECT_EQ(data::format::display_value_to_string({1.5, with_affixes}, QuantityAffixMode::AppendSuffix), QStringLiteral("~ 1.5 OD"));
    EXPECT_EQ(data::format::display_value_to_string({1.5, with_affixes}, QuantityAffixMode::OmitSuffix), QStringLiteral("~ 1.5"));
    EXPECT_EQ(data::format::display_value_to_string({1.5, cell}, QuantityAffixMode::AppendSuffix), QStringLiteral("1.5"));
}

TEST_F(EnglishTest, StoredFormatsBecomeDisplayFormats)
{
    osr::foundation::data::v2::NumberSpec stored{.format = 'g', .precision = 4, .truncate = false,
                                                 .omit_group_separator = true, .prefix = "",
                                                 .suffix = "ng/ml", .nan_text_id = "quantity-out-of-range"};
    auto const display = data::format::to_number_display_spec(stored);
    // The id of the NaN text is replaced by its text from the catalogue. The infinity mode is 3,
    // though the stored format above sets none.
    EXPECT_EQ(display, (NumberDisplaySpec{'g', 4, false, true, QStringLiteral("Out of Range"), {}, QStringLiteral("ng/ml"), 3}));

    stored.nan_text_id = "";
    EXPECT_TRUE(data::format::to_number_display_spec(stored).nan_text.isEmpty());

    // A value missing for a known reason shows the reason's text in place of its own (an id
    // without a text shows as itself).
    stored.nan_text_id = "quantity-out-of-range";
    stored.nan_reason_id = "quantity-out-of-range-no-finite-value";
    EXPECT_EQ(data::format::to_number_display_spec(stored).nan_text, QStringLiteral("quantity-out-of-range-no-finite-value"));
    // With the reason emptied, the format's own text must come back: the reason covers it and does
    // not replace it in the stored format.
    stored.nan_reason_id = "";
    EXPECT_EQ(data::format::to_number_display_spec(stored).nan_text, QStringLiteral("Out of Range"));
}

// Both times are in seconds; longest is the longest time of the series that the value belongs to.
struct ElapsedCase {
    qint64 seconds;
    qint64 longest;
    char const* text;
    friend void PrintTo(ElapsedCase const& c, std::ostream* os) { *os << c.seconds << " of " << c.longest; }
};

class ElapsedTime : public EnglishTest, public testing::WithParamInterface<ElapsedCase> {};

// The longest time decides between minutes and hours, so that all values of a series share one
// layout: 30 seconds read "00:00:30 (hrs)" in a series of an hour.
TEST_P(ElapsedTime, FollowsTheLongestTimeOfTheSeries)
{
    EXPECT_EQ(data::format::elapsed_time_to_string(GetParam().seconds, GetParam().longest), QString::fromUtf8(GetParam().text));
}

// The change to hours comes at exactly 3600, as 3599 still reads "59:59 (mins)". 3725 is 3600 + 2
// * 60 + 5, hence 01:02:05. A negative time is shown as zero, and hours run on past a day: 360000
// / 3600 = 100.
INSTANTIATE_TEST_SUITE_P(Table, ElapsedTime,
                         testing::Values(ElapsedCase{-5, 10, "00:00 (mins)"}, ElapsedCase{75, 3599, "01:15 (mins)"},
                                         ElapsedCase{3599, 3599, "59:59 (mins)"},
                                         ElapsedCase{3600, 3600, "01:00:00 (hrs)"},
                                         ElapsedCase{3725, 7200, "01:02:05 (hrs)"},
                                         ElapsedCase{30, 3600, "00:00:30 (hrs)"},
                                         ElapsedCase{360000, 360000, "100:00:00 (hrs)"}));

} // namespace
