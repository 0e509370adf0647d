#pragma once

// The plate layout of a plate protocol as a list model, one row per well (well = plate row x
// column count + plate column): which component row each well holds, with that component's name,
// label, colour, options and row values, and which neighbours belong to the same replicate group.
//
// The model works in place on the protocol's layout table, whose columns "component_id" (uuid)
// and "row" (integer) it adds when missing; other columns are left alone. It keeps the invariant
// that every assigned well resolves to an existing component row: a well that does not is
// cleared. Component ids cross as lower-case uuid texts; a text that is no uuid names no
// component. While the protocol is locked with its layout read-only, the assignments and clears
// below change nothing (the protocol logs the refusal).

#include "foundation/data/module/v3/table.h"

#include <QAbstractListModel>

#include <memory>
#include <utility>
#include <vector>

namespace data::protocol::plate {

class PlateProtocol;

namespace detail {
class PlateLayoutModelPrivate;
}

class PlateLayoutModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Table = osr::foundation::data::module::v3::Table;

    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        RowIndexRole,
        AssignedRole,
        LabelRole,
        ColorRole,
        NeighborMaskRole,
        ConfigTypeRole,
        ConfigRole,
        RowDataRole,
    };
    Q_ENUM(Role)

    // The protocol is the parent; the table (the protocol's, may be null) is normalised silently.
    PlateLayoutModel(PlateProtocol* protocol, Table* layout);
    ~PlateLayoutModel() override;

    [[nodiscard]] PlateProtocol* protocol() const;
    // Every role a well has, in the order of their values: what a change of a whole well names.
    [[nodiscard]] static QList<int> const& well_roles();

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Assigns the wells to rows of one component (pairs of well and row index; negative row
    // indices are skipped); nothing at all for an id that is no uuid.
    void set_assignments(QString const& component_id, std::vector<std::pair<int, int>> const& assignments);
    void clear_assignments(std::vector<int> const& wells);
    // The number of wells holding exactly this component row.
    [[nodiscard]] int reference_count(QString const& component_id, int row_index) const;
    // Removes rows of the component's table (each once; rows outside it are ignored) and renumbers
    // the wells holding later rows; a well still holding a removed row is emptied.
    bool remove_component_rows_and_reindex(QString const& component_id, std::vector<int> rows);
    // Takes the protocol's layout table again (after the protocol replaced or emptied it) and
    // normalises it, inside a model reset.
    void reset_layout(Table* layout);

public Q_SLOTS:
    // An id that is no uuid clears the well.
    void set_assignment(int row, QString const& component_id, int row_index);
    // True when the well held anything.
    bool clear_assignment(int row);
    // Clears the wells whose component row went away and refreshes every well.
    void components_changed();

Q_SIGNALS:
    // The layout table was changed by one of the operations above.
    void layout_mutated();

private:
    std::unique_ptr<detail::PlateLayoutModelPrivate> d;
};

} // namespace data::protocol::plate
