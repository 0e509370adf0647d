/*
 * Presents the wells of a plate as a flat list and edits which component row each well is assigned
 * to. The assignment sits in two columns of a table the model does not own, a component id and a
 * row index, and holds only while both lead to an existing row of one of the protocol's
 * components. An edit checks range and lock, writes or clears the cells, empties what does not
 * resolve, then emits dataChanged for the views and layout_mutated for the change as such. Changes
 * to the components arrive through components_changed, which empties the wells that lost their
 * row.
 */
#include "data/protocol/plate/plate_layout_model.h"

#include "data/protocol/plate/detail/component_id.h"
#include "data/protocol/protocol_enums.h"
#include "data/protocol/plate/plate_layout_table.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/table/table_qvariant.h"
#include "data/well_data/well_data_config_conversions.h"

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace data::protocol::plate {

namespace detail {

namespace {

namespace v3 = osr::foundation::data::module::v3;
using Component = protocol::plate::PlateProtocol::Component;

// Stores `value` in the cell; true when the cell held something else.
template<class T>
bool store(std::optional<v3::TableCell>& cell, T const& value)
{
    // A cell that holds another type gives null here, so it is overwritten and counts as changed,
    // like an empty one.
    auto const* held = cell ? std::get_if<T>(&*cell) : nullptr;
    if (held && *held == value)
        return false;
    cell = value;
    return true;
}

} // namespace

// Does the model's work on the table. Its write, clear and normalise neither ask for the lock nor
// emit signals, so the model can check once and announce many wells together.
class PlateLayoutModelPrivate {
public:
    using Columns = LayoutColumns;
    // An assignment that holds: `row` is a valid index into the component's table. The shared
    // pointer keeps the component alive while the result is in use.
    struct Resolved {
        std::shared_ptr<Component> component;
        int row;
    };

    PlateLayoutModelPrivate(PlateLayoutModel* model, protocol::plate::PlateProtocol* protocol, v3::Table* table)
        : model(model), protocol(protocol), table(table)
    {
    }

    // A negative count is taken as zero, as the casts to std::size_t would turn it into a huge
    // table size.
    [[nodiscard]] int well_count() const { return std::max(protocol->plate_layout_well_count(), 0); }
    // A locked protocol whose layout is read-only keeps it, whoever asks (it logs why).
    [[nodiscard]] bool refuses_edit() const { return protocol->refuses_edit(RestrictionKey::PlateLayout); }
    [[nodiscard]] int column_count() const { return protocol->plate_layout_column_count(); }

    // Looked up at each use rather than kept, so a replaced table or a changed column list needs
    // no update here.
    [[nodiscard]] std::optional<Columns> columns() const { return layout_columns(*table); }

    // Adds the two columns, sizes the rows to the wells and clears every well that does not resolve.
    void normalise_table()
    {
        if (!table)
            return;
        // Missing columns go to the end, which leaves the indices of the existing ones, and so the
        // cells of each row, as they are.
        for (auto const* name : {layout_id_column, layout_row_column})
            if (!layout_column(*table, name))
                table->column_names.emplace_back(name);
        // For 96 wells a table of 100 rows loses its last 4, and one of 90 gains 6 empty ones. The
        // columns must exist by now, as normalise does nothing without them.
        table->rows.resize(static_cast<std::size_t>(well_count()));
        for (int well = 0; well < well_count(); ++well)
            normalise(well);
    }

    // Clears the well when its assignment does not resolve; true when it held anything.
    bool normalise(int well)
    {
        if (!table || well < 0 || well >= well_count())
            return false;
        if (static_cast<std::size_t>(well) >= table->rows.size())
            table->rows.resize(static_cast<std::size_t>(well_count()));
        if (!columns() || resolve(well))
            return false;
        // A well with an id but no row, or the reverse, does not resolve either, so both cells end
        // up empty together.
        return clear(well);
    }

    // The well's row covering both columns, the table sized to the wells first; null for a well
    // outside the plate or a table without the columns.
    v3::TableRow* prepared_row(int well, Columns& columns_out)
    {
        if (!table || well < 0 || well >= well_count())
            return nullptr;
        if (table->rows.size() < static_cast<std::size_t>(well_count()))
            table->rows.resize(static_cast<std::size_t>(well_count()));
        auto const found = columns();
        if (!found)
            return nullptr;
        columns_out = *found;
        auto& row = table->rows[static_cast<std::size_t>(well)];
        // A row may be shorter than the column list. With the id in column 2 and the row index in
        // column 5, a row of 3 cells grows to 6; a longer row keeps its length, so no cell of
        // another column is lost.
        row.resize(std::max(row.size(), std::max(found->id, found->row) + 1));
        return &row;
    }

    // Does not ask whether the id and the row resolve: the callers run normalise afterwards, which
    // empties the well again if they do not.
    bool write(int well, boost::uuids::uuid const& id, int row_index)
    {
        Columns at{};
        auto* row = prepared_row(well, at);
        if (!row)
            return false;
        // Both cells are stored before the results are joined; with the calls inside the || the
        // row index would be skipped whenever the id had changed.
        auto const id_changed = store((*row)[at.id], id);
        auto const row_changed = store((*row)[at.row], static_cast<std::int32_t>(row_index));
        return id_changed || row_changed;
    }

    bool clear(int well)
    {
        Columns at{};
        auto* row = prepared_row(well, at);
        if (!row)
            return false;
        // Must be read before the reset. Callers use it to stay silent when the well was already
        // empty.
        auto const held = (*row)[at.id].has_value() || (*row)[at.row].has_value();
        (*row)[at.id].reset();
        (*row)[at.row].reset();
        return held;
    }

    // The id as stored, whether or not it resolves. The pointer leads into the table, so use it
    // before the table is changed.
    [[nodiscard]] boost::uuids::uuid const* id_at(int well) const
    {
        auto const found = columns();
        if (!table || !found || well < 0 || static_cast<std::size_t>(well) >= table->rows.size())
            return nullptr;
        return cell_of<boost::uuids::uuid>(table->rows[static_cast<std::size_t>(well)], found->id);
    }

    [[nodiscard]] std::int32_t const* row_at(int well) const
    {
        auto const found = columns();
        if (!table || !found || well < 0 || static_cast<std::size_t>(well) >= table->rows.size())
            return nullptr;
        return cell_of<std::int32_t>(table->rows[static_cast<std::size_t>(well)], found->row);
    }

    [[nodiscard]] std::optional<Resolved> resolve(int well) const
    {
        auto const* id = id_at(well);
        auto const* row = row_at(well);
        if (!id || !row || *row < 0)
            return std::nullopt;
        auto component = protocol->find_component_by_uuid(*id);
        // Row indices count from 0: a component with 3 rows resolves 0 to 2 but not 3, and one
        // without rows resolves none.
        if (!component || static_cast<std::size_t>(*row) >= component->table.rows.size())
            return std::nullopt;
        return Resolved{std::move(component), *row};
    }

    // Two wells match only if both the component and its row agree; a well that does not resolve
    // matches nothing.
    [[nodiscard]] bool same_assignment(int well, Resolved const& resolved) const
    {
        auto const other = resolve(well);
        return other && other->component->id == resolved.component->id && other->row == resolved.row;
    }

    [[nodiscard]] int neighbor_mask(int well) const
    {
        if (!table || well < 0 || well >= well_count())
            return NoNeighbors;
        auto const resolved = resolve(well);
        if (!resolved)
            return NoNeighbors;
        auto const columns = column_count();
        // On 12 columns and 96 wells, well 13 has x 1 and y 1, and its neighbours are 1, 14, 25
        // and 12. A column count of zero must not reach the divisions.
        auto const y = columns > 0 ? well / columns : 0;
        auto const x = columns > 0 ? well % columns : well;
        auto const plate_rows = columns > 0 ? well_count() / columns : 0;
        int mask = NoNeighbors;
        if (y > 0 && same_assignment(well - columns, *resolved))
            mask |= TopNeighbor;
        // The tests on x keep the plate's edges apart: wells 11 and 12 have adjoining numbers, but
        // one ends a row and the other starts the next.
        if (x + 1 < columns && same_assignment(well + 1, *resolved))
            mask |= RightNeighbor;
        if (y + 1 < plate_rows && same_assignment(well + columns, *resolved))
            mask |= BottomNeighbor;
        if (x > 0 && same_assignment(well - 1, *resolved))
            mask |= LeftNeighbor;
        return mask;
    }

    void notify_row(int row) const
    {
        // Drops rows outside the plate, so the wells above and below can be passed in untested.
        if (row >= 0 && row < model->rowCount())
            Q_EMIT model->dataChanged(model->index(row), model->index(row), PlateLayoutModel::well_roles());
    }

    // A changed assignment also changes the neighbour masks around it. On 12 columns, well 0
    // announces 0, 1 and 12, while -12 is dropped by notify_row.
    void notify_well_and_neighbours(int well) const
    {
        auto const columns = column_count();
        auto const x = columns > 0 ? well % columns : well;
        notify_row(well);
        notify_row(well - columns);
        if (x + 1 < columns)
            notify_row(well + 1);
        notify_row(well + columns);
        if (x > 0)
            notify_row(well - 1);
    }

    void notify_all() const
    {
        // One signal covers the whole range; without rows there would be no valid index to name.
        if (auto const rows = model->rowCount(); rows > 0)
            Q_EMIT model->dataChanged(model->index(0), model->index(rows - 1), PlateLayoutModel::well_roles());
    }

    PlateLayoutModel* model;
    protocol::plate::PlateProtocol* protocol;
    // Not owned, and may be null: the model then has no rows and takes no edits.
    v3::Table* table;
    // While rows are removed the component change clears wells too: the removal announces it all once.
    bool removing_rows = false;
};

} // namespace detail

PlateLayoutModel::PlateLayoutModel(protocol::plate::PlateProtocol* protocol, Table* layout)
    : QAbstractListModel(protocol), d(std::make_unique<detail::PlateLayoutModelPrivate>(this, protocol, layout))
{
    // Whatever this clears is not announced, as nothing can be connected to the model yet.
    d->normalise_table();
}

// Defined here, where PlateLayoutModelPrivate is complete, because the unique pointer needs the
// full type to delete it.
PlateLayoutModel::~PlateLayoutModel() = default;

protocol::plate::PlateProtocol* PlateLayoutModel::protocol() const
{
    return d->protocol;
}

// The list is built once and goes out with each dataChanged. A new role has to be added here as
// well as in data() and roleNames(), or views do not hear of its changes.
QList<int> const& PlateLayoutModel::well_roles()
{
    static QList<int> const roles{Qt::DisplayRole, IdRole,          NameRole,       RowIndexRole,
                                  AssignedRole,    LabelRole,       ColorRole,      NeighborMaskRole,
                                  ConfigTypeRole,  ConfigRole,      RowDataRole};
    return roles;
}

int PlateLayoutModel::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() || !d->table ? 0 : d->well_count();
}

QVariant PlateLayoutModel::data(QModelIndex const& index, int role) const
{
    // The row count comes from the protocol, not from the table, so the table may have fewer rows
    // than the plate has wells.
    if (!d->table || !index.isValid() || index.row() >= rowCount() ||
        static_cast<std::size_t>(index.row()) >= d->table->rows.size())
        return {};
    auto const well = index.row();
    auto const resolved = d->resolve(well);
    auto const* component = resolved ? resolved->component.get() : nullptr;
    switch (role) {
    // The id and the row index are shown as stored, even when they do not resolve. The other roles
    // go by the resolved assignment and fall back to an empty value, false, 0 or transparent.
    case IdRole: {
        auto const* id = d->id_at(well);
        return id ? QVariant(QString::fromStdString(boost::uuids::to_string(*id))) : QVariant();
    }
    case Qt::DisplayRole:
    case NameRole: return component ? QString::fromStdString(component->name) : QString();
    case RowIndexRole: {
        auto const* row = d->row_at(well);
        return row ? *row : -1;
    }
    case AssignedRole: return component != nullptr;
    case LabelRole: return component ? QString::fromStdString(component->label) : QString();
    case ColorRole: return component ? QString::fromStdString(component->color_hex) : QStringLiteral("transparent");
    case NeighborMaskRole: return d->neighbor_mask(well);
    case ConfigTypeRole: return component ? static_cast<int>(well_data::type_of(component->config)) : 0;
    case ConfigRole: return component ? well_data::to_qvariantmap(component->config) : QVariantMap();
    case RowDataRole: return component ? table::to_qvariantmap(component->table, resolved->row) : QVariantMap();
    default: return {};
    }
}

// QML delegates use these names, so renaming one breaks them at run time, not when building.
QHash<int, QByteArray> PlateLayoutModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},     {IdRole, "component_id"},        {NameRole, "component_name"},
            {RowIndexRole, "row_index"},      {AssignedRole, "assigned"},      {LabelRole, "label"},
            {ColorRole, "color"},             {NeighborMaskRole, "neighbor_mask"}, {ConfigTypeRole, "config_type"},
            {ConfigRole, "config"},           {RowDataRole, "row_data"}};
}

void PlateLayoutModel::set_assignment(int row, QString const& component_id, int row_index)
{
    if (!d->table || row < 0 || row >= rowCount() || d->refuses_edit())
        return;
    auto const id = detail::parse_component_id(component_id);
    // A text that is no component id clears the well instead of being refused.
    auto const written = id ? d->write(row, *id, row_index) : d->clear(row);
    // Takes back a write that does not resolve, for an unknown component or a row beyond its
    // table.
    auto const cleared = d->normalise(row);
    if (!written && !cleared)
        return;
    d->notify_well_and_neighbours(row);
    Q_EMIT layout_mutated();
}

bool PlateLayoutModel::clear_assignment(int row)
{
    // The clearing stands last because it changes the table: range and lock must have passed by
    // then. A well that was already empty ends here without a signal.
    if (!d->table || row < 0 || row >= rowCount() || d->refuses_edit() || !d->clear(row))
        return false;
    d->notify_well_and_neighbours(row);
    Q_EMIT layout_mutated();
    return true;
}

void PlateLayoutModel::components_changed()
{
    if (!d->table)
        return;
    bool cleared = false;
    // normalise stands before the ||; the other way round, the first cleared well would keep the
    // later ones from being looked at.
    for (int well = 0; well < rowCount(); ++well)
        cleared = d->normalise(well) || cleared;
    // Sent even when no well was cleared, since a component's name, colour, configuration or row
    // data may have changed.
    d->notify_all();
    if (cleared && !d->removing_rows)
        Q_EMIT layout_mutated();
}

void PlateLayoutModel::set_assignments(QString const& component_id, std::vector<std::pair<int, int>> const& assignments)
{
    if (!d->table || assignments.empty() || d->refuses_edit())
        return;
    auto const id = detail::parse_component_id(component_id);
    // Unlike in set_assignment, a text that is no id leaves the wells as they are.
    if (!id)
        return;
    bool changed = false;
    for (auto const& [well, row_index] : assignments) {
        // A negative row is skipped, so the well keeps what it held. A row beyond the component's
        // table is written and then cleared, which leaves the well empty.
        if (row_index < 0)
            continue;
        changed = d->write(well, *id, row_index) || changed;
        changed = d->normalise(well) || changed;
    }
    if (!changed)
        return;
    d->notify_all();
    Q_EMIT layout_mutated();
}

void PlateLayoutModel::clear_assignments(std::vector<int> const& wells)
{
    if (!d->table || wells.empty() || d->refuses_edit())
        return;
    bool changed = false;
    // A well outside the plate, or one named a second time, adds nothing, as clear returns false
    // for it.
    for (auto const well : wells)
        changed = d->clear(well) || changed;
    if (!changed)
        return;
    d->notify_all();
    Q_EMIT layout_mutated();
}

int PlateLayoutModel::reference_count(QString const& component_id, int row_index) const
{
    auto const id = detail::parse_component_id(component_id);
    if (!d->table || !d->columns() || !id)
        return 0;
    int count = 0;
    // Compares the cells as stored, without looking up the component, and goes over the table's
    // rows rather than the plate's wells.
    for (int well = 0; well < static_cast<int>(d->table->rows.size()); ++well) {
        auto const* held_id = d->id_at(well);
        auto const* held_row = d->row_at(well);
        if (held_id && *held_id == *id && held_row && *held_row == row_index)
            ++count;
    }
    return count;
}

bool PlateLayoutModel::remove_component_rows_and_reindex(QString const& component_id, std::vector<int> rows)
{
    auto const id = detail::parse_component_id(component_id);
    if (!d->table || rows.empty() || !d->columns() || !id)
        return false;
    auto const component = d->protocol->find_component_by_uuid(*id);
    if (!component)
        return false;
    // Duplicates are dropped only where they adjoin, hence the sort first. For a component of 4
    // rows, 3, 1, 3, 7 becomes 1, 3.
    std::ranges::sort(rows);
    auto const duplicates = std::ranges::unique(rows);
    rows.erase(duplicates.begin(), duplicates.end());
    auto const table_rows = static_cast<int>(component->table.rows.size());
    std::erase_if(rows, [table_rows](int row) { return row < 0 || row >= table_rows; });
    if (rows.empty())
        return false;

    // The protocol renumbers the wells as the rows go, and empties those of a removed row; the
    // component change and the layout change are stored together.
    bool removed = false;
    d->protocol->in_one_store([&] {
        d->removing_rows = true;
        removed = d->protocol->remove_component_rows(*id, rows);
        d->removing_rows = false;
        // Leaves only the lambda: nothing is announced, and the false result is returned below.
        if (!removed)
            return;
        // The whole plate is announced, because wells of later rows have a new row index and the
        // emptied ones change the masks around them.
        d->notify_all();
        Q_EMIT layout_mutated();
    });
    return removed;
}

void PlateLayoutModel::reset_layout(Table* layout)
{
    // The table is switched and brought into shape between the two reset calls, so views drop what
    // they held and read only the new layout. A null layout is accepted. No layout_mutated is
    // emitted, even if wells were cleared.
    beginResetModel();
    d->table = layout;
    d->normalise_table();
    endResetModel();
}

} // namespace data::protocol::plate
