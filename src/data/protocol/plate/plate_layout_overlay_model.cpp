/*
 * Keeps a preview of a pending layout edit on top of the source model and writes it back on
 * commit. begin_overlay fixes the anchor block, the component and the mode, then replicate_towards
 * fills two per-well vectors: overlayed says which wells the preview touches, overlay_rows which
 * component row each would get. update_overlay refills both from scratch for each new target.
 * While a preview is shown, data() answers from effective(), which puts those vectors before the
 * source. commit_overlay hands copies of them to commit_deletion or commit_assignment. Resets and
 * row changes of the source end the preview, since the vectors are sized to its wells.
 */
#include "data/protocol/plate/plate_layout_overlay_model.h"

#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/plate/detail/component_id.h"
#include "data/protocol/protocol_enums.h"
#include "data/table/table_qvariant.h"
#include "data/well_data/well_data_config_conversions.h"


#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace data::protocol::plate {

namespace detail {

namespace {

using Component = PlateProtocol::Component;

// The source's roles of a well and the preview's own two.
QList<int> const refreshed_roles =
    PlateLayoutModel::well_roles() +
    QList<int>{PlateLayoutOverlayModel::MarkedForDeletionRole, PlateLayoutOverlayModel::IsOverlayedRole};

// Gives -1, 0 or 1, used as the step direction from the anchor: a target left of or above it gives
// -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Blocks from the anchor block up to the one covering the target, along one axis.
int block_count(int distance, int block)
{
    // The anchor block extends right and down from its top-left cell, so the two directions count
    // differently. With blocks of 2, distance 1 is still inside the anchor block (1/2 + 1 = 1) and
    // distance 2 needs a second one.
    if (distance == 0)
        return 1;
    if (distance > 0)
        return distance / block + 1;
    // Leftwards or upwards the first cell already lies in another block. With blocks of 2,
    // distances -1 and -2 both give 2 blocks, and -3 gives (3 - 1)/2 + 2 = 3.
    return (-distance - 1) / block + 2;
}

// A well's position on the plate, zero-based: y is the plate row, x the plate column.
struct Cell {
    int y = 0;
    int x = 0;
    bool operator==(Cell const&) const = default;
};

// What a well shows: its assignment with the preview applied.
struct Assignment {
    // The defaults describe an empty well, so returning {} from effective() means the well holds
    // nothing.
    bool assigned = false;
    QString id;
    int row = -1;
};

} // namespace

class PlateLayoutOverlayModelPrivate {
public:
    explicit PlateLayoutOverlayModelPrivate(PlateLayoutOverlayModel* model) : model(model) {}

    // Null when there is no source or it is some other kind of model; callers check this before
    // they start a preview or write.
    [[nodiscard]] PlateLayoutModel* layout() const { return qobject_cast<PlateLayoutModel*>(model->sourceModel()); }

    [[nodiscard]] PlateProtocol* protocol() const
    {
        auto* source = layout();
        return source ? source->protocol() : nullptr;
    }

    [[nodiscard]] int wells() const { return model->rowCount(); }

    [[nodiscard]] int columns() const
    {
        auto const* owner = protocol();
        return owner ? owner->plate_layout_column_count() : 0;
    }

    // Whole plate rows, or 0 when the column count is unknown. With 0 no block passes the fit test
    // in replicate_towards, so nothing gets covered.
    [[nodiscard]] int plate_rows() const
    {
        auto const c = columns();
        return c > 0 ? wells() / c : 0;
    }

    // Inverse of well = y * columns + x: with 12 columns, well 14 is y 1, x 2. Without columns all
    // wells count as one plate row, which avoids dividing by zero.
    [[nodiscard]] Cell cell_of(int well) const
    {
        auto const c = columns();
        return c > 0 ? Cell{well / c, well % c} : Cell{0, well};
    }

    [[nodiscard]] bool shown() const { return active && !overlayed.empty(); }

    // Tolerates any index, including one beyond the vector, which is empty while no preview runs.
    [[nodiscard]] bool covered(int well) const
    {
        return well >= 0 && static_cast<std::size_t>(well) < overlayed.size() && overlayed[static_cast<std::size_t>(well)];
    }

    [[nodiscard]] std::shared_ptr<Component> component_of(QString const& id) const
    {
        auto const* owner = protocol();
        auto const parsed = parse_component_id(id);
        return owner && parsed ? owner->find_component_by_uuid(*parsed) : nullptr;
    }

    // The highest component row the preview may hand out. It is -1 when the component cannot be
    // found, so that every row fails the test against the limit.
    [[nodiscard]] int row_limit() const
    {
        auto const component = component_of(component_uuid);
        if (!component)
            return -1;
        // The component was found through the protocol, so protocol() is not null here. Where rows
        // can be created on demand, the table's present size sets no bound.
        if (protocol()->can_create_component_rows(component->id))
            return std::numeric_limits<int>::max();
        return static_cast<int>(component->table.rows.size()) - 1;
    }

    // Reads the source directly rather than this model, so the preview does not show in the
    // result. commit_deletion depends on that to learn what the covered wells really hold.
    [[nodiscard]] QVariant source_data(int well, int role) const
    {
        auto* source = model->sourceModel();
        return source->data(source->index(well, 0), role);
    }

    [[nodiscard]] Assignment effective(int well) const
    {
        if (well < 0 || well >= wells())
            return {};
        // A covered well ignores the source entirely: a deletion or a negative row makes it empty,
        // otherwise it takes the previewed component and row.
        if (covered(well)) {
            auto const row = overlay_rows[static_cast<std::size_t>(well)];
            if (delete_mode || row < 0)
                return {};
            return {true, component_uuid, row};
        }
        if (!source_data(well, PlateLayoutModel::AssignedRole).toBool())
            return {};
        return {true, source_data(well, PlateLayoutModel::IdRole).toString(),
                source_data(well, PlateLayoutModel::RowIndexRole).toInt()};
    }

    // Sets one bit for each adjacent well that shows the same component row as this one. Both
    // sides come from effective(), so a previewed well joins an existing group and a well marked
    // for deletion drops out of it.
    [[nodiscard]] int neighbor_mask(int well, Assignment const& own) const
    {
        if (!own.assigned || !protocol())
            return NoNeighbors;
        auto const c = columns();
        auto const n = wells();
        auto const [y, x] = cell_of(well);
        auto const same = [&](int other) {
            if (other < 0 || other >= n)
                return false;
            auto const theirs = effective(other);
            return theirs.assigned && theirs.id == own.id && theirs.row == own.row;
        };
        int mask = NoNeighbors;
        if (y > 0 && same(well - c))
            mask |= TopNeighbor;
        // The column tests stop a group from wrapping round the plate's edge: with 12 columns,
        // wells 11 and 12 are consecutive numbers but lie in different plate rows.
        if (x + 1 < c && same(well + 1))
            mask |= RightNeighbor;
        if (y + 1 < plate_rows() && same(well + c))
            mask |= BottomNeighbor;
        if (x > 0 && same(well - 1))
            mask |= LeftNeighbor;
        return mask;
    }

    // Returns to the state without a preview but emits nothing; callers that had one on show must
    // call refresh() afterwards.
    void reset()
    {
        active = false;
        anchor = -1;
        last_target = -1;
        component_uuid.clear();
        component_row = -1;
        delete_mode = false;
        replication_x = 1;
        replication_y = 1;
        direction_locked = false;
        horizontal = true;
        overlayed.clear();
        overlay_rows.clear();
    }

    // Names every well, not just the covered ones, because a preview also changes the neighbour
    // masks of wells around it and uncovers wells it held before.
    void refresh() const
    {
        if (auto const rows = model->rowCount(); rows > 0)
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(rows - 1, 0), refreshed_roles);
    }

    void reset_and_refresh_when_shown()
    {
        if (!shown())
            return;
        reset();
        refresh();
    }

    // Decides, on the first step out of the anchor block, whether the blocks are numbered along
    // plate rows or down plate columns; coming back into the anchor block opens the decision again.
    void follow_direction(int anchor_well, int target)
    {
        // Tests whether the target lies in the block whose top-left well is the anchor; the far
        // edges are exclusive.
        auto const anchor_cell = cell_of(anchor_well);
        auto const target_cell = cell_of(target);
        auto const in_anchor_block = anchor_cell.y <= target_cell.y && target_cell.y < anchor_cell.y + replication_y &&
                                     anchor_cell.x <= target_cell.x && target_cell.x < anchor_cell.x + replication_x;
        if (in_anchor_block) {
            direction_locked = false;
            last_target = target;
            return;
        }
        if (direction_locked || target == anchor_well)
            return;
        // While the direction is open, last_target is the last well seen inside the anchor block,
        // so the step is measured from where the pointer left rather than from the block's corner.
        // In a 2 by 2 block at (0,0), leaving from (0,1) to (2,1) keeps the column and numbers
        // downwards, although the corner lies in another column.
        auto const reference = last_target >= 0 && last_target < wells() ? cell_of(last_target) : anchor_cell;
        if (target_cell == reference)
            return;
        // A straight step decides by itself. A diagonal one goes by the longer distance, and a tie
        // counts as horizontal: from (0,0) to (2,3), 3 >= 2 numbers along plate rows.
        if (target_cell.y == reference.y)
            horizontal = true;
        else if (target_cell.x == reference.x)
            horizontal = false;
        else
            horizontal = std::abs(target_cell.x - reference.x) >= std::abs(target_cell.y - reference.y);
        // From here on the numbering order stays put however the pointer moves, until it returns
        // to the anchor block.
        direction_locked = true;
    }

    // Marks the wells of one block, all with the same component row, which makes them replicates.
    // A row of -1 marks them without an assignment, as deletion does.
    void cover_block(Cell top_left, int row)
    {
        auto const c = columns();
        for (int dy = 0; dy < replication_y; ++dy)
            for (int dx = 0; dx < replication_x; ++dx) {
                auto const well = (top_left.y + dy) * c + top_left.x + dx;
                if (well < 0 || well >= wells())
                    continue;
                overlayed[static_cast<std::size_t>(well)] = true;
                overlay_rows[static_cast<std::size_t>(well)] = row;
            }
    }

    // Recomputes the whole preview for a target well; nothing carries over from the previous
    // target except the direction and last_target. It needs a shown preview, so begin_overlay must
    // size the vectors before calling it. A target outside the plate is clamped to the first or
    // last well.
    void replicate_towards(int target)
    {
        auto const n = wells();
        if (!shown() || n < 1)
            return;
        auto const a = std::clamp(anchor, 0, n - 1);
        auto const t = std::clamp(target, 0, n - 1);
        std::fill(overlayed.begin(), overlayed.end(), false);
        std::ranges::fill(overlay_rows, -1);
        // Must run before last_target is overwritten below, because it compares the new target
        // with the previous one, and before by_columns is read.
        follow_direction(a, t);

        auto const anchor_cell = cell_of(a);
        auto const target_cell = cell_of(t);
        auto const sx = sign(target_cell.x - anchor_cell.x);
        auto const sy = sign(target_cell.y - anchor_cell.y);
        auto const nx = block_count(target_cell.x - anchor_cell.x, replication_x);
        auto const ny = block_count(target_cell.y - anchor_cell.y, replication_y);
        auto const c = columns();
        auto const plate_height = plate_rows();
        auto const by_columns = direction_locked && !horizontal;
        // The inner loop runs along the numbering direction. With single-well blocks, start row 0
        // and a target one row down and two columns right, numbering along plate rows gives 0 1 2
        // over 3 4 5; numbering down columns gives 0 2 4 over 1 3 5.
        auto const outer_count = by_columns ? nx : ny;
        auto const inner_count = by_columns ? ny : nx;

        auto next_row = component_row;
        auto const limit = delete_mode ? 0 : row_limit();
        for (int outer = 0; outer < outer_count; ++outer)
            for (int inner = 0; inner < inner_count; ++inner) {
                auto const i = by_columns ? outer : inner;
                auto const j = by_columns ? inner : outer;
                // Counts blocks outwards from the anchor, so numbering towards the left or upwards
                // starts at the anchor too: row 0 stays there and higher rows move away from it.
                Cell const block{anchor_cell.y + j * sy * replication_y, anchor_cell.x + i * sx * replication_x};
                // A block that would stick out over an edge is left out whole, never cut down to
                // part of its replicates.
                auto const fits = block.y >= 0 && block.x >= 0 && block.y + replication_y <= plate_height &&
                                  block.x + replication_x <= c;
                if (delete_mode) {
                    if (fits)
                        cover_block(block, -1);
                    continue;
                }
                // Rows have run out. The break leaves the inner loop only, but next_row never
                // falls, so the remaining outer passes stop here at once.
                if (next_row < 0 || next_row > limit)
                    break;
                // The row number advances only for a block that is placed, so skipped blocks leave
                // no gaps in the numbering.
                if (fits)
                    cover_block(block, next_row++);
            }
        last_target = t;
        refresh();
    }

    // The component row the overlay starts with, for an existing component `component`.
    [[nodiscard]] int first_row(QString const& id, int requested) const
    {
        auto const component = component_of(id);
        if (!component)
            return -1;
        if (protocol()->can_create_component_rows(component->id))
            return requested;
        // A fixed table clamps the request to its last row: with 3 rows, a request for row 7
        // starts at row 2, and only one block can be filled. An empty table gives -1, and the
        // preview then covers nothing.
        auto const rows = static_cast<int>(component->table.rows.size());
        return rows < 1 ? -1 : std::min(requested, rows - 1);
    }

    // Empties the covered wells, then removes the component rows that no well uses any more, as
    // far as the protocol allows. The result is -1 because a deletion has no next row to offer.
    int commit_deletion(std::vector<bool> const& wells_covered)
    {
        auto* source = layout();
        // What the wells hold has to be gathered before they are cleared. The set keeps a row
        // shared by several replicates from being listed twice.
        std::map<QString, std::set<int>> freed;
        std::vector<int> cleared;
        for (int well = 0; well < static_cast<int>(wells_covered.size()); ++well) {
            if (!wells_covered[static_cast<std::size_t>(well)])
                continue;
            if (source_data(well, PlateLayoutModel::AssignedRole).toBool()) {
                auto const id = source_data(well, PlateLayoutModel::IdRole).toString();
                auto const row = source_data(well, PlateLayoutModel::RowIndexRole).toInt();
                if (!id.isEmpty() && row >= 0)
                    freed[id].insert(row);
            }
            cleared.push_back(well);
        }
        source->clear_assignments(cleared);
        for (auto const& [id, rows] : freed) {
            auto const parsed = parse_component_id(id);
            auto const* owner = protocol();
            if (!parsed || !owner)
                continue;
            std::vector<int> prunable;
            // Counting after the clear shows whether a well outside the preview still uses the
            // row; a single remaining replicate keeps it. All rows of a component are collected
            // before any is removed, since removal renumbers the later ones and would make the
            // gathered indices stale.
            for (auto const row : rows)
                if (source->reference_count(id, row) == 0 && owner->is_component_row_prunable(*parsed, row))
                    prunable.push_back(row);
            if (!prunable.empty())
                source->remove_component_rows_and_reindex(id, prunable);
        }
        return -1;
    }

    // Writes the covered wells that have a usable row and returns the row after the highest one,
    // or -1 when there are none.
    int commit_assignment(QString const& id, std::vector<bool> const& wells_covered, std::vector<int> const& rows)
    {
        // Asked again at commit time, because the component may have lost rows or vanished since
        // the preview was drawn; wells beyond the new limit are dropped.
        auto const limit = row_limit();
        std::vector<std::pair<int, int>> assignments;
        int highest = -1;
        for (int well = 0; well < static_cast<int>(wells_covered.size()); ++well) {
            auto const row = rows[static_cast<std::size_t>(well)];
            if (!wells_covered[static_cast<std::size_t>(well)] || row < 0 || row > limit)
                continue;
            assignments.emplace_back(well, row);
            highest = std::max(highest, row);
        }
        // The rows must exist before the wells point at them, as the layout model clears a well
        // whose component row is missing. For rows 4 to 6 this asks for 7 rows, and 7 is also the
        // value returned.
        if (!assignments.empty())
            if (auto const parsed = parse_component_id(id))
                protocol()->ensure_component_rows(*parsed, highest + 1);
        layout()->set_assignments(id, assignments);
        return assignments.empty() ? -1 : highest + 1;
    }

    // Back pointer to the model that owns this object.
    PlateLayoutOverlayModel* model;
    std::vector<QMetaObject::Connection> source_connections;

    bool active = false;
    int anchor = -1;
    // The previous target, clamped to the plate; follow_direction measures the next step from it.
    int last_target = -1;
    QString component_uuid;
    // The component row of the anchor block; later blocks count up from it.
    int component_row = -1;
    bool delete_mode = false;
    int replication_x = 1;
    int replication_y = 1;
    bool direction_locked = false;
    bool horizontal = true;
    // Both vectors have one entry per well while a preview is active and are empty otherwise;
    // shown() relies on that.
    std::vector<bool> overlayed;
    std::vector<int> overlay_rows;
};

} // namespace detail

PlateLayoutOverlayModel::PlateLayoutOverlayModel(QObject* parent)
    : QIdentityProxyModel(parent), d(std::make_unique<detail::PlateLayoutOverlayModelPrivate>(this))
{
}

PlateLayoutOverlayModel::~PlateLayoutOverlayModel()
{
    // The handlers reach into d, which is destroyed before the QObject base would drop the
    // connections itself.
    for (auto const& connection : d->source_connections)
        disconnect(connection);
}

QVariant PlateLayoutOverlayModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || !mapToSource(index).isValid())
        return {};
    auto const well = index.row();
    // The preview's own two roles are answered before the source is consulted, and read false when
    // nothing is covered.
    if (role == IsOverlayedRole)
        return d->covered(well);
    if (role == MarkedForDeletionRole)
        return d->delete_mode && d->covered(well);
    // Without a preview every well reads as the source has it.
    if (!d->shown() || !d->layout())
        return QIdentityProxyModel::data(index, role);

    // Uncovered wells take this path too, because their neighbour mask may depend on covered ones.
    // A component id that resolves to nothing yields an empty name and label, a transparent colour
    // and empty maps.
    auto const shows = d->effective(well);
    auto const component = shows.assigned ? d->component_of(shows.id) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
    case PlateLayoutModel::NameRole: return component ? QString::fromStdString(component->name) : QString();
    case PlateLayoutModel::IdRole: return shows.assigned ? QVariant(shows.id) : QVariant();
    case PlateLayoutModel::RowIndexRole: return shows.assigned ? shows.row : -1;
    case PlateLayoutModel::AssignedRole: return shows.assigned;
    case PlateLayoutModel::LabelRole: return component ? QString::fromStdString(component->label) : QString();
    case PlateLayoutModel::ColorRole:
        return component ? QString::fromStdString(component->color_hex) : QStringLiteral("transparent");
    case PlateLayoutModel::NeighborMaskRole: return d->neighbor_mask(well, shows);
    case PlateLayoutModel::ConfigTypeRole: return component ? static_cast<int>(well_data::type_of(component->config)) : 0;
    case PlateLayoutModel::ConfigRole: return component ? well_data::to_qvariantmap(component->config) : QVariantMap();
    case PlateLayoutModel::RowDataRole:
        return component ? table::to_qvariantmap(component->table, shows.row) : QVariantMap();
    default: return QIdentityProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> PlateLayoutOverlayModel::roleNames() const
{
    auto names = QIdentityProxyModel::roleNames();
    names.insert(MarkedForDeletionRole, "marked_for_deletion");
    names.insert(IsOverlayedRole, "is_overlayed");
    return names;
}

void PlateLayoutOverlayModel::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    for (auto const& connection : d->source_connections)
        disconnect(connection);
    d->source_connections.clear();
    // The old preview's vectors are sized to the old source, so they go before the base class
    // switches over and views start reading again.
    d->reset();
    QIdentityProxyModel::setSourceModel(source);
    if (!source)
        return;
    auto const end_preview = [this] { d->reset_and_refresh_when_shown(); };
    d->source_connections = {
        connect(source, &QAbstractItemModel::modelReset, this, end_preview),
        connect(source, &QAbstractItemModel::rowsRemoved, this, end_preview),
        connect(source, &QAbstractItemModel::rowsInserted, this, end_preview),
        // The preview's group shapes join the wells around it: a change anywhere redraws it.
        connect(source, &QAbstractItemModel::dataChanged, this, [this] {
            if (d->shown())
                d->refresh();
        }),
    };
}

void PlateLayoutOverlayModel::begin_overlay(int start_row, QString const& component_uuid, int component_row,
                                            bool delete_mode, int replication_x, int replication_y)
{
    // Has to be read before reset() wipes it. Each early return then repaints the wells of the
    // dropped preview; the successful path repaints through replicate_towards.
    auto const was_shown = d->shown();
    d->reset();
    auto const n = d->wells();
    auto const refresh_if_was_shown = [&] {
        if (was_shown)
            d->refresh();
    };
    if (!d->layout() || n < 1)
        return refresh_if_was_shown();
    auto const rep_x = !delete_mode && replication_x >= 2 ? replication_x : 1;
    auto const rep_y = !delete_mode && replication_y >= 2 ? replication_y : 1;
    auto const start = std::clamp(start_row, 0, n - 1);
    auto const c = d->columns();
    auto const start_cell = d->cell_of(start);
    // Shifts the anchor so that the whole block fits: on 12 columns with a replication of 3, a
    // start in column 11 moves to min(11, 12 - 3) = 9. The inner max keeps the anchor at 0 when
    // the block is larger than the plate.
    auto const y0 = std::min(start_cell.y, std::max(d->plate_rows() - rep_y, 0));
    auto const x0 = std::min(start_cell.x, std::max(c - rep_x, 0));
    if (!delete_mode && (component_row < 0 || !d->component_of(component_uuid)))
        return refresh_if_was_shown();

    d->active = true;
    d->anchor = d->last_target = y0 * c + x0;
    d->component_uuid = component_uuid;
    d->component_row = delete_mode ? component_row : d->first_row(component_uuid, component_row);
    d->delete_mode = delete_mode;
    d->replication_x = rep_x;
    d->replication_y = rep_y;
    d->overlayed.assign(static_cast<std::size_t>(n), false);
    d->overlay_rows.assign(static_cast<std::size_t>(n), -1);
    // Passes the well the pointer is on, not the shifted anchor, so the first step out of the
    // block is measured from the pointer's real position.
    d->replicate_towards(start);
}

void PlateLayoutOverlayModel::update_overlay(int row)
{
    if (d->shown())
        d->replicate_towards(row);
}

int PlateLayoutOverlayModel::commit_overlay()
{
    if (!d->layout() || !d->shown())
        return -1;
    // Writing makes the source signal, which may end the preview under our feet: work on a copy.
    auto const id = d->component_uuid;
    // The component id and both vectors are copied because reset() clears all three.
    auto const covered = d->overlayed;
    auto const rows = d->overlay_rows;
    auto const result = d->delete_mode ? d->commit_deletion(covered) : d->commit_assignment(id, covered, rows);
    // Runs whether or not the source's signals already ended the preview, so the wells are
    // repainted from the source in either case.
    d->reset();
    d->refresh();
    return result;
}

void PlateLayoutOverlayModel::discard_overlay()
{
    d->reset_and_refresh_when_shown();
}

} // namespace data::protocol::plate
