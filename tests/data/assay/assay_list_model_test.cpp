// The roles every assay list shows.

#include "assay_fixture.h"
#include "test_assay_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace kivo::test::assay {
namespace {

using data::assay::AssayListModel;

// Checks what an assay list shows for a row and which changes it reports. The tests fill a
// TestAssayModel through add_item, change an assay through its pointer in rows(), then read role
// data or count signals. A change has to travel from the assay's setter to the model, which passes
// it on as storable_data_changed or dataChanged.
TEST(AssayListModelTest, SevenRolesWithTheirNames)
{
    TestAssayModel model;
    auto const roles = model.roleNames();
    // Qt::UserRole is 256, so the roles run from UserRole + 1 to UserRole + 7. The whole hash is
    // compared, so an added, dropped or renumbered role fails here too.
    EXPECT_EQ(roles, (QHash<int, QByteArray>{{257, "id"},
                                             {258, "assay"},
                                             {259, "last_modified"},
                                             {260, "name"},
                                             {261, "type"},
                                             {262, "completeness"},
                                             {263, "incomplete"}}));
}

TEST(AssayListModelTest, AnUnnamedResultShowsTheUntitledText)
{
    TestAssayModel model;
    model.add_item(TestPlateAssay(TestAssayData{}), 0);
    auto const index = model.index(0);
    EXPECT_EQ(model.data(index, AssayListModel::NameRole).toString(), qtTrId("untitled-result-name"));
    // The comparison above would also hold if both texts were empty.
    EXPECT_FALSE(model.data(index, AssayListModel::NameRole).toString().isEmpty());
    EXPECT_EQ(model.data(index, AssayListModel::TypeRole).value<osr::foundation::data::common::v1::CommonBase::Type>(),
              osr::foundation::data::common::v1::CommonBase::Type::Zorvane);
}

TEST(AssayListModelTest, AStoredChangeOfAnAssayReportsItsRow)
{
    TestAssayModel model;
    model.add_item(TestPlateAssay(TestAssayData{}), 0);
    // Created after add_item, so the count holds the rename alone.
    QSignalSpy stored(&model, &AssayListModel::storable_data_changed);
    model.rows().front()->set_name("Run");
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.at(0).at(0).toInt(), 0);
    EXPECT_EQ(model.data(model.index(0), AssayListModel::NameRole).toString(), "Run");
}

// A run that ended early is marked in its row; the row follows the run.
TEST(AssayListModelTest, ARowSaysWhetherItsRunIsComplete)
{
    using State = data::assay::BaseAssay::WorkflowState;
    TestAssayModel model;
    model.add_item(TestPlateAssay(TestAssayData{}), 0);
    auto const row = model.index(0);
    auto const& assay = model.rows().front();
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(model.data(row, AssayListModel::CompletenessRole).toString(), QString());
    EXPECT_FALSE(model.data(row, AssayListModel::IncompleteRole).toBool());
    assay->set_workflow_state(State::Running);
    EXPECT_EQ(model.data(row, AssayListModel::CompletenessRole).toString(), qtTrId("result-readout-running"));
    // A run still going has a text of its own but is not marked incomplete; the mark comes with
    // Aborted below.
    EXPECT_FALSE(model.data(row, AssayListModel::IncompleteRole).toBool());
    assay->set_workflow_state(State::Aborted);
    EXPECT_EQ(model.data(row, AssayListModel::CompletenessRole).toString(), qtTrId("result-list-incomplete"));
    EXPECT_TRUE(model.data(row, AssayListModel::IncompleteRole).toBool());
    ASSERT_EQ(changed.count(), 2);
    // Argument 2 of dataChanged is the list of roles. QList compares in order, so the model has to
    // name Completeness before Incomplete.
    EXPECT_EQ(changed.last().at(2).value<QList<int>>(),
              (QList<int>{AssayListModel::CompletenessRole, AssayListModel::IncompleteRole}));
}

TEST(AssayListModelTest, ARemovedAssayNoLongerSpeaksForARow)
{
    TestAssayModel model;
    model.add_item(TestPlateAssay(TestAssayData{}), 0);
    // This copy of the pointer keeps the assay alive after its row is gone, so it can still be
    // edited below.
    auto const removed = model.rows().front();
    ASSERT_TRUE(model.removeRows(0, 1));
    // The new assay has the same data and takes the same row 0, so a connection left over from the
    // removed one would be reported as a change of this row.
    model.add_item(TestPlateAssay(removed->data()), 0);
    QSignalSpy const stored(&model, &AssayListModel::storable_data_changed);
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);

    removed->set_name("edited after its removal");

    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_NE(model.rows().front()->name(), "edited after its removal");
}

} // namespace
} // namespace kivo::test::assay
