#pragma once

// The editing engine of a formula input: it edits one Formula as the row of display elements of
// its FormulaModel rather than as free text. It keeps the caret and the other end of the selection
// both as character positions in the text (the master values) and as (element, offset) pairs for
// the views, passes over variables, operators and parentheses as a whole, handles the keyboard and
// the clipboard, inserts the texts of buttons and variable chips, refuses characters that do not
// belong in a formula (invalid_input) and keeps an undo history of the text.
//
// An item that draws nothing: the formula field creates one, forwards its key presses to it and
// sets the caret from the mouse. Letters cannot be typed; variables come in whole, through
// insert_at_cursor or a paste of offered formula names.
//
// A variable that the variables model stops offering stays in the text: the model then flags
// the formula as not acceptable, so the user sees what to fix instead of losing the formula.
//
// GUI thread only.

#include "data/protocol/formula/formula.h"

#include <QQuickItem>
#include <QString>

#include <memory>

class QAbstractListModel;

namespace data::protocol::formula::editing {

class FormulaModel;
class FormulaVariableTableModel;

namespace detail {
class FormulaControllerPrivate;
}

class FormulaController : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("data/protocol/formula/editing/formula_variable_table_model.h")
    Q_PROPERTY(data::protocol::formula::Formula* formula READ formula_ptr WRITE set_formula_ptr NOTIFY formula_changed)
    Q_PROPERTY(data::protocol::formula::Formula::ResultType expectedResultType READ expected_result_type WRITE
                   set_expected_result_type NOTIFY expected_result_type_changed)
    Q_PROPERTY(QAbstractListModel* model READ model_ptr CONSTANT)
    Q_PROPERTY(data::protocol::formula::editing::FormulaVariableTableModel* variablesModel READ variables_model_ptr
                   WRITE set_variables_model NOTIFY variables_model_changed)
    Q_PROPERTY(int cursorIndex READ cursor_index WRITE set_cursor_index NOTIFY cursor_changed)
    Q_PROPERTY(int cursorOffset READ cursor_offset WRITE set_cursor_offset NOTIFY cursor_changed)
    Q_PROPERTY(int cursorAbsolute READ cursor_absolute NOTIFY cursor_changed)
    Q_PROPERTY(int selectionStartIndex READ selection_start_index WRITE set_selection_start_index NOTIFY cursor_changed)
    Q_PROPERTY(
        int selectionStartOffset READ selection_start_offset WRITE set_selection_start_offset NOTIFY cursor_changed)
    Q_PROPERTY(int selectionStartAbsolute READ selection_start_absolute NOTIFY cursor_changed)
    Q_PROPERTY(bool hasSelection READ has_selection NOTIFY has_selection_changed)
    Q_PROPERTY(bool acceptable READ is_acceptable NOTIFY acceptable_changed)

public:
    using ResultType = Formula::ResultType;

    explicit FormulaController(QQuickItem* parent = nullptr);
    ~FormulaController() override;

    [[nodiscard]] std::shared_ptr<Formula> formula() const;
    [[nodiscard]] Formula* formula_ptr() const;
    // A bare pointer must be owned by a std::shared_ptr (std::bad_weak_ptr otherwise); null
    // removes the formula.
    void set_formula_ptr(Formula* formula);
    // Another formula starts a fresh undo history holding its current text.
    void set_formula(std::shared_ptr<Formula> formula);

    [[nodiscard]] ResultType expected_result_type() const;
    // Takes effect at the next rebuild of the model.
    void set_expected_result_type(ResultType type);

    [[nodiscard]] QAbstractListModel* model_ptr() const;
    [[nodiscard]] FormulaModel& model() const;
    [[nodiscard]] FormulaVariableTableModel* variables_model_ptr() const;

    [[nodiscard]] int cursor_index() const;
    [[nodiscard]] int cursor_offset() const;
    [[nodiscard]] int cursor_absolute() const;
    [[nodiscard]] int selection_start_index() const;
    [[nodiscard]] int selection_start_offset() const;
    [[nodiscard]] int selection_start_absolute() const;
    [[nodiscard]] bool has_selection() const;
    [[nodiscard]] bool is_acceptable() const;

public Q_SLOTS:
    // Rebuilds the display elements (none without a formula or a variables model), then derives
    // both (element, offset) pairs again from their character positions.
    void update_model();
    // A model must be owned by a std::shared_ptr (std::bad_weak_ptr otherwise); null is allowed.
    void set_variables_model(data::protocol::formula::editing::FormulaVariableTableModel* model);
    // The pair setters store the pair as given and derive the character position from it.
    void set_cursor_index(int index);
    void set_cursor_offset(int offset);
    void set_selection_start_index(int index);
    void set_selection_start_offset(int offset);
    // Replaces the selection by `text`, or inserts it at the caret; the caret ends right after
    // it. A text with characters outside the formula alphabet is refused (invalid_input).
    void insert_at_cursor(QString const& text);
    // Selects the whole element: the other end at its start, the caret at its end.
    void select_index(int index);
    void clear_selection();
    void move_cursor_to_end();

Q_SIGNALS:
    void formula_changed();
    void expected_result_type_changed(data::protocol::formula::Formula::ResultType result_type);
    void variables_model_changed();
    void cursor_changed();
    void has_selection_changed();
    void acceptable_changed(bool acceptable);
    // Typed, pasted or inserted text that was refused (typed and pasted text without whitespace).
    void invalid_input(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class detail::FormulaControllerPrivate;
    std::unique_ptr<detail::FormulaControllerPrivate> d;
};

} // namespace data::protocol::formula::editing
