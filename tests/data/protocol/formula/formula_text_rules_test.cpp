/*
 * Checks the rules for formula text: one pattern for pasted text, one for the characters of a
 * formula, one for typed input, and two string helpers. The paste pattern depends on the names on
 * offer, and with none on offer it lets everything through, leaving the refusal to the formula
 * character pattern. The typed pattern is narrower, since it takes no letters or brackets and
 * follows the decimal point of a locale.
 */
#include "data/protocol/formula/formula_text_rules.h"

#include <gtest/gtest.h>

namespace {

namespace formula = data::protocol::formula;

// hasMatch() is also true when only part of the text matches, so the refusals below hold only if
// the patterns themselves cover the whole text.
bool matches(QRegularExpression const& pattern, char const* text)
{
    return pattern.match(QString::fromUtf8(text)).hasMatch();
}

TEST(FormulaTextRules, PastedTextTakesOnlyWholeOfferedNames)
{
    // Square brackets are special in a regular expression. Unescaped, "BK[1]" would match "BK1"
    // and miss the real name, which the "BK1" row below rules out.
    QStringList const offered{QStringLiteral("BK[1]"), QStringLiteral("OD[1]")};
    auto const without_dilution = formula::allowed_copy_formula(offered, false);
    auto const with_dilution = formula::allowed_copy_formula(offered, true);

    struct Case {
        char const* text;
        bool without_dilution;
        bool with_dilution;
    };
    // Only the DILUTION[0] row separates the two patterns: it is not among the offered names and
    // passes solely through the second argument.
    for (auto const& [text, plain, dilution] : {
             Case{"(OD[1]-BK[1])*2.5/3", true, true},
             Case{"OD[1]>=0.1&BK[1]<2|1", true, true},
             Case{"BK[2]", false, false},
             Case{"BK1", false, false},
             Case{"bk[1]", false, false},
             Case{"OD[1]*DILUTION[0]", false, true},
             Case{"1,5", false, false},
         }) {
        EXPECT_EQ(matches(without_dilution, text), plain) << text;
        EXPECT_EQ(matches(with_dilution, text), dilution) << text;
    }
}

TEST(FormulaTextRules, WithoutOfferedNamesEveryPasteMatchesAndTheFormulaCharactersDecide)
{
    auto const paste = formula::allowed_copy_formula({}, false);
    for (auto const* text : {"abc", "a;b", "ST_0[0]*2", ""})
        EXPECT_TRUE(matches(paste, text)) << text;

    EXPECT_TRUE(matches(formula::allowed_formula(), "abc"));
    EXPECT_TRUE(matches(formula::allowed_formula(), "ST_0[0]*2.5^(1/3)>=1&1|0"));
    // The paste pattern above accepted this same text, so both checks are needed to keep the
    // semicolon out.
    EXPECT_FALSE(matches(formula::allowed_formula(), "a;b"));
    EXPECT_FALSE(matches(formula::allowed_formula(), "1,5"));
    EXPECT_FALSE(matches(formula::allowed_formula(), "a b"));
}

TEST(FormulaTextRules, TypedTextFollowsTheLocaleDecimalPointAndRefusesLetters)
{
    // Both locales are spelled out, so the result does not depend on the machine's own settings.
    auto const comma = formula::allowed_input_characters(QLocale(QLocale::German, QLocale::Germany));
    auto const point = formula::allowed_input_characters(QLocale(QLocale::English, QLocale::UnitedStates));

    EXPECT_TRUE(matches(comma, "1,5*(2-3)"));
    EXPECT_FALSE(matches(comma, "1.5"));
    EXPECT_TRUE(matches(point, "1.5*(2-3)"));
    EXPECT_FALSE(matches(point, "1,5"));
    for (auto const* text : {"a", "[", "_", "]"}) {
        EXPECT_FALSE(matches(comma, text)) << text;
        EXPECT_FALSE(matches(point, text)) << text;
    }
}

TEST(FormulaTextRules, VariableBaseIsTheTextBeforeTheFirstBracket)
{
    EXPECT_EQ(formula::variable_base(QStringLiteral("BK[0]")), QStringLiteral("BK"));
    EXPECT_EQ(formula::variable_base(QStringLiteral("ST_1[0]")), QStringLiteral("ST_1"));
    // Cutting at the last bracket instead would give "DILUTION[0]".
    EXPECT_EQ(formula::variable_base(QStringLiteral("DILUTION[0][1]")), QStringLiteral("DILUTION"));
    EXPECT_EQ(formula::variable_base(QStringLiteral("OD")), QStringLiteral("OD"));
}

TEST(FormulaTextRules, WhitespaceOfEveryKindIsRemoved)
{
    EXPECT_EQ(formula::without_whitespace(QStringLiteral(" 1 +\t2\r\n\u00A0\u2003")), QStringLiteral("1+2"));
}

} // namespace
