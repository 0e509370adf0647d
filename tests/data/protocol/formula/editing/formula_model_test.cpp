/*
 * Checks how FormulaModel cuts a formula text into rows of variables, literals, operators and
 * braces, and when it calls the formula acceptable. Apart from the check of the role names, the
 * tests go through show(), which stores the text, updates the model and reads the rows back, so
 * is_acceptable() afterwards speaks of that same text. A row's shown text may differ from the
 * stored one, but its character count follows the stored text, because cursor positions are
 * computed from these counts.
 */
#include "data/protocol/formula/editing/formula_model.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLocale>
#include <QSignalSpy>

#include <memory>

namespace {

using data::protocol::Analysis;
using data::protocol::formula::Formula;
using data::protocol::formula::editing::FormulaModel;
using data::protocol::formula::editing::FormulaVariableTableModel;
using data::protocol::pelquin::PelquinProtocol;
using ResultType = osr::foundation::math::Formula::ResultType;

// One row as a view sees it, plus its length in the stored text. Text and count are separate
// because a variable shows its display name: BK[2] counts 5 however long that name is.
struct Shown {
    int type;
    QString text;
    int count;

    // Lets one EXPECT_EQ compare whole vectors of rows, so a missing or extra row fails as well.
    bool operator==(Shown const&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Shown; without
// it a failure would print raw bytes.
void PrintTo(Shown const& shown, std::ostream* out)
{
    *out << "{" << shown.type << ", " << shown.text.toStdString() << ", " << shown.count << "}";
}

class FormulaModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Three readouts with blank and standard: BK[0..2], ST_0[0..2], OD[0..2] are offered.
        protocol = std::make_shared<PelquinProtocol>();
        protocol->set_analysis(Analysis::Direct);
        protocol->set_readout_count(3);
        protocol->set_with_blank(true);
        protocol->set_with_standard(true);
        formula = std::make_shared<Formula>();
        // Keeps the blanks among the offered variables; automatic correction would take them away.
        formula->set_blank_auto_processing(false);
        variables = std::make_shared<FormulaVariableTableModel>(FormulaVariableTableModel::EvaluationFormula, protocol,
                                                                formula);
    }

    // Runs after a failed test too, so the German locale of one test cannot reach the next.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The text must be set before the update that reads it. The default expected type, Unknown,
    // accepts numeric and boolean results alike, and with_variables set to false passes a null
    // variables model.
    std::vector<Shown> show(QString const& text, ResultType expected = ResultType::Unknown, bool with_variables = true)
    {
        formula->set_text(text);
        model.update(formula, with_variables ? variables.get() : nullptr, expected);
        std::vector<Shown> shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            auto const index = model.index(row);
            shown.push_back({model.data(index, FormulaModel::TypeRole).toInt(),
                             model.data(index, FormulaModel::TextRole).toString(), model.character_count(row)});
        }
        return shown;
    }

    std::shared_ptr<PelquinProtocol> protocol;
    std::shared_ptr<Formula> formula;
    std::shared_ptr<FormulaVariableTableModel> variables;
    FormulaModel model;
};

// Plain int constants, to match the int that Shown::type takes from the model's data.
constexpr int literal = FormulaModel::LiteralType;
constexpr int variable = FormulaModel::VariableType;
constexpr int brace = FormulaModel::BraceType;
constexpr int op = FormulaModel::OperatorType;

TEST_F(FormulaModelTest, AnEmptyFormulaIsAcceptableWithoutElements)
{
    QSignalSpy acceptable(&model, &FormulaModel::acceptable_changed);
    EXPECT_TRUE(show("").empty());
    EXPECT_EQ(model.character_count(), 0);
    EXPECT_TRUE(model.is_acceptable());
    // The signal comes with the very first update, so a listener learns the state of an empty
    // formula too.
    ASSERT_EQ(acceptable.count(), 1);
    EXPECT_EQ(acceptable.front().front().toBool(), true);
    // A null formula is allowed: it leaves no rows and still reports its state, hence the second
    // signal.
    model.update(nullptr, variables.get(), ResultType::Numeric);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(acceptable.count(), 2);
}

TEST_F(FormulaModelTest, AnOfferedVariableShowsItsDisplayNameAndColours)
{
    EXPECT_EQ(show("BK[2]*3"), (std::vector<Shown>{{variable, variables->display_name("BK[2]"), 5},
                                                    {op, "*", 1},
                                                    {literal, "3", 1}}));
    // Counts the stored text, 5 + 1 + 1, not the display name.
    EXPECT_EQ(model.character_count(), 7);
    EXPECT_EQ(model.data(model.index(0), FormulaModel::BackgroundColorRole).value<QColor>(),
              variables->background_color("BK[2]", QColor()));
    EXPECT_EQ(model.data(model.index(1), FormulaModel::BackgroundColorRole).value<QColor>(), QColor("#D6D6D6"));
    EXPECT_EQ(model.data(model.index(0), FormulaModel::SpanRole).toInt(), 0);
    EXPECT_TRUE(model.is_acceptable());
}

// A name nobody offers (a variable that went away) would evaluate as 0: it is shown, but flagged.
TEST_F(FormulaModelTest, AnUnknownNameIsAVariableInFallbackColoursAndNotAcceptable)
{
    EXPECT_EQ(show("XY"), (std::vector<Shown>{{variable, "XY", 2}}));
    EXPECT_EQ(model.data(model.index(0), FormulaModel::BackgroundColorRole).value<QColor>(), QColor("#FFFFFF"));
    EXPECT_EQ(model.data(model.index(0), FormulaModel::ForegroundRole).value<QColor>(), QColor("#000000"));
    EXPECT_FALSE(model.is_acceptable());
    // Three readouts give the indices 0 to 2, so BK[3] is as unknown as XY although BK itself is
    // offered.
    show("BK[3]*2");
    EXPECT_FALSE(model.is_acceptable());
    // Names match without regard to case. DILUTION[0] passes although the fixture does not switch
    // manual dilution on, so the model is less strict here than pasting into the controller.
    for (auto const* offered : {"BK[2]*2", "bk[2]*2", "OD[0]/ST_0[1]", "DILUTION[0]*OD[1]"}) {
        show(offered);
        EXPECT_TRUE(model.is_acceptable()) << offered;
    }
}

// The language's words and "&", "|" come as names but are no variables: stored criteria use them.
// (A formula keeps no whitespace, so a word stands between brackets.)
TEST_F(FormulaModelTest, TheLanguagesWordsAreNoUnknownNames)
{
    // Covers infix words in either case, the function forms mand and mor, string comparisons, and
    // vectors without an accessor such as BK. Boolean is the expected type, so each text must also
    // give a truth value.
    for (auto const* text :
         {"BK[0]>1&BK[0]<2", "1<2&2<3", "1<2|2<3", "BK>1 & ST_0<2 | OD[1]=0", "(1<2)and(2<3)", "(1<2)OR(2<3)",
          "not(BK[0]<1)", "NOT(BK[0]<1)", "true", "False", "(true)and(BK[0]<1)", "(1<2)xor(2<3)",
          "(1<2)nand(2<3)", "(1<2)nor(2<3)", "(1<2)xnor(2<3)", "mand(1<2, 2<3)", "mor(1<2, BK[1]<3)",
          "'b' in 'abc'", "'abc' like 'a*'", "'abc' ilike 'A*'"}) {
        show(text, ResultType::Boolean);
        EXPECT_TRUE(model.is_acceptable()) << text;
    }
    // Guards against the exception for the language's words going too far: a name that nobody
    // offers still flags the formula.
    show("BK[0]<1 and XY", ResultType::Boolean);
    EXPECT_FALSE(model.is_acceptable());
}

TEST_F(FormulaModelTest, DilutionIsOneElementThoughNoVectorIsDeclared)
{
    // The name and its accessor stay together, 8 + 3 = 11 characters, so a caret can pass them as
    // one.
    EXPECT_EQ(show("DILUTION[0]"), (std::vector<Shown>{{variable, variables->display_name("DILUTION[0]"), 11}}));
    EXPECT_TRUE(model.is_acceptable());
}

TEST_F(FormulaModelTest, AnImpliedMultiplicationMakesNoOperator)
{
    // A row for the implied "*" would count a character the text does not have; 1 + 5 matches the
    // six stored ones.
    EXPECT_EQ(show("2BK[1]"), (std::vector<Shown>{{literal, "2", 1}, {variable, variables->display_name("BK[1]"), 5}}));
}

TEST_F(FormulaModelTest, NumbersShowTheLocaleDecimalPoint)
{
    QLocale::setDefault(QLocale(QLocale::German));
    // Only the shown text takes the comma. The formula still stores the point, and the count is 3
    // either way.
    EXPECT_EQ(show("1.5"), (std::vector<Shown>{{literal, "1,5", 3}}));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(show("1.5"), (std::vector<Shown>{{literal, "1.5", 3}}));
}

TEST_F(FormulaModelTest, AnAccessorWithoutANumberShowsItsPiecesAsLiterals)
{
    // Only a number in the brackets joins them to the name. The pieces still add up to the five
    // stored characters: 2 + 1 + 1 + 1.
    EXPECT_EQ(show("BK[x]"),
              (std::vector<Shown>{{variable, "BK", 2}, {literal, "[", 1}, {literal, "x", 1}, {literal, "]", 1}}));
}

TEST_F(FormulaModelTest, AnUnclosedAccessorShowsOnlyTheName)
{
    // Everything from the open bracket on is left out, so the count is 2 although the text has 4
    // characters.
    EXPECT_EQ(show("BK[1"), (std::vector<Shown>{{variable, "BK", 2}}));
    EXPECT_EQ(model.character_count(), 2);
    EXPECT_FALSE(model.is_acceptable());
}

// The corner cases this formula language decides.
TEST_F(FormulaModelTest, CornerCasesAreDecided)
{
    // "//" starts a comment: the formula is 1.
    EXPECT_EQ(show("1//2"), (std::vector<Shown>{{literal, "1", 1}}));
    EXPECT_TRUE(model.is_acceptable());
    // An unterminated "/*" is an error: nothing after it is shown, and the formula is refused.
    EXPECT_EQ(show("2/*3"), (std::vector<Shown>{{literal, "2", 1}}));
    EXPECT_FALSE(model.is_acceptable());
    // "--" means "+": one operator element that keeps both characters, so the cursor stays in step.
    EXPECT_EQ(show("1--2"), (std::vector<Shown>{{literal, "1", 1}, {op, "--", 2}, {literal, "2", 1}}));
    // 1 + 2 + 1 equals the length of the text; a single shown "+" would put every later position
    // off by one.
    EXPECT_EQ(model.character_count(), 4);
    // "==" is an equality operator like "="; "<>" stays a literal.
    EXPECT_EQ(show("1==2", ResultType::Boolean), (std::vector<Shown>{{literal, "1", 1}, {op, "==", 2}, {literal, "2", 1}}));
    EXPECT_TRUE(model.is_acceptable());
    // Picks the middle of the three rows: 1, <> and 2.
    EXPECT_EQ(show("1<>2")[1], (Shown{literal, "<>", 2}));
    // A pasted function call is refused: functions are switched off.
    EXPECT_EQ(show("sin(1)", ResultType::Unknown, false),
              (std::vector<Shown>{{variable, "sin", 3}, {brace, "(", 1}, {literal, "1", 1}, {brace, ")", 1}}));
    EXPECT_FALSE(model.is_acceptable());
}

TEST_F(FormulaModelTest, TheResultTypeMustMatchTheExpectedOne)
{
    // A comparison gives a truth value and a product a number. Each is tried against both types,
    // and Unknown waives the check.
    show("BK[0]<1", ResultType::Numeric);
    EXPECT_FALSE(model.is_acceptable());
    show("BK[0]<1", ResultType::Boolean);
    EXPECT_TRUE(model.is_acceptable());
    show("BK[0]<1", ResultType::Unknown);
    EXPECT_TRUE(model.is_acceptable());
    show("BK[0]*2", ResultType::Boolean);
    EXPECT_FALSE(model.is_acceptable());
    show("BK[0]*2", ResultType::Numeric);
    EXPECT_TRUE(model.is_acceptable());
}

TEST_F(FormulaModelTest, ConvertsCursorPositions)
{
    // Elements of 2, 1 and 3 characters: a variable, an operator and a literal.
    show("XY+123");
    ASSERT_EQ(model.rowCount(), 3);
    using Cursor = std::tuple<int, int>;
    // A position on the border of two elements belongs to the left one: 2 is the end of XY, not
    // the start of "+". Only 0 has no left neighbour and gives offset 0.
    EXPECT_EQ(model.transform_cursor_position(0), (Cursor{0, 0}));
    EXPECT_EQ(model.transform_cursor_position(2), (Cursor{0, 2}));
    EXPECT_EQ(model.transform_cursor_position(3), (Cursor{1, 1}));
    EXPECT_EQ(model.transform_cursor_position(6), (Cursor{2, 3}));
    // Beyond the six characters the index is the row count and the offset is the excess: 8 - 6 =
    // 2.
    EXPECT_EQ(model.transform_cursor_position(8), (Cursor{3, 2}));
    // An offset past the element's end is cut to its length, so the "+" that starts at 2 gives 2 +
    // 1 = 3.
    EXPECT_EQ(model.transform_cursor_position(Cursor{1, 5}), 3);
    EXPECT_EQ(model.transform_cursor_position(Cursor{1, 0}), 2);
    // Inside a literal the offset counts by characters: 3 before it plus 1.
    EXPECT_EQ(model.transform_cursor_position(Cursor{2, 1}), 4);
    // Indices outside the rows are answered instead of being an error: position 0, the literal
    // type and a count of 0.
    EXPECT_EQ(model.transform_cursor_position(Cursor{-1, 1}), 0);
    EXPECT_EQ(model.type(-1), FormulaModel::LiteralType);
    EXPECT_EQ(model.type(3), FormulaModel::LiteralType);
    EXPECT_EQ(model.character_count(-1), 0);

    // Clearing drops the rows but not the total, which stays 6 until a later update. Without rows
    // a position turns into offset 4 of index 0, and any pair turns into 0.
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.character_count(), 6) << "clear leaves the count";
    EXPECT_EQ(model.transform_cursor_position(4), (Cursor{0, 4}));
    EXPECT_EQ(model.transform_cursor_position(Cursor{2, 1}), 0);
}

TEST_F(FormulaModelTest, NamesItsRoles)
{
    auto const roles = model.roleNames();
    // 0 and 8 are Qt's own display and background roles; the model's others start just above
    // Qt::UserRole, which is 256. Views bind to the names, so a renamed role would break them
    // without a compile error.
    EXPECT_EQ(roles.value(0), "text");
    EXPECT_EQ(roles.value(8), "background");
    EXPECT_EQ(roles.value(257), "span");
    EXPECT_EQ(roles.value(258), "type");
    EXPECT_EQ(roles.value(259), "foreground");
    // No update has run, so there is no row 0 and the answer is an invalid value.
    EXPECT_FALSE(model.data(model.index(0), FormulaModel::TextRole).isValid());
}

} // namespace
