/*
 * Exercises a formula evaluator from its tokens up to its results. Most cases are short texts fed
 * through evaluate(), which binds variables, compiles the text and returns either a value (number,
 * boolean or vector) or an error with code and message. Parameterized suites group the texts by
 * outcome: a number, a boolean, a given error code, or the error for a missing reading. The tests
 * after them use Formula directly for what one evaluation can't show, such as limits, reuse with
 * other variables and result types, and the last one checks the tokenizer alone.
 */
#include "foundation/math/formula.h"
#include "foundation/math/formula_token.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace {

using osr::foundation::math::Formula;
using osr::foundation::math::FormulaEnvironment;
using osr::foundation::math::FormulaToken;
using osr::foundation::math::FormulaValue;
using osr::foundation::math::tokenize_formula;
using Code = Formula::ErrorCode;
using Kind = FormulaToken::Kind;

// Holds one variable of each kind the cases need. The vector lengths matter: BK has two elements
// and OD three, so combining them is an error, while S_0 is empty and DILUTION has a single
// element that is still a vector.
FormulaEnvironment sample_environment()
{
    return {{"BK", std::vector<double>{0.1, 0.2}},
            {"OD", std::vector<double>{1.5, 2.5, 3.5}},
            {"DILUTION", std::vector<double>{2.0}},
            {"S_0", std::vector<double>{}},
            {"x", 3.0},
            {"flag", true}};
}

std::expected<FormulaValue, Formula::Error> evaluate(std::string_view text,
                                                     FormulaEnvironment environment = sample_environment())
{
    Formula formula;
    formula.set_environment(std::move(environment));
    // The returned success flag can be ignored because value() reports a compile error too. The 1
    // is the number of statements; 2 makes the call throw.
    formula.set_expression(text, 1);
    return formula.value();
}

struct NumberCase {
    // A view does not own its text, so the cases must use string literals; a temporary string
    // would be gone by the time the test runs.
    std::string_view text;
    double expected;
};

class FormulaNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(FormulaNumber, Evaluates)
{
    auto const result = evaluate(GetParam().text);
    ASSERT_TRUE(result.has_value()) << result.error().message;
    // The variant must hold a double, so "true+1" has to become a number, and a boolean or a
    // vector would fail here.
    ASSERT_TRUE(std::holds_alternative<double>(*result));
    EXPECT_DOUBLE_EQ(std::get<double>(*result), GetParam().expected);
}

// Powers group from the right and bind tighter than the sign: "2^3^2" is 2^9 = 512 and "-2^2" is
// -4. Adjacent factors multiply, so "2x" with x = 3 gives 6, and so does "x[2]", since x is no
// vector. An index is cut to a whole number: "OD[2.9]" reads element 2, which is 3.5. "1//2" and
// "1#2" give 1 because the rest is a comment. The literal "1e999" may be infinite, although a
// calculation that overflows is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaNumber,
    testing::Values(NumberCase{"1+2*3", 7}, NumberCase{"(1+2)*3", 9}, NumberCase{"2^3^2", 512},
                    NumberCase{"-2^2", -4}, NumberCase{"2^-1", 0.5}, NumberCase{"2*-3", -6},
                    NumberCase{"7%3", 1}, NumberCase{"10/4", 2.5}, NumberCase{".5+1.", 1.5},
                    NumberCase{"1e3", 1000}, NumberCase{"2.5E-1", 0.25}, NumberCase{"1--2", 3},
                    NumberCase{"1+-2", -1}, NumberCase{"1-+2", -1}, NumberCase{"1---2", -1},
                    NumberCase{"1++2", 3}, NumberCase{"2x", 6}, NumberCase{"2(3)", 6}, NumberCase{"(2)3", 6},
                    NumberCase{"(2)x", 6}, NumberCase{"x(2)", 6}, NumberCase{"[2]*{3}", 6}, NumberCase{"2[3]", 6},
                    NumberCase{"x x", 9}, NumberCase{"OD[0]", 1.5}, NumberCase{"OD[2.9]", 3.5},
                    NumberCase{"od[1]", 2.5}, NumberCase{"2BK[1]", 0.4}, NumberCase{"DILUTION[0]", 2},
                    NumberCase{"x[2]", 6}, NumberCase{"(OD[0]-BK[0])*DILUTION[0]", 2.8},
                    NumberCase{"1//2", 1}, NumberCase{"1#2", 1}, NumberCase{"1/*2*/+3", 4},
                    NumberCase{"1;", 1}, NumberCase{" 1 +\n 2 ", 3}, NumberCase{"true+1", 2},
                    NumberCase{"OD[BK[0]*10]", 2.5}, NumberCase{"1e999", std::numeric_limits<double>::infinity()},
                    NumberCase{"1e-999", 0}, NumberCase{"((((((1))))))", 1}));

struct BooleanCase {
    std::string_view text;
    bool expected;
};

class FormulaBoolean : public testing::TestWithParam<BooleanCase> {};

TEST_P(FormulaBoolean, Evaluates)
{
    auto const result = evaluate(GetParam().text);
    ASSERT_TRUE(result.has_value()) << result.error().message;
    // A number such as 1 does not count as true here; the variant itself must hold a bool.
    ASSERT_TRUE(std::holds_alternative<bool>(*result));
    EXPECT_EQ(std::get<bool>(*result), GetParam().expected);
}

// "and" binds tighter than "or": "1<2 or 1<2 and 2<1" is true, where strict left-to-right reading
// would give false. "not 1<2" negates the whole comparison. A vector comparison needs each element
// to pass, so "OD>2" is false because of 1.5, although 2.5 and 3.5 pass. "=" and "==" both
// compare. "like" respects case and "ilike" does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaBoolean,
    testing::Values(BooleanCase{"1<2", true}, BooleanCase{"2<=2", true}, BooleanCase{"1>2", false},
                    BooleanCase{"2>=3", false}, BooleanCase{"2=2", true}, BooleanCase{"2==2", true},
                    BooleanCase{"1<>2", true}, BooleanCase{"1!=1", false}, BooleanCase{"1<2 and 2<1", false},
                    BooleanCase{"1<2&2<1", false}, BooleanCase{"1<2|2<1", true}, BooleanCase{"1<2 or 2<1", true},
                    BooleanCase{"true xor true", false}, BooleanCase{"true nand true", false},
                    BooleanCase{"false nor false", true}, BooleanCase{"true xnor false", false},
                    BooleanCase{"not 1<2", false}, BooleanCase{"NOT(1>2)", true}, BooleanCase{"TRUE", true},
                    BooleanCase{"mand(1<2, 2<3, true)", true}, BooleanCase{"mor(1>2, false)", false},
                    BooleanCase{"1<2 or 1<2 and 2<1", true}, BooleanCase{"1+1=2", true},
                    BooleanCase{"BK<1", true}, BooleanCase{"OD>2", false}, BooleanCase{"BK=BK", true},
                    BooleanCase{"flag", true},
                    BooleanCase{"'abc' like 'a*'", true}, BooleanCase{"'abc' like 'A*'", false},
                    BooleanCase{"'abc' ilike 'A?C'", true}, BooleanCase{"'b' in 'abc'", true},
                    BooleanCase{"'abc' like '*x*'", false}));

struct ErrorCase {
    std::string_view text;
    Code code;
};

class FormulaError : public testing::TestWithParam<ErrorCase> {};

TEST_P(FormulaError, IsRefused)
{
    auto const result = evaluate(GetParam().text);
    ASSERT_FALSE(result.has_value());
    // The error carries its code as a plain integer, hence the cast of the enumerator.
    EXPECT_EQ(result.error().code, static_cast<std::int32_t>(GetParam().code)) << result.error().message;
    EXPECT_FALSE(result.error().message.empty());
}

// Adjacent factors have limits: "2(3)" is a product, but "(1)(2)" is a syntax error. "1;" passes
// while "1;2" does not. "OD[3]" is one past the last index, 2. "OD[0/0]" reports the division
// rather than the index, since the index is calculated first. "S_0<1" is an error because an empty
// vector has no element to compare, so it can't pass by default.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaError,
    testing::Values(ErrorCase{"", Code::Syntax}, ErrorCase{"   ", Code::Syntax}, ErrorCase{"2/*3", Code::Syntax},
                    ErrorCase{"1+", Code::Syntax}, ErrorCase{"(1", Code::Syntax}, ErrorCase{"1)", Code::Syntax},
                    ErrorCase{"(1]", Code::Syntax}, ErrorCase{"1.2.3", Code::Syntax}, ErrorCase{"1e", Code::Syntax},
                    ErrorCase{"1e+", Code::Syntax}, ErrorCase{"_x", Code::Syntax}, ErrorCase{"x:=1", Code::Syntax},
                    ErrorCase{"x+=1", Code::Syntax}, ErrorCase{"x<=>y", Code::Syntax}, ErrorCase{"1<<2", Code::Syntax},
                    ErrorCase{"1;2", Code::Syntax}, ErrorCase{"sin(1)", Code::Syntax}, ErrorCase{"SQRT(4)", Code::Syntax},
                    ErrorCase{"if(1,2,3)", Code::Syntax}, ErrorCase{"(1)(2)", Code::Syntax}, ErrorCase{"1 and", Code::Syntax},
                    ErrorCase{"and 1", Code::Syntax}, ErrorCase{"'a'+1", Code::Syntax}, ErrorCase{"x like 'a'", Code::Syntax},
                    ErrorCase{"'a", Code::Syntax}, ErrorCase{"mand 1", Code::Syntax}, ErrorCase{"1 $ 2", Code::Syntax},
                    ErrorCase{"!1", Code::Syntax}, ErrorCase{"BK[1", Code::Syntax}, ErrorCase{"XY", Code::UnknownVariable},
                    ErrorCase{"OD[3]", Code::Evaluation}, ErrorCase{"OD[-1]", Code::Evaluation},
                    ErrorCase{"OD[0/0]", Code::NoFiniteValue}, ErrorCase{"OD[BK]", Code::Evaluation},
                    ErrorCase{"BK+OD", Code::Evaluation}, ErrorCase{"BK<OD", Code::Evaluation},
                    ErrorCase{"S_0<1", Code::Evaluation}, ErrorCase{"BK and true", Code::Evaluation}));

// An operation on finite numbers without a finite result is an error, in a value and in a
// condition alike, so neither "inf" nor a passed criterion can come of it.
INSTANTIATE_TEST_SUITE_P(
    NonFiniteResults, FormulaError,
    testing::Values(ErrorCase{"1/0", Code::NoFiniteValue}, ErrorCase{"-1/0", Code::NoFiniteValue},
                    ErrorCase{"0/0", Code::NoFiniteValue}, ErrorCase{"5%0", Code::NoFiniteValue},
                    ErrorCase{"0^-1", Code::NoFiniteValue}, ErrorCase{"(-8)^0.5", Code::NoFiniteValue},
                    ErrorCase{"1e308*10", Code::NoFiniteValue}, ErrorCase{"OD/0", Code::NoFiniteValue},
                    ErrorCase{"OD[0]/(BK[0]-0.1)", Code::NoFiniteValue}, ErrorCase{"OD[0]/(BK[0]-0.1) > 5", Code::NoFiniteValue},
                    ErrorCase{"0/0=0/0", Code::NoFiniteValue}, ErrorCase{"(0/0) or false", Code::NoFiniteValue},
                    ErrorCase{"not (1/0 < 5)", Code::NoFiniteValue}, ErrorCase{"mor(true, x%0 > 1)", Code::NoFiniteValue}));

// The parameter is only the text, since these cases all expect the same error code.
class FormulaOverAMissingValue : public testing::TestWithParam<std::string_view> {};

// A comparison or condition over a missing reading (NaN, as a blank-corrected value without a
// blank) is neither true nor false: whatever operator, under "not" or joined with others, it is an
// error that says so, never a passed criterion. Nor is a calculation with it a number, also where
// the rules of the numbers would give one (NaN^0 = 1^NaN = 1), nor a formula whose value it is.
TEST_P(FormulaOverAMissingValue, IsAnErrorWithItsReason)
{
    auto environment = sample_environment();
    // The sample environment also has a lowercase x = 3; the exact spelling wins, so the texts
    // with "X" read the NaN.
    environment["X"] = std::numeric_limits<double>::quiet_NaN();
    // The first element is a real number, so "V > 0" would pass on it alone; the NaN behind it
    // must still turn the whole comparison into an error.
    environment["V"] = std::vector<double>{1.0, std::numeric_limits<double>::quiet_NaN()};
    auto const result = evaluate(GetParam(), environment);
    // The message is built only on failure, when there is a value to look at; -1 stands for a
    // result that is not a boolean.
    ASSERT_FALSE(result.has_value()) << "gave " << (std::holds_alternative<bool>(*result) ? std::get<bool>(*result) : -1);
    EXPECT_EQ(result.error().code, static_cast<std::int32_t>(Code::MissingValue)) << result.error().message;
    EXPECT_FALSE(result.error().message.empty());
}

// Both operand orders are listed because the other side must not decide the result early: "true or
// X > 0" is an error although its left side is already true.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormulaOverAMissingValue,
    testing::Values("X > 0", "X < 0", "X >= 0", "X <= 0", "not(X < 0)", "not (X > 5)", "X <> 5", "X != 5", "X == 5",
                    "X = 5", "not(X = 5)", "0 < X", "X = X", "X*2 > 1", "(X - 1) != 0", "X > 0 and true",
                    "true and X > 0", "X > 0 or true", "true or X > 0", "not(X > 0) and not(X < 0)",
                    "X > 0 xor true", "X > 0 nand false", "X > 0 nor true", "X > 0 xnor false", "mand(X > 0, true)",
                    "mor(true, X < 0)", "not X", "X and true", "X or false", "mor(X)", "V > 0", "not(V < 0)",
                    "V <> 5", "V[1] > 0", "not(V[1] < 0)", "1 < V"));

// The missing reading has to survive each step of a calculation. "(X-X)^0 = 1" would be true by
// ordinary floating-point rules, since NaN^0 is 1, but is expected to fail. The same holds for an
// index, as in "OD[X]".
INSTANTIATE_TEST_SUITE_P(
    Calculations, FormulaOverAMissingValue,
    testing::Values("X", "-X", "+X", "X/2", "X^0", "1^X", "0^X", "X*0", "0*X", "X-X", "X%1", "true+X", "X[0]",
                    "OD[X]", "V[1]^0", "-V", "V*0", "V^0", "X^0 = 1", "1^X = 1", "not(X^0 <> 1)", "X*0 = 0",
                    "X^0 > 0 or true", "mor(1^X = 1, false)", "V^0 = 1", "not(V*0 <> 0)", "(X-X)^0 = 1"));

// A single number is applied to each element: 1.5*2-1 = 2, 2.5*2-1 = 4 and 3.5*2-1 = 6. The
// vectors are compared exactly, without a tolerance.
TEST(Formula, GivesVectorsForVectorArithmetic)
{
    auto const result = evaluate("OD*2-1");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(std::get<std::vector<double>>(*result), (std::vector<double>{2.0, 4.0, 6.0}));
    auto const negated = evaluate("-BK");
    ASSERT_TRUE(negated.has_value());
    EXPECT_EQ(std::get<std::vector<double>>(*negated), (std::vector<double>{-0.1, -0.2}));
}

TEST(Formula, RefusesTooLongOrTooDeepTextsWithoutCrashing)
{
    Formula formula;
    EXPECT_TRUE(formula.set_expression(std::string(100, '(') + "1" + std::string(100, ')'), 1));
    // 100 nested parentheses are the deepest accepted; one more pair is refused while compiling,
    // before anything is evaluated.
    EXPECT_FALSE(formula.set_expression(std::string(101, '(') + "1" + std::string(101, ')'), 1));
    EXPECT_EQ(formula.compile_error()->code, static_cast<std::int32_t>(Code::TooDeep));
    // The parentheses are never closed, yet the depth is the error reported, so the limit applies
    // before the end of the text is reached.
    EXPECT_FALSE(formula.set_expression(std::string(5000, '(') + "1", 1));
    EXPECT_EQ(formula.compile_error()->code, static_cast<std::int32_t>(Code::TooDeep));
    // Powers group from the right, so each "^2" nests one level deeper without any parenthesis and
    // 200 of them exceed the limit.
    std::string power = "2";
    for (int i = 0; i < 200; ++i)
        power += "^2";
    EXPECT_FALSE(formula.set_expression(power, 1));
    EXPECT_EQ(formula.compile_error()->code, static_cast<std::int32_t>(Code::TooDeep));

    std::string sum = "1";
    // The length starts at 1 and grows by 2, so the loop stops at the limit or one below it,
    // depending on whether the limit is odd. Either way the sum still fits, and one more "+1" is
    // too long.
    while (sum.size() < Formula::max_text_length - 1)
        sum += "+1";
    ASSERT_TRUE(formula.set_expression(sum, 1));
    // A sum of n ones has 2n-1 characters, so "1+1+1" with 5 gives (5+1)/2 = 3.
    EXPECT_DOUBLE_EQ(std::get<double>(*formula.value()), static_cast<double>((sum.size() + 1) / 2));
    EXPECT_FALSE(formula.set_expression(sum + "+1", 1));
    EXPECT_EQ(formula.compile_error()->code, static_cast<std::int32_t>(Code::TooLong));
}

TEST(Formula, KeepsItsExpressionAcrossEnvironments)
{
    Formula formula;
    // Compiling succeeds before OD is known; names are looked up only when a value is asked for,
    // which lets one expression serve several environments.
    ASSERT_TRUE(formula.set_expression("OD[0]*2", 1));
    formula.set_environment({{"OD", std::vector<double>{1.0}}});
    EXPECT_DOUBLE_EQ(std::get<double>(*formula.value()), 2.0);
    formula.set_environment({{"OD", std::vector<double>{4.0}}});
    EXPECT_DOUBLE_EQ(std::get<double>(*formula.value()), 8.0);
    formula.clear_environment();
    EXPECT_EQ(formula.value().error().code, static_cast<std::int32_t>(Code::UnknownVariable));
    // The names come from the expression, so they remain after the environment has been cleared.
    EXPECT_EQ(formula.variables(), std::vector<std::string>{"OD"});
}

TEST(Formula, ReportsTheCompileErrorAndPositionFromValue)
{
    Formula formula;
    // A formula that was never given a text reports its own code, distinct from a syntax error.
    EXPECT_EQ(formula.value().error().code, static_cast<std::int32_t>(Code::NoExpression));
    EXPECT_FALSE(formula.set_expression("1+(2*", 1));
    auto const error = formula.value().error();
    EXPECT_EQ(error.code, static_cast<std::int32_t>(Code::Syntax));
    EXPECT_EQ(error.position, 5); // where it ends too early
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Unknown);
}

// The spelling that matches exactly is taken first, and letter case is ignored only if a single
// candidate is left. "Ab" fits both "AB" and "ab", so it counts as unknown instead of picking one
// of them.
TEST(Formula, PrefersTheExactNameAndRefusesAnAmbiguousOne)
{
    EXPECT_DOUBLE_EQ(std::get<double>(*evaluate("a", {{"a", 1.0}, {"A", 2.0}})), 1.0);
    EXPECT_DOUBLE_EQ(std::get<double>(*evaluate("A", {{"a", 1.0}, {"A", 2.0}})), 2.0);
    EXPECT_EQ(evaluate("b", {{"B", 1.0}, {"b", 2.0}}).value(), FormulaValue(2.0));
    EXPECT_EQ(evaluate("C", {{"c", 1.0}}).value(), FormulaValue(1.0));
    EXPECT_EQ(evaluate("Ab", {{"AB", 1.0}, {"ab", 2.0}}).error().code, static_cast<std::int32_t>(Code::UnknownVariable));
}

// The type is available even where a value is not: "XY" is unknown but counts as numeric, and "not
// XY" is boolean because of its operator. "(1<2)*1" is numeric since the product decides, not the
// comparison inside.
TEST(Formula, ResultTypeFollowsTheEnvironment)
{
    struct Case {
        std::string_view text;
        Formula::ResultType expected;
    };
    for (auto const& [text, expected] : {Case{"BK[0]<1", Formula::ResultType::Boolean},
                                         Case{"BK[0]*3", Formula::ResultType::Numeric},
                                         Case{"XY", Formula::ResultType::Numeric},
                                         Case{"XY[0]", Formula::ResultType::Numeric},
                                         Case{"BK", Formula::ResultType::Numeric},
                                         Case{"flag", Formula::ResultType::Boolean},
                                         Case{"not XY", Formula::ResultType::Boolean},
                                         Case{"(1<2)*1", Formula::ResultType::Numeric},
                                         Case{"DILUTION[0]", Formula::ResultType::Numeric}}) {
        Formula formula;
        // Needed for "flag", whose type can only come from the variable bound to that name.
        formula.set_environment(sample_environment());
        ASSERT_TRUE(formula.set_expression(text, 1)) << text;
        EXPECT_EQ(formula.result_type(), expected) << text;
    }
}

TEST(Formula, OnlyOneStatementIsSupported)
{
    Formula formula;
    // An unsupported statement count throws, unlike a faulty text, for which set_expression
    // returns false.
    EXPECT_THROW(formula.set_expression("1", 2), std::invalid_argument);
}

TEST(FormulaTokens, FollowTheLexerRules)
{
    // Shows a multiplication added by the tokenizer as "<*>", so it can't be mistaken for a "*"
    // that was typed. The list closes with an end token whose text is empty.
    auto const texts = [](std::string_view text) {
        std::vector<std::string> result;
        for (auto const& token : tokenize_formula(text))
            result.push_back(token.inserted ? "<*>" : token.text);
        return result;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts("BK[2]*3"), (Texts{"BK", "[", "2", "]", "*", "3", ""}));
    EXPECT_EQ(texts("2BK[1]"), (Texts{"2", "<*>", "BK", "[", "1", "]", ""}));
    EXPECT_EQ(texts("DILUTION[0]"), (Texts{"DILUTION", "[", "0", "]", ""}));
    EXPECT_EQ(texts("a.b1_c.d"), (Texts{"a.b1_c.d", ""}));
    // A dot belongs to a name only when the name goes on after it, as in "a.b1_c.d"; a trailing
    // one becomes a token of its own.
    EXPECT_EQ(texts("a."), (Texts{"a", ".", ""}));
    EXPECT_EQ(texts("1--2"), (Texts{"1", "+", "2", ""}));
    EXPECT_EQ(texts("a&b|c"), (Texts{"a", "&", "b", "|", "c", ""}));
    // No multiplication is inserted between ")" and "(", which fits the syntax error that "(1)(2)"
    // gives as a formula.
    EXPECT_EQ(texts("(1)(2)"), (Texts{"(", "1", ")", "(", "2", ")", ""}));
    EXPECT_EQ(texts("1 and x"), (Texts{"1", "and", "x", ""}));
    EXPECT_EQ(texts("sin(1)"), (Texts{"sin", "(", "1", ")", ""}));
    // The tokens end at the semicolon, and the 2 behind it does not appear.
    EXPECT_EQ(texts("1;2"), (Texts{"1", ""}));

    auto const joined = tokenize_formula("1--2");
    // The two signs merge into one "+", but the token keeps the place and length of both
    // characters, so it still maps back to the text as typed.
    EXPECT_EQ(joined[1].position, 1U);
    EXPECT_EQ(joined[1].length, 2U);

    auto const kinds = [](std::string_view text) {
        std::vector<Kind> result;
        for (auto const& token : tokenize_formula(text))
            result.push_back(token.kind);
        return result;
    };
    using Kinds = std::vector<Kind>;
    // The first error ends the tokens: only the end token follows it, and in "_a+1" the "+1" is
    // not read any more.
    EXPECT_EQ(kinds("1/*2"), (Kinds{Kind::Number, Kind::Error, Kind::End}));
    EXPECT_EQ(kinds("_a+1"), (Kinds{Kind::SymbolError, Kind::End}));
    EXPECT_EQ(kinds("1.2.3+1"), (Kinds{Kind::NumberError, Kind::End}));
    EXPECT_EQ(kinds("2e+x"), (Kinds{Kind::NumberError, Kind::End}));
    EXPECT_EQ(kinds("'ab"), (Kinds{Kind::StringError, Kind::End}));
    EXPECT_EQ(kinds("1 @ 2"), (Kinds{Kind::Number, Kind::Error, Kind::End}));
    // Operators of several characters are one token each, including "<=>" and ":=", which the
    // tokenizer accepts although a formula using them is a syntax error.
    EXPECT_EQ(kinds("a<=>b<>c!=d==e:=f"),
              (Kinds{Kind::Symbol, Kind::Operator, Kind::Symbol, Kind::Operator, Kind::Symbol, Kind::Operator,
                     Kind::Symbol, Kind::Operator, Kind::Symbol, Kind::Operator, Kind::Symbol, Kind::End}));
}

} // namespace
