/*
 * Edits a formula's text from key presses, the clipboard and calls, and keeps a caret, a selection
 * and an undo history over it. Edits end in the formula's set_text; its text_changed signal then
 * records an undo state and has update_model rebuild the element model. That model converts
 * between character positions and pairs of element and offset, so pairs are derived again after a
 * rebuild while the character positions stay. The selection is the span between cursor and
 * selection_start: moving the caret leaves the start behind, and clear_selection brings it to the
 * caret.
 */
#include "data/protocol/formula/editing/formula_controller.h"

#include "data/protocol/formula/editing/formula_model.h"
#include "data/protocol/formula/formula_text_rules.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "log/log_categories.h"

#include <spdlog/spdlog.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace data::protocol::formula::editing {

namespace detail {

// The position of a caret as the views see it (element, offset) and as the text has it.
struct FormulaCursor {
    int index = 0;
    int offset = 0;
    int absolute = 0;

    // Compares all three numbers, so a caret at the same character position but with another pair
    // counts as changed.
    bool operator==(FormulaCursor const&) const = default;
};

// Keeps only the character position of the caret, since a pair would depend on the elements the
// model had at that time.
struct FormulaUndoState {
    QString text;
    int cursor = 0;
};

namespace {

using Cursor = FormulaCursor;
using UndoState = FormulaUndoState;

// Asks the application's default locale at each call, so a change of it takes effect with the next
// key.
bool is_decimal_comma_locale()
{
    return QLocale().decimalPoint() == QStringLiteral(",");
}

} // namespace

// Holds the state of a FormulaController and does its editing; it emits the controller's signals
// through q.
class FormulaControllerPrivate {
public:
    explicit FormulaControllerPrivate(FormulaController* owner) : q(owner) {}

    // Has to stay declared before model, whose initializer uses it: members are initialized in the
    // order of their declaration.
    FormulaController* q;
    std::shared_ptr<Formula> formula = std::make_shared<Formula>();
    FormulaController::ResultType expected_result_type = FormulaController::ResultType::Unknown;
    FormulaModel* model = new FormulaModel(q);
    std::shared_ptr<FormulaVariableTableModel> variables_model;
    Cursor cursor;
    Cursor selection_start;
    QRegularExpression allowed_copy_formula;
    QRegularExpression allowed_input_characters = formula::allowed_input_characters();
    // undo_index points at the state now shown; the entries before it can be undone to, the ones
    // after it redone.
    std::vector<UndoState> undo_states;
    int undo_index = 0;
    bool applying_undo = false;

    [[nodiscard]] QString text() const { return formula ? formula->text() : QString(); }
    [[nodiscard]] bool is_literal(int index) const { return model->type(index) == FormulaModel::LiteralType; }
    [[nodiscard]] int position_of(int index, int offset) const
    {
        return model->transform_cursor_position(std::tuple{index, offset});
    }
    // Keeps the given position even if the model maps it elsewhere, so the pair and the position
    // agree only for a position inside the text.
    [[nodiscard]] Cursor cursor_at(int absolute) const
    {
        auto const [index, offset] = model->transform_cursor_position(absolute);
        return {index, offset, absolute};
    }
    // The caret may stand on either side of the selection's start, so the smaller position is
    // where the selected text begins.
    [[nodiscard]] int selection_begin() const { return std::min(cursor.absolute, selection_start.absolute); }
    [[nodiscard]] QString selected_text() const
    {
        return text().mid(selection_begin(), std::abs(cursor.absolute - selection_start.absolute));
    }

    // The caret to `absolute`, its pair derived from it; cursor_changed on a change.
    void place_cursor(int absolute)
    {
        auto const placed = cursor_at(absolute);
        if (placed == cursor)
            return;
        cursor = placed;
        Q_EMIT q->cursor_changed();
    }
    // The caret by `delta` characters, kept inside the text the elements cover.
    void move_cursor(int delta)
    {
        // With 5 characters and the caret at 3, a delta of 5 aims at 8 and stops at 5. Callers use
        // this to reach the end by passing the whole text length.
        auto const target = std::clamp(cursor.absolute + delta, 0, model->character_count());
        if (target != cursor.absolute)
            place_cursor(target);
    }
    // Emits both signals even if nothing was selected, so callers need not track whether an
    // earlier step changed the selection.
    void clear_selection()
    {
        selection_start = cursor;
        Q_EMIT q->cursor_changed();
        Q_EMIT q->has_selection_changed();
    }
    // Has to run after each rebuild of the model: the same character position can then belong to
    // another element or offset. Both pairs are computed before either is stored or announced.
    void rederive_pairs()
    {
        auto const derived_cursor = cursor_at(cursor.absolute);
        auto const derived_start = cursor_at(selection_start.absolute);
        if (derived_cursor != cursor) {
            cursor = derived_cursor;
            Q_EMIT q->cursor_changed();
        }
        if (derived_start != selection_start) {
            selection_start = derived_start;
            Q_EMIT q->cursor_changed();
        }
    }

    void move_left();
    void move_right();
    void move_element_left();
    void move_element_right();
    void remove_left(int count);
    void remove_right(int count);
    void backspace();
    void delete_forward();
    void insert(QString const& inserted);
    void type_text(QString typed);
    void paste();
    void copy() const;
    void select_all();
    void push_undo_state(QString const& new_text);
    void step_undo(int step);
    void rebuild_copy_pattern();
    void note_removed_variables(QStringList const& names) const;
    bool handle_standard_key(QKeyEvent* event);
};

// A literal is crossed character by character, any other element in one step. At offset 0 the
// character to the left belongs to the element before, so that one decides.
void FormulaControllerPrivate::move_left()
{
    auto const looked_at = cursor.offset < 1 ? cursor.index - 1 : cursor.index;
    if (is_literal(looked_at))
        move_cursor(-1);
    else
        move_element_left();
}

// Inside a literal the caret moves by one character. Otherwise the element to its right decides:
// the current one at offset 0, the next one at a later offset.
void FormulaControllerPrivate::move_right()
{
    if (cursor.offset > 0 && is_literal(cursor.index) && cursor.offset < model->character_count(cursor.index)) {
        move_cursor(1);
        return;
    }
    auto const looked_at = cursor.offset > 0 ? cursor.index + 1 : cursor.index;
    if (is_literal(looked_at))
        move_cursor(1);
    else
        move_element_right();
}

// From inside an element this goes to its start first; only from offset 0 does it go to the
// element before.
void FormulaControllerPrivate::move_element_left()
{
    if (cursor.offset > 0) {
        cursor.offset = 0;
        cursor.absolute = position_of(cursor.index, 0);
        Q_EMIT q->cursor_changed();
        Q_EMIT q->has_selection_changed();
        return;
    }
    place_cursor(position_of(cursor.index - 1, 0));
}

// The end of an element is the same place as the start of the next, so from there the target lies
// two elements on: from the end of element 1 to the start of element 3.
void FormulaControllerPrivate::move_element_right()
{
    auto const at_end = cursor.offset >= model->character_count(cursor.index);
    place_cursor(position_of(cursor.index + (at_end ? 2 : 1), 0));
}

// Removes at most what lies before the caret: a count of 5 with the caret at 3 removes 3
// characters.
void FormulaControllerPrivate::remove_left(int count)
{
    if (!formula)
        return;
    auto const old_position = cursor.absolute;
    count = std::min(count, old_position);
    if (count <= 0)
        return;
    // The caret moves before the text shrinks, so it already stands at a position that remains
    // when the model is rebuilt. With the caret at 5 and a count of 2 it goes to 3, and characters
    // 3 and 4 are removed.
    move_cursor(-count);
    formula->set_text(text().remove(old_position - count, count));
}

// The caret keeps its position and the text behind it closes up; the count is cut to what the
// elements still hold after the caret.
void FormulaControllerPrivate::remove_right(int count)
{
    if (!formula)
        return;
    count = std::min(count, model->character_count() - cursor.absolute);
    if (count <= 0)
        return;
    formula->set_text(text().remove(cursor.absolute, count));
}

// Takes one character of a literal, but the whole of any other element, so that no broken rest of
// a variable stays in the text.
void FormulaControllerPrivate::backspace()
{
    auto const element = cursor.offset < 1 ? cursor.index - 1 : cursor.index;
    remove_left(is_literal(element) ? 1 : model->character_count(element));
}

// Mirrors backspace: within a literal one character goes, otherwise the element to the right of
// the caret decides, and it goes whole unless it is a literal.
void FormulaControllerPrivate::delete_forward()
{
    int element = cursor.index;
    if (cursor.offset > 0) {
        if (is_literal(cursor.index) && cursor.offset < model->character_count(cursor.index)) {
            remove_right(1);
            return;
        }
        element = cursor.index + 1;
    }
    remove_right(is_literal(element) ? 1 : model->character_count(element));
}

// Replaces the selection, or inserts at the caret when nothing is selected; with an empty text it
// serves as the deletion of the selection. A text that does not match is announced through
// invalid_input and changes nothing.
void FormulaControllerPrivate::insert(QString const& inserted)
{
    if (!allowed_formula().match(inserted).hasMatch()) {
        Q_EMIT q->invalid_input(inserted);
        return;
    }
    if (!formula)
        return;
    auto text = this->text();
    // The text may have shrunk under the caret (set from elsewhere): what is typed goes to its end.
    auto const size = static_cast<int>(text.size());
    // With 5 characters left and a selection from 3 to 9, the start stays 3 and only 2 characters
    // are replaced.
    auto const at = std::min(selection_begin(), size);
    auto const selected = std::min(std::abs(cursor.absolute - selection_start.absolute), size - at);
    text.replace(at, selected, inserted);
    // The text is set before the caret is placed: place_cursor takes the pair from the model,
    // which is rebuilt in response to text_changed.
    formula->set_text(text);
    place_cursor(at + static_cast<int>(inserted.size()));
    clear_selection();
}

void FormulaControllerPrivate::type_text(QString typed)
{
    app_log()->debug("allowed_input_characters.pattern()={}", allowed_input_characters.pattern().toStdString());
    typed = without_whitespace(std::move(typed));
    // The check sees the text as typed, before a decimal comma becomes a point, so the pattern
    // judges the comma itself.
    if (!allowed_input_characters.match(typed).hasMatch()) {
        Q_EMIT q->invalid_input(typed);
        return;
    }
    if (is_decimal_comma_locale())
        typed.replace(QLatin1Char(','), QLatin1Char('.'));
    insert(typed);
}

// Pasted text has to pass two patterns: the one built from the offered variables here, and the
// general one in insert. A decimal comma is not converted on this way.
void FormulaControllerPrivate::paste()
{
    app_log()->debug("allowed_copy_formula.pattern()={}", allowed_copy_formula.pattern().toStdString());
    auto const pasted = without_whitespace(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    if (!allowed_copy_formula.match(pasted).hasMatch()) {
        Q_EMIT q->invalid_input(pasted);
        return;
    }
    insert(pasted);
}

void FormulaControllerPrivate::copy() const
{
    // Without a selection the clipboard keeps what it holds.
    if (cursor.absolute != selection_start.absolute)
        QGuiApplication::clipboard()->setText(selected_text(), QClipboard::Clipboard);
}

// Puts the start at 0 and the caret at the end, so extending the selection afterwards moves its
// right edge.
void FormulaControllerPrivate::select_all()
{
    selection_start = cursor_at(0);
    cursor = cursor_at(static_cast<int>(text().size()));
    Q_EMIT q->cursor_changed();
    Q_EMIT q->has_selection_changed();
}

// The state being left keeps the caret it had then, so that undoing back to it puts the caret
// where the user was.
void FormulaControllerPrivate::push_undo_state(QString const& new_text)
{
    // While step_undo sets a text, the history must stay as it is, or each undo would add a state
    // and cut off the redo states.
    if (applying_undo)
        return;
    // A new edit drops the states that could be redone: with four states and index 1, two remain,
    // the new one makes three, and the index becomes 2.
    undo_states.resize(static_cast<std::size_t>(undo_index) + 1);
    undo_states.back().cursor = cursor.absolute;
    undo_states.push_back({new_text, cursor.absolute});
    ++undo_index;
}

// A step of -1 undoes and 1 redoes; a step beyond either end of the history does nothing.
void FormulaControllerPrivate::step_undo(int step)
{
    auto const target = undo_index + step;
    if (!formula || target < 0 || target >= static_cast<int>(undo_states.size()))
        return;
    undo_index = target;
    // The reference stays valid across set_text only because applying_undo keeps push_undo_state
    // from changing the vector.
    auto const& state = undo_states[static_cast<std::size_t>(target)];
    applying_undo = true;
    formula->set_text(state.text);
    place_cursor(state.cursor);
    clear_selection();
    applying_undo = false;
}

// The pattern depends on the offered vector variables and on the formula's dilution setting, so a
// change of either has to lead here.
void FormulaControllerPrivate::rebuild_copy_pattern()
{
    allowed_copy_formula =
        formula::allowed_copy_formula(variables_model ? variables_model->vector_variables() : QStringList(),
                                      formula && formula->dilution_manual_processing());
}

// The names the variables model no longer offers stay in the text (the model flags them); only
// whole variable elements count, so that ST_1[0] going away says nothing about ST_10[0].
void FormulaControllerPrivate::note_removed_variables(QStringList const& names) const
{
    QStringList used;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->type(row) != FormulaModel::VariableType)
            continue;
        auto const start = position_of(row, 0);
        auto const source = text().mid(start, model->character_count(row));
        if (names.contains(source) && !used.contains(source))
            used.append(source);
    }
    if (!used.isEmpty())
        app_log()->info("The formula {} keeps variables that are no longer offered: {}", text().toStdString(),
                        used.join(QStringLiteral(", ")).toStdString());
}

// The standard keys in the order they are tried; false when none matched.
bool FormulaControllerPrivate::handle_standard_key(QKeyEvent* event)
{
    // Moves announce only the caret, so a selecting key has to announce the selection itself.
    auto const selecting = [this] { Q_EMIT q->has_selection_changed(); };
    auto const then_clear = [this] { clear_selection(); };
    auto const has_selection = [this] { return cursor.absolute != selection_start.absolute; };

    if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        if (has_selection()) {
            // Copying comes first, since the insertion removes the selected text.
            copy();
            insert(QString());
        }
    } else if (event->matches(QKeySequence::Delete)) {
        if (has_selection())
            insert(QString());
        else
            delete_forward();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        // The move leaves selection_start behind and so selects up to the element's start, which
        // the insertion then deletes. This branch has to precede the one for Backspace, which
        // accepts that key with any modifiers and would take the word deletion too.
        if (!has_selection())
            move_element_left();
        insert(QString());
        // Drops the selection opened by the move even when the insertion ended early.
        then_clear();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!has_selection())
            move_element_right();
        insert(QString());
        then_clear();
    } else if (event->matches(QKeySequence::Backspace) || event->key() == Qt::Key_Backspace) {
        if (has_selection())
            insert(QString());
        else
            backspace();
        then_clear();
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        move_left();
        then_clear();
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        move_right();
        then_clear();
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        move_element_left();
        then_clear();
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        move_element_right();
        then_clear();
    } else if (event->matches(QKeySequence::MoveToStartOfLine)) {
        move_cursor(-cursor.absolute);
        then_clear();
    } else if (event->matches(QKeySequence::MoveToEndOfLine)) {
        // The full length overshoots from any caret but 0; move_cursor stops it at the end.
        move_cursor(static_cast<int>(text().size()));
        then_clear();
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        move_left();
        selecting();
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        move_right();
        selecting();
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        move_element_left();
        selecting();
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        move_element_right();
        selecting();
    } else if (event->matches(QKeySequence::SelectStartOfLine)) {
        move_cursor(-cursor.absolute);
        selecting();
    } else if (event->matches(QKeySequence::SelectEndOfLine)) {
        move_cursor(static_cast<int>(text().size()));
        selecting();
    } else if (event->matches(QKeySequence::SelectAll)) {
        select_all();
    } else if (event->matches(QKeySequence::Undo)) {
        step_undo(-1);
    } else if (event->matches(QKeySequence::Redo)) {
        step_undo(1);
    } else {
        return false;
    }
    return true;
}

} // namespace detail

FormulaController::FormulaController(QQuickItem* parent)
    : QQuickItem(parent)
    , d(std::make_unique<detail::FormulaControllerPrivate>(this))
{
    setFlag(ItemHasContents, false);
    connect(d->model, &FormulaModel::acceptable_changed, this, &FormulaController::acceptable_changed);
}

FormulaController::~FormulaController() = default;

std::shared_ptr<Formula> FormulaController::formula() const
{
    return d->formula;
}

Formula* FormulaController::formula_ptr() const
{
    return d->formula.get();
}

// The formula has to be owned by a shared_ptr already, as shared_from_this needs one; null takes
// the formula away.
void FormulaController::set_formula_ptr(Formula* formula)
{
    set_formula(formula != nullptr ? formula->shared_from_this() : std::shared_ptr<Formula>());
}

void FormulaController::set_formula(std::shared_ptr<Formula> formula)
{
    if (formula == d->formula)
        return;
    // A former formula may live on elsewhere; without this its later changes would still enter the
    // undo history.
    if (d->formula)
        disconnect(d->formula.get(), nullptr, this, nullptr);
    d->formula = std::move(formula);
    if (d->formula) {
        // A new formula starts its own history with its present text, so undoing cannot bring back
        // text of the former one.
        d->undo_states = {{d->formula->text(), 0}};
        d->undo_index = 0;
        connect(d->formula.get(), &Formula::text_changed, this, [this](QString const& text) {
            d->push_undo_state(text);
            update_model();
        });
        connect(d->formula.get(), &Formula::dilution_manual_processing_changed, this,
                [this] { d->rebuild_copy_pattern(); });
    }
    Q_EMIT formula_changed();
    update_model();
}

FormulaController::ResultType FormulaController::expected_result_type() const
{
    return d->expected_result_type;
}

void FormulaController::set_expected_result_type(ResultType type)
{
    if (type == d->expected_result_type)
        return;
    d->expected_result_type = type;
    Q_EMIT expected_result_type_changed(type);
}

QAbstractListModel* FormulaController::model_ptr() const
{
    return d->model;
}

FormulaModel& FormulaController::model() const
{
    return *d->model;
}

FormulaVariableTableModel* FormulaController::variables_model_ptr() const
{
    return d->variables_model.get();
}

// Like the formula, the model must already be owned by a shared_ptr, and the old one is
// disconnected before the new one is taken.
void FormulaController::set_variables_model(FormulaVariableTableModel* model)
{
    auto shared = model != nullptr ? model->shared_from_this() : std::shared_ptr<FormulaVariableTableModel>();
    if (shared == d->variables_model)
        return;
    if (d->variables_model)
        disconnect(d->variables_model.get(), nullptr, this, nullptr);
    d->variables_model = std::move(shared);
    Q_EMIT variables_model_changed();
    if (d->variables_model) {
        // A reset can change the offered names, on which both the paste pattern and the elements
        // depend.
        connect(d->variables_model.get(), &QAbstractItemModel::modelReset, this, [this] {
            d->rebuild_copy_pattern();
            update_model();
        });
        connect(d->variables_model.get(), &FormulaVariableTableModel::removed_variable_names, this,
                [this](QStringList const& names) { d->note_removed_variables(names); });
    }
    d->rebuild_copy_pattern();
    update_model();
}

int FormulaController::cursor_index() const
{
    return d->cursor.index;
}

int FormulaController::cursor_offset() const
{
    return d->cursor.offset;
}

int FormulaController::cursor_absolute() const
{
    return d->cursor.absolute;
}

int FormulaController::selection_start_index() const
{
    return d->selection_start.index;
}

int FormulaController::selection_start_offset() const
{
    return d->selection_start.offset;
}

int FormulaController::selection_start_absolute() const
{
    return d->selection_start.absolute;
}

bool FormulaController::has_selection() const
{
    // Compares character positions, not pairs: the end of one element and the start of the next
    // are different pairs for the same place.
    return d->cursor.absolute != d->selection_start.absolute;
}

bool FormulaController::is_acceptable() const
{
    return d->model->is_acceptable();
}

void FormulaController::update_model()
{
    // The model needs both the formula and the variables; if either is absent it is emptied. The
    // result type is cast by number, so both ResultType enums have to keep matching values.
    if (d->formula && d->variables_model)
        d->model->update(d->formula, d->variables_model.get(),
                         static_cast<osr::foundation::math::Formula::ResultType>(d->expected_result_type));
    else
        d->model->clear();
    d->rederive_pairs();
}

namespace {

// Stores one coordinate of a pair as given and derives the character position from the pair.
template<class Member>
bool set_pair_member(detail::FormulaControllerPrivate& d, detail::Cursor& cursor, Member member, int value)
{
    if (cursor.*member == value)
        return false;
    cursor.*member = value;
    // The position follows from both coordinates, so setting index and offset one after the other
    // passes through a position made of the new index and the old offset.
    cursor.absolute = d.position_of(cursor.index, cursor.offset);
    return true;
}

} // namespace

void FormulaController::set_cursor_index(int index)
{
    if (set_pair_member(*d, d->cursor, &detail::Cursor::index, index)) {
        Q_EMIT cursor_changed();
        Q_EMIT has_selection_changed();
    }
}

void FormulaController::set_cursor_offset(int offset)
{
    if (set_pair_member(*d, d->cursor, &detail::Cursor::offset, offset)) {
        Q_EMIT cursor_changed();
        Q_EMIT has_selection_changed();
    }
}

void FormulaController::set_selection_start_index(int index)
{
    // Only the start of the selection moves here, yet cursor_changed is emitted as well, as
    // rederive_pairs does for it.
    if (set_pair_member(*d, d->selection_start, &detail::Cursor::index, index)) {
        Q_EMIT cursor_changed();
        Q_EMIT has_selection_changed();
    }
}

void FormulaController::set_selection_start_offset(int offset)
{
    if (set_pair_member(*d, d->selection_start, &detail::Cursor::offset, offset)) {
        Q_EMIT cursor_changed();
        Q_EMIT has_selection_changed();
    }
}

void FormulaController::insert_at_cursor(QString const& text)
{
    d->insert(text);
}

void FormulaController::select_index(int index)
{
    // Selects one whole element, from its start to the start of the next. If element 2 covers
    // characters 4 to 10, the start becomes 4 and the caret 11.
    d->selection_start = {index, 0, d->position_of(index, 0)};
    Q_EMIT cursor_changed();
    Q_EMIT has_selection_changed();
    d->place_cursor(d->position_of(index + 1, 0));
    Q_EMIT has_selection_changed();
}

void FormulaController::clear_selection()
{
    d->clear_selection();
}

void FormulaController::move_cursor_to_end()
{
    // Passes the whole length as the delta and relies on move_cursor to stop at the end.
    d->move_cursor(static_cast<int>(d->text().size()));
    d->clear_selection();
}

void FormulaController::keyPressEvent(QKeyEvent* event)
{
    // Accepted at first, so that handled keys do not travel on to the parent item; the branch
    // below takes this back for keys that type nothing.
    event->accept();
    if (d->handle_standard_key(event))
        return;
    // A key that types nothing to show (Escape, Tab) is the window's: it closes the editor or
    // moves the focus on.
    if (std::ranges::none_of(event->text(), [](QChar character) { return character.isPrint(); })) {
        // Reached also by a key without any text, such as a lone modifier, because none_of is true
        // for an empty range.
        event->ignore();
        return;
    }
    d->type_text(event->text());
}

} // namespace data::protocol::formula::editing
