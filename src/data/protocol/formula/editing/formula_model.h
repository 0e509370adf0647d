#pragma once

// The formula as a row of display elements (numbers, variables with their display names and
// colours, operators, brackets), and whether it is acceptable: it compiles over the offered vector
// variables, uses no variable the variables model does not offer, and its kind of result matches
// the expected one. It also
// converts cursor positions between a character position in the text and an (element, offset)
// pair; the editor moves the cursor through them. Every update rebuilds the whole model.
//
// GUI thread only.

#include "foundation/math/formula.h"

#include <QAbstractListModel>

#include <memory>
#include <tuple>

namespace data::protocol::formula {
class Formula;
}

namespace data::protocol::formula::editing {

class FormulaVariableTableModel;

namespace detail {
class FormulaModelPrivate;
}

class FormulaModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool acceptable READ is_acceptable NOTIFY acceptable_changed)

public:
    enum ModelRole {
        TextRole = Qt::DisplayRole,
        BackgroundColorRole = Qt::BackgroundRole,
        SpanRole = Qt::UserRole + 1,
        TypeRole,
        ForegroundRole,
    };
    Q_ENUM(ModelRole)

    // The model makes literals, variables, braces and operators; the views show the other kinds like
    // literals. Every element but a literal is atomic: the cursor stops only at its edges.
    enum ElementType {
        LiteralType = Qt::UserRole + 1,
        VariableType,
        ElementSeparatorType,
        BraceType,
        InvocationType,
        OperatorType,
        UnparsedType,
        UnfulfilledExpectationType,
    };
    Q_ENUM(ElementType)

    explicit FormulaModel(QObject* parent = nullptr);
    ~FormulaModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the elements and the acceptability from the formula's text, inside one model reset,
    // then emits acceptable_changed (also when it did not change). A null formula or an empty text
    // gives no elements and is acceptable.
    void update(std::shared_ptr<Formula> const& formula, FormulaVariableTableModel* variables,
                osr::foundation::math::Formula::ResultType expected);
    // Removes the elements (a model reset); the character count and acceptability stay.
    void clear();

    // Characters of the text the elements cover.
    [[nodiscard]] int character_count() const;
    // The element's characters; 0 outside the elements.
    [[nodiscard]] int character_count(int index) const;
    // LiteralType outside the elements.
    [[nodiscard]] ElementType type(int index) const;
    [[nodiscard]] bool is_acceptable() const;

    // A position to (element, offset): a position on the boundary of two elements belongs to the
    // left one; beyond the last element gives (element count, the rest).
    [[nodiscard]] std::tuple<int, int> transform_cursor_position(int position) const;
    // (element, offset) to a position: an atomic element has only its two edges; inside a literal
    // the offset counts (not clamped).
    [[nodiscard]] int transform_cursor_position(std::tuple<int, int> cursor) const;

Q_SIGNALS:
    void acceptable_changed(bool acceptable);

private:
    std::unique_ptr<detail::FormulaModelPrivate> d;
};

} // namespace data::protocol::formula::editing
