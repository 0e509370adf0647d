// The plate layout model: normalising the table, assigning and clearing wells with their
// notifications, neighbour masks and renumbering after removed component rows.
#include "plate_components.h"

#include "data/protocol/protocol_enums.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/well_data/well_data_component_model.h"
#include "data/well_data/well_data_table_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using namespace kivo::test::plate;
using data::protocol::plate::PlateLayoutModel;
using data::protocol::miravex::MiravexProtocol;

// The rows of the dataChanged signals caught, in order, and where layout_mutated came.
std::vector<int> changed_rows(QSignalSpy const& spy)
{
    std::vector<int> rows;
    // Argument 0 of dataChanged is the top-left index, so a signal that spans several wells shows
    // up here only by its first row.
    for (auto const& arguments : spy)
        rows.push_back(arguments.at(0).toModelIndex().row());
    return rows;
}

// An empty well gives -1 through this role. An invalid variant would read as 0, which is also a
// real row, so an expected 0 alone does not prove that the well is assigned.
int row_index(PlateLayoutModel const& model, int well)
{
    return model.data(model.index(well), PlateLayoutModel::RowIndexRole).toInt();
}

// The members are built in the order they stand: the two components first, since the record is
// made from them, then the protocol, then the reference to its model. The tests rely on the sizes:
// standards has rows 0 to 4, group has rows 0 and 1.
class PlateLayout : public testing::Test {
protected:
    Component const standards = standard({1.0, 2.0, 3.0, 4.0, 5.0});
    Component const group = samples({"a", "b"});
    MiravexProtocol protocol{record_of({.known = {standards}, .unknown = {group}, .layout = layout(96, {})})};
    PlateLayoutModel& model = *protocol.plate_layout_model();
};

} // namespace

TEST(PlateLayoutTable, ConstructionAddsColumnsSizesRowsAndDropsDanglingWells)
{
    auto const standards = standard({1.0});
    // A table with a column of its own and more rows than the plate has wells: the missing columns
    // go after the existing one, and the 120 rows are cut to 96.
    v3::Table bare;
    bare.column_names = {"note"};
    bare.rows.resize(120);
    MiravexProtocol protocol(record_of({.known = {standards}, .layout = bare}));
    auto* model = protocol.plate_layout_model();
    EXPECT_EQ(protocol.plate_layout().column_names, (std::vector<std::string>{"note", "component_id", "row"}));
    EXPECT_EQ(protocol.plate_layout().rows.size(), 96);
    EXPECT_EQ(model->rowCount(), 96);

    // The standards have one row, so well 2 names a row that does not exist and well 3 a valid
    // one. Well 2 is emptied, well 3 stays, and the 10 rows grow to 96.
    MiravexProtocol dangling(
        record_of({.known = {standards}, .layout = layout(10, {{2, standards.id, 1}, {3, standards.id, 0}})}));
    // The spy starts after construction, so the zero below says that asking for the model is not
    // announced as a change to store.
    QSignalSpy stored(&dangling, &MiravexProtocol::storable_data_changed);
    auto* dangling_model = dangling.plate_layout_model();
    EXPECT_EQ(dangling.plate_layout().rows.size(), 96);
    EXPECT_FALSE(dangling.plate_layout().rows[2][0].has_value());
    EXPECT_TRUE(dangling_model->data(dangling_model->index(3), PlateLayoutModel::AssignedRole).toBool());
    EXPECT_EQ(stored.count(), 0);
}

TEST_F(PlateLayout, InvalidIdClearsTheWellAndNotifiesItsNeighbours)
{
    model.set_assignment(5, id_text(standards), 0);
    QSignalSpy changed(&model, &PlateLayoutModel::dataChanged);
    std::vector<std::string> order;
    QObject::connect(&model, &PlateLayoutModel::dataChanged, [&] { order.emplace_back("data"); });
    QObject::connect(&model, &PlateLayoutModel::layout_mutated, [&] { order.emplace_back("mutated"); });

    // An id that cannot be parsed acts as a clear here, whereas set_assignments ignores the call
    // for such an id.
    model.set_assignment(5, QStringLiteral("no uuid"), 0);

    // With 12 wells to a plate row, well 5 touches 6 on its right, 17 below and 4 on its left; in
    // the top row nothing lies above. The neighbours are announced too because their masks depend
    // on this well.
    EXPECT_EQ(changed_rows(changed), (std::vector<int>{5, 6, 17, 4}));
    EXPECT_EQ(order.back(), "mutated");
    // Argument 2 lists the changed roles; the signal for the well itself names eleven.
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>().size(), 11);
    EXPECT_FALSE(model.data(model.index(5), PlateLayoutModel::AssignedRole).toBool());
}

TEST_F(PlateLayout, AssignmentsResolveOrStayEmpty)
{
    QSignalSpy mutated(&model, &PlateLayoutModel::layout_mutated);
    model.set_assignment(0, id_text(standards), 5); // one past the last row
    EXPECT_FALSE(model.data(model.index(0), PlateLayoutModel::AssignedRole).toBool());
    // The mutation is announced even though the row did not resolve and the well reads as empty.
    EXPECT_EQ(mutated.count(), 1);

    model.set_assignment(0, id_text(standards), 4);
    model.set_assignment(0, id_text(standards), 4);
    // Only one more than before: repeating the same assignment changes nothing and stays silent.
    EXPECT_EQ(mutated.count(), 2);
    EXPECT_EQ(model.data(model.index(0), PlateLayoutModel::NameRole).toString(), QStringLiteral("Standard"));
    EXPECT_EQ(model.data(model.index(0), PlateLayoutModel::ConfigTypeRole).toInt(), 1);
    EXPECT_EQ(model.data(model.index(0), PlateLayoutModel::RowDataRole).toMap().value("concentration").toDouble(), 5.0);
    EXPECT_EQ(model.reference_count(id_text(standards), 4), 1);

    // Clearing an empty well returns false and emits nothing, so the count below rises by one for
    // the two calls.
    EXPECT_FALSE(model.clear_assignment(1));
    EXPECT_TRUE(model.clear_assignment(0));
    EXPECT_EQ(mutated.count(), 3);

    // An empty well.
    EXPECT_FALSE(model.data(model.index(0), PlateLayoutModel::IdRole).isValid());
    EXPECT_EQ(row_index(model, 0), -1);
    EXPECT_EQ(model.data(model.index(0), PlateLayoutModel::ColorRole).toString(), QStringLiteral("transparent"));
    EXPECT_EQ(model.data(model.index(0), PlateLayoutModel::ConfigTypeRole).toInt(), 0);
    EXPECT_TRUE(model.data(model.index(0), PlateLayoutModel::ConfigRole).toMap().isEmpty());
}

TEST_F(PlateLayout, BatchAssignmentsSkipNegativeRowsAndInvalidIds)
{
    QSignalSpy mutated(&model, &PlateLayoutModel::layout_mutated);
    // A bad id drops the batch without a signal; it does not clear the wells named in it.
    model.set_assignments(QStringLiteral("bad"), {{0, 0}});
    EXPECT_EQ(mutated.count(), 0);

    // Well 1 is skipped for its negative row while wells 0 and 2 are written, and the batch is
    // announced once.
    model.set_assignments(id_text(group).toUpper(), {{0, 0}, {1, -1}, {2, 1}});
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_TRUE(model.data(model.index(0), PlateLayoutModel::AssignedRole).toBool());
    EXPECT_FALSE(model.data(model.index(1), PlateLayoutModel::AssignedRole).toBool());
    // The id always comes back in lower case.
    EXPECT_EQ(model.data(model.index(2), PlateLayoutModel::IdRole).toString(), id_text(group));

    // Well 500 lies beyond the plate and is passed over; the two real clears share one signal.
    model.clear_assignments({0, 2, 500});
    EXPECT_EQ(mutated.count(), 2);
    EXPECT_EQ(model.reference_count(id_text(group), 0), 0);
}

TEST_F(PlateLayout, NeighbourMasksJoinOnlyTheSameComponentRow)
{
    // Wells 0, 1 and 12 hold row 0; well 2 holds row 1 of the same component; well 11 is the last
    // column of row 0 and well 23 below it.
    model.set_assignments(id_text(standards), {{0, 0}, {1, 0}, {12, 0}, {2, 1}, {11, 2}, {23, 2}, {10, 2}});
    auto const mask = [this](int well) { return model.data(model.index(well), PlateLayoutModel::NeighborMaskRole).toInt(); };
    // The mask is a set of bits. Well 0 matches well 1 on its right and well 12, one plate row
    // further, below it.
    EXPECT_EQ(mask(0), data::protocol::RightNeighbor | data::protocol::BottomNeighbor);
    EXPECT_EQ(mask(1), data::protocol::LeftNeighbor);
    EXPECT_EQ(mask(12), data::protocol::TopNeighbor);
    // Well 1 on the left holds row 0 and this well row 1, so sharing the component is not enough.
    EXPECT_EQ(mask(2), data::protocol::NoNeighbors);
    EXPECT_EQ(mask(11), data::protocol::BottomNeighbor | data::protocol::LeftNeighbor);
    // An empty well joins nothing, even next to the assigned well 2.
    EXPECT_EQ(mask(3), data::protocol::NoNeighbors);
}

TEST_F(PlateLayout, RemovedRowsRenumberTheWellsAfterThem)
{
    model.set_assignments(id_text(standards), {{0, 0}, {1, 2}, {2, 4}});
    model.set_assignments(id_text(group), {{3, 1}});
    QSignalSpy mutated(&model, &PlateLayoutModel::layout_mutated);

    // Neither -2 nor 99 is one of the five rows, so nothing is removed and the call returns false.
    EXPECT_FALSE(model.remove_component_rows_and_reindex(id_text(standards), {-2, 99}));
    // The repeated 1 counts once and the bad numbers are ignored, so rows 1 and 3 go. Row 0 stays
    // 0, row 2 has one removed row before it and becomes 1, row 4 has two and becomes 2.
    EXPECT_TRUE(model.remove_component_rows_and_reindex(id_text(standards), {3, 1, 1, -2, 99}));

    EXPECT_EQ(protocol.component_table_row_count(standards.id), 3);
    EXPECT_EQ(row_index(model, 0), 0);
    EXPECT_EQ(row_index(model, 1), 1);
    EXPECT_EQ(row_index(model, 2), 2);
    // This well belongs to the other component, so its row 1 is not renumbered.
    EXPECT_EQ(row_index(model, 3), 1);
    EXPECT_TRUE(model.data(model.index(2), PlateLayoutModel::AssignedRole).toBool());
    EXPECT_GE(mutated.count(), 1);
}

TEST_F(PlateLayout, ComponentChangesClearWellsWhoseRowWentAway)
{
    model.set_assignment(40, id_text(group), 1);
    QSignalSpy changed(&model, &PlateLayoutModel::dataChanged);
    std::vector<std::string> order;
    QObject::connect(&model, &PlateLayoutModel::dataChanged, [&] { order.emplace_back("data"); });
    QObject::connect(&model, &PlateLayoutModel::layout_mutated, [&] { order.emplace_back("mutated"); });

    // Drops row 1 of the group, the one well 40 holds, through the component's own table and not
    // through the layout model.
    protocol.unknown_components_model()->table_model_at(0)->pop();

    EXPECT_FALSE(protocol.plate_layout().rows[40][0].has_value());
    EXPECT_EQ(order, (std::vector<std::string>{"data", "mutated"}));
    // Argument 1 is the bottom-right index: this path refreshes a range up to the last well
    // instead of single wells.
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 95);
}

TEST_F(PlateLayout, RemovedRowsEmptyTheWellsThatStillHeldThem)
{
    // Wells 0 and 1 hold rows that go; well 2 holds the row after them.
    model.set_assignments(id_text(standards), {{0, 1}, {1, 2}, {2, 3}});
    QSignalSpy mutated(&model, &PlateLayoutModel::layout_mutated);
    QSignalSpy stored(&protocol, &data::protocol::BaseProtocol::storable_data_changed);

    EXPECT_TRUE(model.remove_component_rows_and_reindex(id_text(standards), {1, 2}));

    auto const concentration = [this](int well) {
        return model.data(model.index(well), PlateLayoutModel::RowDataRole).toMap().value("concentration").toDouble();
    };
    for (int const well : {0, 1}) {
        EXPECT_FALSE(model.data(model.index(well), PlateLayoutModel::AssignedRole).toBool()) << well;
        // The labels come from the protocol, so this checks the stored layout besides what the
        // model shows.
        EXPECT_FALSE(protocol.assigned_labels()[static_cast<std::size_t>(well)].has_value()) << well;
    }
    // Two rows before row 3 went, so the well now names row 1 and still shows the same
    // concentration, 4.0.
    EXPECT_EQ(row_index(model, 2), 1);
    EXPECT_EQ(concentration(2), 4.0);
    // One edit: announced once, stored once.
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_EQ(stored.count(), 1);
}

// A locked protocol whose layout is read-only keeps its wells, whatever the model is asked, as
// every other read-only part does; unlocked again, the model writes.
TEST_F(PlateLayout, ALockedReadOnlyLayoutRefusesEveryChange)
{
    using data::protocol::RestrictionKey;
    // Assigned before the lock, so that there is a well which the refused clears below could have
    // emptied.
    model.set_assignment(0, id_text(standards), 0);
    ASSERT_TRUE(protocol.set_read_only_restriction(RestrictionKey::PlateLayout, true));
    ASSERT_TRUE(protocol.lock("s3cret"));
    // A copy, not a reference, so the comparison below would notice a change to the stored table.
    auto const layout = protocol.plate_layout();
    QSignalSpy const mutated(&model, &PlateLayoutModel::layout_mutated);
    QSignalSpy const stored(&protocol, &MiravexProtocol::storable_data_changed);

    model.set_assignment(1, id_text(standards), 1);
    model.set_assignments(id_text(group), {{2, 0}, {3, 1}});
    EXPECT_FALSE(model.clear_assignment(0));
    model.clear_assignments({0});

    EXPECT_EQ(protocol.plate_layout(), layout);
    EXPECT_EQ(mutated.count(), 0);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(model.reference_count(id_text(standards), 0), 1);

    // The test does not lift the restriction itself; unlocking is enough for the clear to go
    // through.
    ASSERT_TRUE(protocol.unlock("s3cret"));
    EXPECT_TRUE(model.clear_assignment(0));
    EXPECT_EQ(mutated.count(), 1);
}
