// The painting preview over the plate layout: the first block and its fit to the plate, the
// replication blocks and their numbering order, rows limited by a component that may not grow,
// delete mode with pruning, committing, and the preview's end on source changes.
#include "plate_components.h"

#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/plate/plate_layout_overlay_model.h"
#include "data/protocol/protocol_enums.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringListModel>

#include <map>

namespace {

using namespace kivo::test::plate;
using data::protocol::plate::PlateLayoutModel;
using data::protocol::plate::PlateLayoutOverlayModel;
using data::protocol::RestrictionKey;
using data::protocol::miravex::MiravexProtocol;

class Overlay : public testing::Test {
protected:
    Overlay() { overlay.setSourceModel(&layout_model); }

    // The wells the preview covers, each with the component row it shows.
    std::map<int, int> covered() const
    {
        std::map<int, int> wells;
        for (int well = 0; well < overlay.rowCount(); ++well)
            if (overlay.data(overlay.index(well, 0), PlateLayoutOverlayModel::IsOverlayedRole).toBool())
                wells[well] = overlay.data(overlay.index(well, 0), PlateLayoutModel::RowIndexRole).toInt();
        return wells;
    }

    QVariant shown(int well, int role) const { return overlay.data(overlay.index(well, 0), role); }

    // The wells the stored layout assigns, each with its component row.
    std::map<int, int> stored() const
    {
        std::map<int, int> wells;
        for (int well = 0; well < layout_model.rowCount(); ++well)
            if (layout_model.data(layout_model.index(well), PlateLayoutModel::AssignedRole).toBool())
                wells[well] = layout_model.data(layout_model.index(well), PlateLayoutModel::RowIndexRole).toInt();
        return wells;
    }

    Component const standards = standard({1.0, 2.0, 3.0});
    Component const group = samples({"a", "b"});
    Component const blanks = blank();
    MiravexProtocol protocol{
        record_of({.known = {standards}, .unknown = {group}, .control = {blanks}, .layout = layout(96, {})})};
    PlateLayoutModel& layout_model = *protocol.plate_layout_model();
    PlateLayoutOverlayModel overlay;
    QString const standard_id = id_text(standards);
};

TEST_F(Overlay, FirstBlockMovesLeftAndUpToFitThePlate)
{
    overlay.begin_overlay(95, standard_id, 0, false, 2, 2);
    EXPECT_EQ(covered(), (std::map<int, int>{{82, 0}, {83, 0}, {94, 0}, {95, 0}}));

    overlay.begin_overlay(11, standard_id, 0, false, 3, 1);
    EXPECT_EQ(covered(), (std::map<int, int>{{9, 0}, {10, 0}, {11, 0}}));
}

TEST_F(Overlay, PreviewReadsAsWrittenUntilCommitted)
{
    overlay.begin_overlay(0, standard_id, 1, false, 2, 1);
    EXPECT_TRUE(shown(0, PlateLayoutModel::AssignedRole).toBool());
    EXPECT_EQ(shown(1, PlateLayoutModel::IdRole).toString(), standard_id);
    EXPECT_EQ(shown(1, PlateLayoutModel::LabelRole).toString(), QStringLiteral("ST"));
    EXPECT_EQ(shown(0, PlateLayoutModel::ColorRole).toString(), QStringLiteral("#336699"));
    EXPECT_EQ(shown(0, PlateLayoutModel::NeighborMaskRole).toInt(), data::protocol::RightNeighbor);
    EXPECT_EQ(shown(1, PlateLayoutModel::NeighborMaskRole).toInt(), data::protocol::LeftNeighbor);
    EXPECT_EQ(shown(0, PlateLayoutModel::RowDataRole).toMap().value(QStringLiteral("concentration")).toDouble(), 2.0);
    EXPECT_FALSE(shown(0, PlateLayoutOverlayModel::MarkedForDeletionRole).toBool());
    EXPECT_FALSE(shown(2, PlateLayoutModel::AssignedRole).toBool());
    EXPECT_EQ(shown(2, PlateLayoutModel::ColorRole).toString(), QStringLiteral("transparent"));
    EXPECT_TRUE(stored().empty());

    EXPECT_EQ(overlay.commit_overlay(), 2);
    EXPECT_EQ(stored(), (std::map<int, int>{{0, 1}, {1, 1}}));
    EXPECT_TRUE(covered().empty());
}

// The first step out of the anchor block decides the numbering: along rows or down columns.
struct DragCase {
    char const* name;
    std::vector<int> targets;
    std::map<int, int> wells;
};

class OverlayDrag : public Overlay, public testing::WithParamInterface<DragCase> {};

TEST_P(OverlayDrag, NumbersTheBlocksInTheDirectionOfTheFirstStep)
{
    overlay.begin_overlay(0, standard_id, 4, false, 1, 1);
    for (auto const target : GetParam().targets)
        overlay.update_overlay(target);
    EXPECT_EQ(covered(), GetParam().wells);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, OverlayDrag,
    testing::Values(DragCase{"RightThenDown", {1, 13}, {{0, 4}, {1, 5}, {12, 6}, {13, 7}}},
                    DragCase{"DownThenRight", {12, 13}, {{0, 4}, {12, 5}, {1, 6}, {13, 7}}},
                    DragCase{"DiagonalWiderThanHigh", {14}, {{0, 4}, {1, 5}, {2, 6}, {12, 7}, {13, 8}, {14, 9}}},
                    DragCase{"DiagonalHigherThanWide", {25}, {{0, 4}, {12, 5}, {24, 6}, {1, 7}, {13, 8}, {25, 9}}},
                    // Back into the anchor block opens the decision again.
                    DragCase{"BackToTheAnchorThenDown", {1, 0, 12, 13}, {{0, 4}, {12, 5}, {1, 6}, {13, 7}}}),
    [](auto const& info) { return info.param.name; });

TEST_F(Overlay, BlocksSpreadBothWaysAndLeaveOutWhatSticksOut)
{
    // 2 x 1 blocks anchored at plate column 4 of row 0.
    overlay.begin_overlay(4, standard_id, 0, false, 2, 1);
    overlay.update_overlay(3);
    EXPECT_EQ(covered(), (std::map<int, int>{{4, 0}, {5, 0}, {2, 1}, {3, 1}}));
    overlay.update_overlay(5);
    EXPECT_EQ(covered(), (std::map<int, int>{{4, 0}, {5, 0}}));

    // 2 x 1 blocks anchored at column 1: the block left of it would start at column -1.
    overlay.begin_overlay(1, standard_id, 0, false, 2, 1);
    overlay.update_overlay(0);
    EXPECT_EQ(covered(), (std::map<int, int>{{1, 0}, {2, 0}}));
    // Up from the top row covers nothing beyond the edge and uses no row for it.
    overlay.begin_overlay(13, standard_id, 0, false, 1, 2);
    overlay.update_overlay(1);
    EXPECT_EQ(covered(), (std::map<int, int>{{13, 0}, {25, 0}}));
}

TEST_F(Overlay, DragAlongTheTopRowWritesConsecutiveDuplicates)
{
    overlay.begin_overlay(0, standard_id, 0, false, 2, 1);
    for (int well = 1; well <= 5; ++well)
        overlay.update_overlay(well);
    EXPECT_EQ(overlay.commit_overlay(), 3);
    EXPECT_EQ(stored(), (std::map<int, int>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
    // The component grew to hold the rows painted; it had three already.
    EXPECT_EQ(protocol.known_components().front()->table.rows.size(), 3U);

    overlay.begin_overlay(12, standard_id, 3, false, 1, 1);
    overlay.update_overlay(13);
    EXPECT_EQ(overlay.commit_overlay(), 5);
    EXPECT_EQ(protocol.known_components().front()->table.rows.size(), 5U);
}

TEST_F(Overlay, ComponentThatMayNotGrowStopsAtItsLastRow)
{
    ASSERT_TRUE(protocol.set_read_only_restriction(RestrictionKey::AssayKnownComponents, true));
    overlay.begin_overlay(0, standard_id, 5, false, 1, 1);
    overlay.update_overlay(3);
    EXPECT_EQ(covered(), (std::map<int, int>{{0, 2}}));
    EXPECT_EQ(overlay.commit_overlay(), 3);
    EXPECT_EQ(protocol.known_components().front()->table.rows.size(), 3U);

    overlay.begin_overlay(24, standard_id, 1, false, 2, 1);
    overlay.update_overlay(31);
    EXPECT_EQ(covered(), (std::map<int, int>{{24, 1}, {25, 1}, {26, 2}, {27, 2}}));
}

TEST_F(Overlay, BadStartsPreviewNothing)
{
    QSignalSpy changed(&overlay, &PlateLayoutOverlayModel::dataChanged);
    overlay.begin_overlay(0, standard_id, -1, false, 1, 1);
    overlay.begin_overlay(0, QStringLiteral("not an id"), 0, false, 1, 1);
    overlay.begin_overlay(0, QStringLiteral("00000000-0000-0000-0000-000000000001"), 0, false, 1, 1);
    overlay.update_overlay(5);
    EXPECT_TRUE(covered().empty());
    EXPECT_EQ(overlay.commit_overlay(), -1);
    overlay.discard_overlay();
    EXPECT_EQ(changed.count(), 0);

    // A component without rows that may not grow cannot be painted.
    auto empty = samples({});
    MiravexProtocol bare(record_of({.unknown = {empty}, .layout = layout(96, {})}));
    ASSERT_TRUE(bare.set_read_only_restriction(RestrictionKey::AssayUnknownComponents, true));
    PlateLayoutOverlayModel other;
    other.setSourceModel(bare.plate_layout_model());
    other.begin_overlay(0, id_text(empty), 0, false, 1, 1);
    EXPECT_EQ(other.commit_overlay(), -1);

    // Another source is shown as it is and never painted on.
    QStringListModel list({QStringLiteral("a")});
    other.setSourceModel(&list);
    other.begin_overlay(0, id_text(empty), 0, true, 1, 1);
    EXPECT_FALSE(other.data(other.index(0, 0), PlateLayoutOverlayModel::IsOverlayedRole).toBool());
    EXPECT_EQ(other.data(other.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(other.commit_overlay(), -1);
}

TEST_F(Overlay, DeleteModeClearsARectangleAndPrunesUneditedRows)
{
    // Standard rows 0..2 in wells 0..2, and row 3, added by painting (a default row), in well 3.
    overlay.begin_overlay(0, standard_id, 0, false, 1, 1);
    overlay.update_overlay(3);
    ASSERT_EQ(overlay.commit_overlay(), 4);
    overlay.begin_overlay(12, id_text(group), 0, false, 1, 1);
    overlay.update_overlay(13);
    ASSERT_EQ(overlay.commit_overlay(), 2);

    // Delete mode ignores the replication and shows the covered wells empty and marked.
    overlay.begin_overlay(3, QString(), -1, true, 4, 4);
    EXPECT_EQ(covered(), (std::map<int, int>{{3, -1}}));
    overlay.update_overlay(13);
    EXPECT_EQ(covered().size(), 6U);
    EXPECT_FALSE(shown(2, PlateLayoutModel::AssignedRole).toBool());
    EXPECT_EQ(shown(2, PlateLayoutModel::ColorRole).toString(), QStringLiteral("transparent"));
    EXPECT_TRUE(shown(13, PlateLayoutOverlayModel::MarkedForDeletionRole).toBool());
    EXPECT_FALSE(shown(0, PlateLayoutOverlayModel::MarkedForDeletionRole).toBool());
    EXPECT_TRUE(shown(0, PlateLayoutModel::AssignedRole).toBool());

    EXPECT_EQ(overlay.commit_overlay(), -1);
    // Wells 1, 2, 3, 13, 14 and 15 cleared: the default standard row 3 went; the edited standard
    // rows and the sample rows (values of their own) stay.
    EXPECT_EQ(stored(), (std::map<int, int>{{0, 0}, {12, 0}}));
    EXPECT_EQ(protocol.known_components().front()->table.rows.size(), 3U);
    EXPECT_EQ(protocol.unknown_components().front()->table.rows.size(), 2U);
}

TEST_F(Overlay, PrunedRowRenumbersTheWellsOfLaterRows)
{
    overlay.begin_overlay(0, standard_id, 3, false, 1, 1);
    overlay.update_overlay(2);
    ASSERT_EQ(overlay.commit_overlay(), 6);
    ASSERT_EQ(protocol.known_components().front()->table.rows.size(), 6U);

    overlay.begin_overlay(1, QString(), -1, true, 1, 1);
    EXPECT_EQ(overlay.commit_overlay(), -1);
    EXPECT_EQ(stored(), (std::map<int, int>{{0, 3}, {2, 4}}));
    EXPECT_EQ(protocol.known_components().front()->table.rows.size(), 5U);
}

TEST_F(Overlay, SourceChangesEndOrKeepThePreview)
{
    overlay.begin_overlay(0, standard_id, 0, false, 1, 1);
    QSignalSpy changed(&overlay, &PlateLayoutOverlayModel::dataChanged);
    layout_model.set_assignment(40, id_text(group), 1);
    EXPECT_EQ(covered().size(), 1U);
    EXPECT_GE(changed.count(), 1);

    protocol.notify_component_models_reset();
    EXPECT_TRUE(covered().empty());
    EXPECT_EQ(overlay.commit_overlay(), -1);

}

TEST_F(Overlay, RefreshesEveryWellOnceForEachPreviewChange)
{
    QSignalSpy changed(&overlay, &PlateLayoutOverlayModel::dataChanged);
    overlay.begin_overlay(0, standard_id, 0, false, 1, 1);
    overlay.update_overlay(1);
    ASSERT_EQ(changed.count(), 2);
    auto const& last = changed.last();
    EXPECT_EQ(last.at(0).toModelIndex().row(), 0);
    EXPECT_EQ(last.at(1).toModelIndex().row(), 95);
    EXPECT_EQ(last.at(2).value<QList<int>>(), (QList<int>{0, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 1256, 1257}));
    EXPECT_EQ(overlay.roleNames().value(1256), QByteArray("marked_for_deletion"));
    EXPECT_EQ(overlay.roleNames().value(1257), QByteArray("is_overlayed"));

    overlay.discard_overlay();
    EXPECT_EQ(changed.count(), 3);
    overlay.discard_overlay();
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
