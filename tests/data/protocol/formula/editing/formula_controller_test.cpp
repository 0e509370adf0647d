/*
 * Drives a FormulaController with key events and direct calls, then checks the formula text, the
 * caret, the selection, the clipboard and the signals that result. Events go through
 * QCoreApplication::sendEvent, which delivers them before it returns, so expectations can follow
 * at once. The formula is shared between test and controller, so a set_text on it acts as an edit
 * from elsewhere that the controller has to follow. Caret positions appear both as one absolute
 * character position and as a pair of element index and offset. The default locale and the
 * clipboard belong to the whole process, so the fixture resets them around each test.
 */
#include "data/protocol/formula/editing/formula_controller.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/editing/formula_model.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using data::protocol::Analysis;
using data::protocol::formula::Formula;
using data::protocol::formula::editing::FormulaController;
using data::protocol::formula::editing::FormulaModel;
using data::protocol::formula::editing::FormulaVariableTableModel;
using data::protocol::pelquin::PelquinProtocol;

// Wires one protocol, formula and variables model to a controller. The formula starts empty, and
// the tests fill it by typing, by inserting or by setting its text.
class FormulaControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The locale decides which decimal point typing accepts, so the tests start from a fixed
        // one instead of the machine's.
        QLocale::setDefault(QLocale::c());
        // Two readouts with a blank measured and corrected by hand: BK[0], BK[1], OD[0], OD[1].
        protocol->set_analysis(Analysis::Direct);
        protocol->set_readout_count(2);
        protocol->set_with_blank(true);
        // With automatic blank correction on, the BK variables would not be offered and texts such
        // as BK[0] would be flagged.
        formula->set_blank_auto_processing(false);
        controller.set_variables_model(variables.get());
        controller.set_formula(formula);
        // A known marker: a test can tell a clipboard nobody wrote to from one overwritten with an
        // empty selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    }

    // The typing test leaves a German default behind, which would change how later tests in the
    // same process read numbers.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The key of the platform's first binding of the standard key.
    void press(QKeySequence::StandardKey key)
    {
        auto const bindings = QKeySequence::keyBindings(key);
        // The list can be empty on some platforms, and first() needs an entry. A failed ASSERT
        // leaves only this helper, so the calling test runs on.
        ASSERT_FALSE(bindings.isEmpty());
        auto const combination = bindings.first()[0];
        QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QCoreApplication::sendEvent(&controller, &event);
    }

    // A key press with text, as typing sends it.
    bool type(QString const& text, Qt::Key key = Qt::Key_unknown)
    {
        // The default key is Key_unknown so that the text alone decides what happens. An event
        // starts out accepted, so a false result means the controller ignored it.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&controller, &event);
        return event.isAccepted();
    }

    // Not every platform binds a standard key to Backspace; the key code counts on all of them.
    void backspace() { type(QString(), Qt::Key_Backspace); }

    // Places the caret at a character position, with no selection.
    void place(int position)
    {
        // Starts at the end and walks left, so the position must be one where the caret stops. In
        // "BK[0]+12" those are 8, 7, 6, 5 and 0; asking for 3 would land on 0 and fail the check
        // below. A negative position must not be asked for, as the caret stays at 0 and the loop
        // would not end.
        controller.move_cursor_to_end();
        while (controller.cursor_absolute() > position)
            press(QKeySequence::MoveToPreviousChar);
        ASSERT_EQ(controller.cursor_absolute(), position);
    }

    // The declaration order matters: the variables model is built from the protocol and the
    // formula, so both must come first.
    std::shared_ptr<PelquinProtocol> protocol = std::make_shared<PelquinProtocol>();
    std::shared_ptr<Formula> formula = std::make_shared<Formula>();
    std::shared_ptr<FormulaVariableTableModel> variables =
        std::make_shared<FormulaVariableTableModel>(FormulaVariableTableModel::EvaluationFormula, protocol, formula);
    // Declared last and so destroyed first, while the variables model it received as a bare
    // pointer still exists.
    FormulaController controller;
};

// One key event and its outcome: the locale it is typed in, its text, the formula text afterwards,
// and whether invalid_input must be emitted.
struct TypedCase {
    char const* locale;
    QString typed;
    QString text;
    bool refused;
};

TEST_F(FormulaControllerTest, TypingKeepsToNumbersOperatorsAndParentheses)
{
    // A space is swallowed without complaint: no text, but no refusal either. In German "1,5" is
    // stored as "1.5", since the formula text keeps the point, while a typed "1.5" is refused
    // whole, not cut down to "15".
    std::vector<TypedCase> const cases{
        {"C", "1", "1", false},         {"C", "(2.5+3)", "(2.5+3)", false}, {"C", "a", "", true},
        {"C", "[", "", true},           {"C", " ", "", false},              {"C", "<=", "<=", false},
        {"de_DE", "1,5", "1.5", false}, {"de_DE", "1.5", "", true},
    };
    for (auto const& [locale, typed, text, refused] : cases) {
        // Set before the controller is made, so the case holds whether the locale is read at
        // construction or at the key press.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        FormulaController fresh;
        fresh.set_variables_model(variables.get());
        // Each case gets its own formula and controller, so no text or caret position carries over
        // from the case before.
        auto const own = std::make_shared<Formula>();
        fresh.set_formula(own);
        QSignalSpy const invalid(&fresh, &FormulaController::invalid_input);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(&fresh, &event);
        EXPECT_EQ(own->text(), text) << typed.toStdString() << " in " << locale;
        // A refusal counts once per key event, not per character: "1.5" in German gives one signal
        // for three characters.
        EXPECT_EQ(invalid.count(), refused ? 1 : 0) << typed.toStdString() << " in " << locale;
    }
}

TEST_F(FormulaControllerTest, AKeyWithoutTextThatMatchesNothingIsPassedOn)
{
    // The ignored event stays free for others to handle, such as a shortcut on F5; a digit is
    // consumed.
    EXPECT_FALSE(type(QString(), Qt::Key_F5));
    EXPECT_TRUE(type(QStringLiteral("7")));
    EXPECT_EQ(formula->text(), "7");
}

TEST_F(FormulaControllerTest, TheCaretPassesOverVariablesAndOperatorsWhole)
{
    formula->set_text(QStringLiteral("BK[0]+12"));
    // The caret is placed as a pair here. Clearing the selection afterwards makes the moves start
    // from a bare caret, whatever the two setters left selected.
    controller.set_cursor_index(0);
    controller.set_cursor_offset(0);
    controller.clear_selection();
    std::vector<int> rightwards;
    for (int step = 0; step < 5; ++step) {
        press(QKeySequence::MoveToNextChar);
        rightwards.push_back(controller.cursor_absolute());
    }
    // From 0 the first step crosses BK[0] to 5 and the second crosses "+" to 6. The digits of 12
    // are passed one by one to 7 and 8, and the fifth press stays at the end.
    EXPECT_EQ(rightwards, (std::vector<int>{5, 6, 7, 8, 8}));
    std::vector<int> leftwards;
    for (int step = 0; step < 5; ++step) {
        press(QKeySequence::MoveToPreviousChar);
        leftwards.push_back(controller.cursor_absolute());
    }
    // The same stops in reverse, with the last press held at 0.
    EXPECT_EQ(leftwards, (std::vector<int>{7, 6, 5, 0, 0}));
    press(QKeySequence::MoveToEndOfLine);
    EXPECT_EQ(controller.cursor_absolute(), 8);
    // Element 2 is the literal 12, and offset 2 is its end: 5 for BK[0], 1 for "+" and 2 digits
    // make 8.
    EXPECT_EQ(controller.cursor_index(), 2);
    EXPECT_EQ(controller.cursor_offset(), 2);
    press(QKeySequence::MoveToStartOfLine);
    EXPECT_EQ(controller.cursor_absolute(), 0);
    EXPECT_FALSE(controller.has_selection());
}

TEST_F(FormulaControllerTest, WordMovesGoFromElementEdgeToElementEdge)
{
    formula->set_text(QStringLiteral("BK[0]+12"));
    // Between the two digits, so the first move back only reaches the start of its own element, 6,
    // before the next ones cross "+" and BK[0].
    place(7);
    press(QKeySequence::MoveToPreviousWord);
    EXPECT_EQ(controller.cursor_absolute(), 6);
    press(QKeySequence::MoveToPreviousWord);
    EXPECT_EQ(controller.cursor_absolute(), 5);
    press(QKeySequence::MoveToPreviousWord);
    EXPECT_EQ(controller.cursor_absolute(), 0);
    press(QKeySequence::MoveToNextWord);
    EXPECT_EQ(controller.cursor_absolute(), 5);
    press(QKeySequence::MoveToNextWord);
    EXPECT_EQ(controller.cursor_absolute(), 6);
    // Jumps from 6 to 8 over the whole number, where a character move would stop at 7.
    press(QKeySequence::MoveToNextWord);
    EXPECT_EQ(controller.cursor_absolute(), 8);
}

TEST_F(FormulaControllerTest, SelectingKeysExtendTheSelectionFromWhereItStarted)
{
    formula->set_text(QStringLiteral("BK[0]+12"));
    place(0);
    // Two steps select BK[0] and then "+". The start stays at 0 while the caret moves to 5 and 6.
    press(QKeySequence::SelectNextChar);
    press(QKeySequence::SelectNextChar);
    EXPECT_TRUE(controller.has_selection());
    EXPECT_EQ(controller.selection_start_absolute(), 0);
    EXPECT_EQ(controller.cursor_absolute(), 6);
    press(QKeySequence::Copy);
    // The copied text is what the formula stores, not the display name of the variable.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "BK[0]+");
    press(QKeySequence::SelectAll);
    EXPECT_EQ(controller.selection_start_absolute(), 0);
    EXPECT_EQ(controller.cursor_absolute(), 8);
    // Typing over a selection replaces all of it in one go and leaves a bare caret.
    type(QStringLiteral("3"));
    EXPECT_EQ(formula->text(), "3");
    EXPECT_FALSE(controller.has_selection());
}

TEST_F(FormulaControllerTest, BackspaceAndDeleteTakeAWholeVariableButOneDigit)
{
    formula->set_text(QStringLiteral("12*BK[1]"));
    controller.move_cursor_to_end();
    // The caret at 8 touches the end of BK[1], so its five characters go at once and the caret
    // lands on 3.
    backspace();
    EXPECT_EQ(formula->text(), "12*");
    EXPECT_EQ(controller.cursor_absolute(), 3);
    formula->set_text(QStringLiteral("12*BK[1]"));
    place(1);
    // Inside a number only the digit to the left goes: 12 becomes 2 and the caret moves from 1 to
    // 0.
    backspace();
    EXPECT_EQ(formula->text(), "2*BK[1]");
    EXPECT_EQ(controller.cursor_absolute(), 0);
    place(2);
    // Delete works to the right: from 2 it takes BK[1] whole, and the caret does not move.
    press(QKeySequence::Delete);
    EXPECT_EQ(formula->text(), "2*");
    EXPECT_EQ(controller.cursor_absolute(), 2);
    place(0);
    press(QKeySequence::Delete);
    // Editing may pass through texts that are no complete formula, such as a lone operator.
    EXPECT_EQ(formula->text(), "*");
}

TEST_F(FormulaControllerTest, CopyAndCutWithoutASelectionLeaveTheClipboardAlone)
{
    formula->set_text(QStringLiteral("1+2"));
    place(1);
    press(QKeySequence::Copy);
    press(QKeySequence::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
    EXPECT_EQ(formula->text(), "1+2");
    // Selects element 1, the "+", which spans positions 1 to 2.
    controller.select_index(1);
    EXPECT_TRUE(controller.has_selection());
    EXPECT_EQ(controller.selection_start_absolute(), 1);
    EXPECT_EQ(controller.cursor_absolute(), 2);
    press(QKeySequence::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "+");
    // With the operator cut out, the neighbours join into the single number 12.
    EXPECT_EQ(formula->text(), "12");
}

TEST_F(FormulaControllerTest, InsertingReplacesTheSelectionAndRefusesForeignCharacters)
{
    formula->set_text(QStringLiteral("1+2"));
    // Selects the 2 at positions 2 to 3. OD[1] takes its place, so the caret ends at 2 + 5 = 7.
    controller.select_index(2);
    controller.insert_at_cursor(QStringLiteral("OD[1]"));
    EXPECT_EQ(formula->text(), "1+OD[1]");
    EXPECT_EQ(controller.cursor_absolute(), 7);
    EXPECT_FALSE(controller.has_selection());
    QSignalSpy const invalid(&controller, &FormulaController::invalid_input);
    // One foreign character refuses the whole text. The leading 2 is not inserted either, and the
    // signal carries the text as it was given.
    controller.insert_at_cursor(QStringLiteral("2 $"));
    ASSERT_EQ(invalid.count(), 1);
    EXPECT_EQ(invalid.first().first().toString(), "2 $");
    EXPECT_EQ(formula->text(), "1+OD[1]");
}

// A text that shrank under the caret (set from elsewhere) takes what is typed and inserted at its
// end, also over a selection that reached past it.
TEST_F(FormulaControllerTest, ACaretBeyondAShrunkTextInsertsAtItsEnd)
{
    formula->set_text(QStringLiteral("12345"));
    // The caret stands at 5 when the text shrinks to one character; the typed 2 must follow the 1.
    controller.move_cursor_to_end();
    formula->set_text(QStringLiteral("1"));
    EXPECT_TRUE(type(QStringLiteral("2")));
    EXPECT_EQ(formula->text(), "12");

    formula->set_text(QStringLiteral("1+2+3"));
    // The selection runs from 3 to 5, and both ends lie beyond the two characters of "1*" set
    // next.
    place(3);
    press(QKeySequence::SelectEndOfLine);
    ASSERT_TRUE(controller.has_selection());
    formula->set_text(QStringLiteral("1*"));
    controller.insert_at_cursor(QStringLiteral("OD[0]"));
    EXPECT_EQ(formula->text(), "1*OD[0]");
}

TEST_F(FormulaControllerTest, PasteTakesOfferedNamesOnlyAndUndoesAndRedoes)
{
    formula->set_text(QStringLiteral("2"));
    controller.move_cursor_to_end();
    QSignalSpy const invalid(&controller, &FormulaController::invalid_input);
    QGuiApplication::clipboard()->setText(QStringLiteral("* (OD[1] - BK[1])"));
    press(QKeySequence::Paste);
    EXPECT_EQ(formula->text(), "2*(OD[1]-BK[1])");
    // The spaces are dropped on the way in. The 15 characters are 2, *, (, OD[1], -, BK[1] and ),
    // and the caret stands after the last.
    EXPECT_EQ(controller.cursor_absolute(), 15);
    // Each is refused for its own reason: XY is offered by nobody, OD[7] lies beyond the two
    // readouts, DILUTION[0] needs manual dilution, and 1,5 has a comma under the C locale.
    for (auto const* refused : {"XY", "OD[7]", "DILUTION[0]", "1,5"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(refused));
        press(QKeySequence::Paste);
        EXPECT_EQ(formula->text(), "2*(OD[1]-BK[1])") << refused;
    }
    // One signal for each refused paste; the accepted paste before them added none.
    EXPECT_EQ(invalid.count(), 4);
    formula->set_dilution_manual_processing(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("/DILUTION[0]"));
    press(QKeySequence::Paste);
    EXPECT_EQ(formula->text(), "2*(OD[1]-BK[1])/DILUTION[0]");

    // Each accepted paste is one step. The refused ones left no step behind, so a single undo goes
    // back past them. The caret comes back together with the text.
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "2*(OD[1]-BK[1])");
    EXPECT_EQ(controller.cursor_absolute(), 15);
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "2");
    EXPECT_EQ(controller.cursor_absolute(), 1);
    // Back to the text the formula had when the controller got it.
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "");
    // At the oldest step another undo changes nothing, and it must not disturb the redo steps used
    // next.
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "");
    // Three redos mirror the three undos: "2", then the first paste, then the dilution. A fourth
    // finds nothing left.
    press(QKeySequence::Redo);
    press(QKeySequence::Redo);
    press(QKeySequence::Redo);
    EXPECT_EQ(formula->text(), "2*(OD[1]-BK[1])/DILUTION[0]");
    press(QKeySequence::Redo);
    EXPECT_EQ(formula->text(), "2*(OD[1]-BK[1])/DILUTION[0]");
}

TEST_F(FormulaControllerTest, UndoStepsBackThroughEveryChangeAndANewEditDropsTheRedoSteps)
{
    // Undo with no history yet must leave the empty text alone.
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "");
    // Each key press is a step of its own, so 45 takes two undos to clear.
    type(QStringLiteral("4"));
    type(QStringLiteral("5"));
    press(QKeySequence::Undo);
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "");
    press(QKeySequence::Redo);
    EXPECT_EQ(formula->text(), "4");
    EXPECT_EQ(controller.cursor_absolute(), 1);
    // Typing after an undo gives 49 and discards the step to 45, so the redo below has nothing to
    // apply.
    type(QStringLiteral("9"));
    press(QKeySequence::Redo);
    EXPECT_EQ(formula->text(), "49");
    // A change from elsewhere (another field on the same formula) is a step too.
    formula->set_text(QStringLiteral("1"));
    press(QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "49");
}

TEST_F(FormulaControllerTest, AnotherFormulaStartsAFreshHistory)
{
    type(QStringLiteral("4"));
    auto const other = std::make_shared<Formula>();
    // Set before the controller gets the formula, so 7 is where the new history begins.
    other->set_text(QStringLiteral("7"));
    controller.set_formula(other);
    // The step that typed 4 belongs to the earlier formula: undo must neither put old text into
    // the new one nor reach back into the former.
    press(QKeySequence::Undo);
    EXPECT_EQ(other->text(), "7");
    EXPECT_EQ(formula->text(), "4");
}

// A variable that goes away stays in the text, whole names only being looked at; the formula is
// then flagged instead of being emptied or silently reading 0.
TEST_F(FormulaControllerTest, AVariableThatGoesAwayStaysInTheTextAndIsFlagged)
{
    controller.insert_at_cursor(QStringLiteral("OD[1]-BK[1]"));
    // Must hold first, or the change to not acceptable below would prove nothing.
    ASSERT_TRUE(controller.is_acceptable());
    QSignalSpy const acceptable(&controller, &FormulaController::acceptable_changed);
    formula->set_blank_auto_processing(true);
    EXPECT_FALSE(variables->vector_variables().contains("BK[1]"));
    EXPECT_EQ(formula->text(), "OD[1]-BK[1]");
    EXPECT_FALSE(controller.is_acceptable());
    // Asks for the last value instead of a count, as the test does not fix how many signals a
    // rebuild sends.
    ASSERT_FALSE(acceptable.isEmpty());
    EXPECT_FALSE(acceptable.last().first().toBool());
    // The lost BK[1] still has its row beside OD[1] and the minus.
    EXPECT_EQ(controller.model().rowCount(), 3);

    formula->set_blank_auto_processing(false);
    // The verdict follows the offered variables alone; the text was not edited in between.
    EXPECT_TRUE(controller.is_acceptable());
}

TEST_F(FormulaControllerTest, PairsAndPositionsConvertBothWays)
{
    formula->set_text(QStringLiteral("BK[0]+12"));
    QSignalSpy const selection(&controller, &FormulaController::has_selection_changed);
    controller.set_cursor_index(2);
    controller.set_cursor_offset(1);
    // Index 2 with offset 1 is after the first digit of 12: 5 + 1 + 1 = 7.
    EXPECT_EQ(controller.cursor_absolute(), 7);
    controller.set_selection_start_index(0);
    controller.set_selection_start_offset(3);
    // Inside a variable any offset counts as its end.
    EXPECT_EQ(controller.selection_start_absolute(), 5);
    EXPECT_TRUE(controller.has_selection());
    // Index and offset are set one at a time, so the number of signals is left open.
    EXPECT_FALSE(selection.isEmpty());
    controller.clear_selection();
    EXPECT_FALSE(controller.has_selection());
}

TEST_F(FormulaControllerTest, WithoutAVariablesModelNothingIsShown)
{
    formula->set_text(QStringLiteral("1+2"));
    EXPECT_EQ(controller.model().rowCount(), 3);
    // Dropping the variables model empties the three rows at once, with no new text needed.
    controller.set_variables_model(nullptr);
    EXPECT_EQ(controller.model().rowCount(), 0);
    EXPECT_EQ(controller.variables_model_ptr(), nullptr);
}

TEST_F(FormulaControllerTest, ABarePointerNoSharedPointerOwnsIsRefused)
{
    Formula unowned;
    // The controller needs shared ownership of its formula. An object on the stack has no shared
    // owner, which std::bad_weak_ptr reports.
    EXPECT_THROW(controller.set_formula_ptr(&unowned), std::bad_weak_ptr);
    // Null is no error: it detaches the formula. Inserting afterwards is then a call without
    // effect.
    controller.set_formula_ptr(nullptr);
    EXPECT_EQ(controller.formula_ptr(), nullptr);
    controller.insert_at_cursor(QStringLiteral("1"));
    EXPECT_EQ(controller.model().rowCount(), 0);
}

} // namespace
