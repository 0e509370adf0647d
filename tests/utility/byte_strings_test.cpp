/*
 * Tests the byte-string helpers that search, replace and renumber text without regard to ASCII
 * case. Tables of cases cover each helper, with bytes outside ASCII, empty arguments and numbers
 * at the edge of 64 bits. A further test repeats the main checks under a Turkish locale, where the
 * C library's own case folding differs. The two editing helpers change their argument in place, so
 * the tests hand them copies.
 */
#include "build_path.h"
#include "utility/byte_strings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Test names show the texts: printable ASCII as it is, other bytes in hex, nothing as "<empty>".
std::string shown(std::string const& text)
{
    if (text.empty())
        return "<empty>";
    std::string result;
    for (auto const byte : text) {
        // Where char is signed, a byte such as 0xC3 is negative, and its shifted value would index
        // outside the digits.
        auto const value = static_cast<unsigned char>(byte);
        if (value > 0x20 && value < 0x7f) {
            result += byte;
        } else {
            constexpr char digits[] = "0123456789abcdef";
            // 0xC3 gives "xc3": the high four bits are 12, the low four 3. The std::string makes
            // the plus signs join text rather than move a pointer.
            result += std::string("x") + digits[value >> 4U] + digits[value & 0xfU];
        }
    }
    return result;
}

struct ContainsCase {
    std::string text;
    std::string part;
    bool expected;
    friend void PrintTo(ContainsCase const& c, std::ostream* os) { *os << shown(c.text) << "_in_" << shown(c.part); }
};

class Contains : public testing::TestWithParam<ContainsCase> {};

TEST_P(Contains, IgnoresAsciiCaseOnly)
{
    auto const& [text, part, expected] = GetParam();
    EXPECT_EQ(utility::contains(text, part), expected) << text << " / " << part;
}

// The second bytes of Ä and ä, 0x84 and 0xA4, differ by 0x20 just as ASCII capitals and small
// letters do, so a fold that ignored that bit everywhere would match them wrongly. In the last row
// the 0xE9 bytes are equal and only the t folds.
INSTANTIATE_TEST_SUITE_P(Table, Contains,
                         testing::Values(ContainsCase{"Blank_1", "blank", true}, ContainsCase{"", "", true},
                                         ContainsCase{"", "a", false}, ContainsCase{"abc", "", true},
                                         ContainsCase{"x\xC3\x84y", "\xC3\xA4", false}, // Ä does not fold to ä
                                         ContainsCase{"\xE9t\xE9", "\xE9T", true}));

struct ReplaceCase {
    std::string text;
    std::string search;
    std::string replacement;
    std::string expected;
    friend void PrintTo(ReplaceCase const& c, std::ostream* os) { *os << shown(c.text) << "_" << shown(c.search) << "_to_" << shown(c.replacement); }
};

class ReplaceAll : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAll, ReplacesLeftToRightWithoutRescanning)
{
    // A plain auto copies the parameter, which is const, so that the helper can edit the text.
    auto [text, search, replacement, expected] = GetParam();
    utility::replace_all_case_insensitive(text, search, replacement);
    EXPECT_EQ(text, expected);
}

// "aaa" gives "ba" because the first match uses up two letters and leaves one. "x" becomes "xx"
// once, as replaced text is not searched again. An empty search text changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, ReplaceAll,
                         testing::Values(ReplaceCase{"Blank+blank+BLANK", "Blank", "BK", "BK+BK+BK"},
                                         ReplaceCase{"aaa", "aa", "b", "ba"}, ReplaceCase{"x", "x", "xx", "xx"},
                                         ReplaceCase{"a-B-c-b", "b", "", "a--c-"},
                                         ReplaceCase{"keep Me", "", "z", "keep Me"},
                                         ReplaceCase{"\xC4\xC4", "\xC4", "+", "++"}));

struct DecrementCase {
    std::string text;
    std::string expected;
    friend void PrintTo(DecrementCase const& c, std::ostream* os) { *os << shown(c.text); }
};

class DecrementAfterPrefix : public testing::TestWithParam<DecrementCase> {};

TEST_P(DecrementAfterPrefix, LowersNumbersFollowingStPrefix)
{
    auto [text, expected] = GetParam();
    utility::decrement_numbers_after_prefix_case_insensitive(text, "ST_");
    EXPECT_EQ(text, expected);
}

// A lowered number loses its leading zeros, so 007 becomes 6, while zero stays as written, even as
// 00. 18446744073709551615 is the largest unsigned 64-bit value; one more does not fit and is left
// alone. In "ST_ST_3" the first prefix has no digits after it, and the second still counts.
INSTANTIATE_TEST_SUITE_P(Table, DecrementAfterPrefix,
                         testing::Values(DecrementCase{"ST_1+st_12", "ST_0+st_11"}, DecrementCase{"ST_0", "ST_0"},
                                         DecrementCase{"ST_00", "ST_00"}, DecrementCase{"ST_007", "ST_6"},
                                         DecrementCase{"ST_1ST_2", "ST_0ST_1"}, DecrementCase{"ST_ST_3", "ST_ST_2"},
                                         DecrementCase{"ST_x3", "ST_x3"}, DecrementCase{"a+ST_", "a+ST_"},
                                         DecrementCase{"ST_18446744073709551615", "ST_18446744073709551614"},
                                         DecrementCase{"ST_18446744073709551616", "ST_18446744073709551616"},
                                         DecrementCase{"ST_10*(ST_2)", "ST_9*(ST_1)"}));

// Most systems carry only a few compiled locales: the build compiles the Turkish one from the C
// library's locale sources into a folder of the test's own (KIVO_TEST_LOCALES), which LOCPATH
// points the library to.
bool use_compiled_turkish_locale()
{
    ::setenv("LOCPATH", kivo::test::beside_executable(KIVO_TEST_LOCALES).c_str(), 1);
    return std::setlocale(LC_CTYPE, "tr_TR.UTF-8") != nullptr;
}

// The application runs under the user's C locale (the Qt application object sets it), and in a
// Turkish one the C library keeps 'I' apart from 'i'; the migrations must still find "DILUTION".
TEST(ByteStrings, FoldAsciiCaseUnderATurkishLocale)
{
    // Copied into a string because later setlocale calls may overwrite the text the pointer refers
    // to.
    std::string const previous = std::setlocale(LC_CTYPE, nullptr);
    // The system's own locale is tried first. A failed setlocale leaves the locale as it was, so
    // skipping has nothing to restore.
    if (std::setlocale(LC_CTYPE, "tr_TR.UTF-8") == nullptr && !use_compiled_turkish_locale())
        GTEST_SKIP() << "no Turkish locale on this system and the build could not compile one";
    EXPECT_TRUE(utility::contains("DILUTION*2", "dilution"));
    EXPECT_TRUE(utility::contains("dilution*2", "DILUTION"));
    std::string formula = "dilution*ID+Dilution";
    utility::replace_all_case_insensitive(formula, "DILUTION", "DILUTION[0]");
    // Matches take the replacement's spelling, and the DILUTION inside the inserted text is not
    // replaced again.
    EXPECT_EQ(formula, "DILUTION[0]*ID+DILUTION[0]");
    std::string labels = "Sti_2+STI_3";
    utility::decrement_numbers_after_prefix_case_insensitive(labels, "sti_");
    // Here the prefix keeps the case it has in the text; just the numbers change.
    EXPECT_EQ(labels, "Sti_1+STI_2");
    // The locale belongs to the whole process, so later tests would otherwise run under the
    // Turkish one.
    std::setlocale(LC_CTYPE, previous.c_str());
}

// An empty prefix matches at every position, so without a special case "12" could be lowered to
// "11".
TEST(DecrementAfterPrefix, EmptyPrefixChangesNothing)
{
    std::string text = "12";
    utility::decrement_numbers_after_prefix_case_insensitive(text, "");
    EXPECT_EQ(text, "12");
}

} // namespace
