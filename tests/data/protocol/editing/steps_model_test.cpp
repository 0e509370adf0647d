/*
 * Checks the list model through which the workflow steps of a protocol are shown and edited. An
 * edit on the model goes to the protocol, and the protocol's signals then refresh, insert, remove
 * or move the rows, so a change made on the protocol directly shows up too. Decoded pictures are
 * cached by row, which is why several tests fill the cache first and then check that a move, a
 * removal or a new record does not leave an old picture behind. Whether a model may edit depends
 * on the constness of the protocol pointer it is built from.
 */
#include "data/protocol/editing/steps_model.h"

#include "data/protocol/protocol_enums.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/workflow_step_limits.h"
#include "test_protocol.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

using data::protocol::editing::StepsModel;
using data::protocol::TimeUnit;
using kivo::test::protocol::TestProtocol;
using Steps = osr::foundation::data::module::v1::WorkflowSteps;
using Role = StepsModel::DataRoles;

// A protocol with a readout, a timer and a custom step, in that order.
std::shared_ptr<TestProtocol> three_steps()
{
    auto protocol = std::make_shared<TestProtocol>();
    protocol->add_workflow_step(0, data::protocol::editing::default_step(StepsModel::ReadoutStep));
    protocol->add_workflow_step(1, data::protocol::editing::default_step(StepsModel::TimerStep));
    protocol->add_workflow_step(2, data::protocol::editing::default_step(StepsModel::CustomStep));
    return protocol;
}

// Converts to the pointer type that makes a StepsModel editable; its counterpart below gives the
// const type that makes it read-only.
std::shared_ptr<data::protocol::BaseProtocol> edit(std::shared_ptr<TestProtocol> protocol)
{
    return protocol;
}

std::shared_ptr<data::protocol::BaseProtocol const> view(std::shared_ptr<TestProtocol> protocol)
{
    return protocol;
}

QImage red_square()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before a colour can be compared.
    image.fill(Qt::red);
    return image;
}

TEST(StepsModel, RolesStartAtZeroSoTheDisplayRoleIsTheType)
{
    StepsModel model(edit(three_steps()));

    EXPECT_EQ(model.roleNames().value(0), "type");
    EXPECT_EQ(model.roleNames().value(8), "removable");
    // Qt::DisplayRole is 0 as well, so a view that asks for nothing special gets the step type.
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).value<StepsModel::StepType>(), StepsModel::ReadoutStep);
    EXPECT_EQ(model.data(model.index(2), Role::Type).value<StepsModel::StepType>(), StepsModel::CustomStep);
    EXPECT_FALSE(model.data(model.index(3), Role::Type).isValid());
}

TEST(StepsModel, ANewCustomStepWaitsFiveMinutesAndIsRemovable)
{
    StepsModel model(edit(three_steps()));
    auto const custom = model.index(2);

    EXPECT_EQ(model.data(custom, Role::Name).toString(), "");
    EXPECT_EQ(model.data(custom, Role::Description).toString(), "");
    // Held in seconds and shown in the unit: 300 seconds in minutes is the 5 of the test's name.
    EXPECT_EQ(model.data(custom, Role::WaitTimeInSec).toLongLong(), 300);
    EXPECT_EQ(model.data(custom, Role::WaitTimeUnit).value<TimeUnit>(), TimeUnit::Minutes);
    EXPECT_EQ(model.data(custom, Role::WaitTimeEnabled), QVariant(false));
    EXPECT_EQ(model.data(custom, Role::ImageEnabled), QVariant(false));
    EXPECT_EQ(model.data(custom, Role::Removable), QVariant(true));
    EXPECT_TRUE(model.data(custom, Role::Image).value<QImage>().isNull());
}

TEST(StepsModel, ATimerHasAWaitButNoFlagsOrPicture)
{
    StepsModel model(edit(three_steps()));
    auto const timer = model.index(1);

    EXPECT_EQ(model.data(timer, Role::WaitTimeInSec).toLongLong(), 0);
    EXPECT_EQ(model.data(timer, Role::WaitTimeUnit).value<TimeUnit>(), TimeUnit::Minutes);
    // An invalid value, not false, tells that a timer has no such flag at all. A custom step
    // answers false for the same role.
    EXPECT_FALSE(model.data(timer, Role::WaitTimeEnabled).isValid());
    EXPECT_FALSE(model.data(timer, Role::ImageEnabled).isValid());
    // The picture role differs from the flags: a step without a picture gives a null image.
    EXPECT_TRUE(model.data(timer, Role::Image).value<QImage>().isNull());
    EXPECT_EQ(model.data(timer, Role::Removable), QVariant(false));
    EXPECT_FALSE(model.data(model.index(0), Role::WaitTimeInSec).isValid());
}

TEST(StepsModel, ChangingTheUnitKeepsTheShownNumber)
{
    struct Case {
        std::int64_t seconds;
        TimeUnit from;
        TimeUnit to;
        std::int64_t stored;
    };
    // The shown number is the seconds divided by the old unit, then multiplied by the new one. 300
    // seconds is 5 minutes and becomes 5 hours, 18000 seconds. 90 seconds is 1 whole minute, the
    // rest being lost, and becomes 1 second. 7200 seconds is 2 hours and becomes 2 minutes, 120
    // seconds.
    for (auto const& [seconds, from, to, stored] : {Case{300, TimeUnit::Minutes, TimeUnit::Hours, 18000},
                                                    Case{90, TimeUnit::Minutes, TimeUnit::Seconds, 1},
                                                    Case{7200, TimeUnit::Hours, TimeUnit::Minutes, 120}}) {
        auto protocol = three_steps();
        // The step is set through the protocol before the model exists. The cast relies on both
        // unit enums using the same numbers.
        ASSERT_TRUE(protocol->update_workflow_step(
            2, Steps::Custom{.wait_time_seconds = seconds, .wait_time_unit = static_cast<Steps::TimeUnit>(from)}));
        StepsModel model(edit(protocol));

        EXPECT_TRUE(model.setData(model.index(2), QVariant::fromValue(to), Role::WaitTimeUnit));

        auto const& step = std::get<Steps::Custom>(protocol->workflow_steps()[2].as_variant());
        EXPECT_EQ(step.wait_time_seconds, stored) << seconds;
        EXPECT_EQ(static_cast<TimeUnit>(step.wait_time_unit), to);
    }
}

TEST(StepsModel, AnUnknownUnitIsRefusedWithoutThrowing)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    auto const before = protocol->workflow_steps();

    // 7 names no unit. The next line fails for another reason: 1 goes to a readout, which has no
    // wait to change.
    EXPECT_FALSE(model.setData(model.index(2), 7, Role::WaitTimeUnit));
    EXPECT_FALSE(model.setData(model.index(0), 1, Role::WaitTimeUnit));
    EXPECT_EQ(protocol->workflow_steps(), before);
    // The conversion itself throws for such a unit, so setData has to refuse the value without
    // letting an exception reach the view.
    EXPECT_THROW((void)data::protocol::editing::time_unit_in_sec(static_cast<Steps::TimeUnit>(7)), std::runtime_error);
}

// A document whose custom step waits in a unit no readout knows: the step is repaired in place,
// as the kinetic settings are, rather than only deleted.
TEST(StepsModel, AStepWithADamagedUnitCanBeRenamedAndGivenAValidUnit)
{
    auto protocol = three_steps();
    // Changes the stored record directly, because update_workflow_step refuses to replace a valid
    // unit with a damaged one, as the last check shows.
    auto& stored = std::get<Steps::Custom>(protocol->stored().common.workflow_steps->front().steps[2].as_variant());
    stored.wait_time_unit = static_cast<Steps::TimeUnit>(7);
    StepsModel model(edit(protocol));

    // The rename comes while the unit is still damaged: an update must not be refused for a fault
    // the step already had.
    EXPECT_TRUE(model.setData(model.index(2), QStringLiteral("Incubate"), Role::Name));
    EXPECT_TRUE(model.setData(model.index(2), QVariant::fromValue(TimeUnit::Minutes), Role::WaitTimeUnit));

    auto const& step = std::get<Steps::Custom>(protocol->workflow_steps()[2].as_variant());
    EXPECT_EQ(step.name, "Incubate");
    EXPECT_EQ(step.wait_time_unit, Steps::TimeUnit::Minutes);
    // A damaged unit gives no shown number to carry over, so the seconds stay as they were.
    EXPECT_EQ(step.wait_time_seconds, 300);
    // A valid unit is not given up for a damaged one.
    EXPECT_FALSE(protocol->update_workflow_step(
        2, Steps::Custom{.name = "Back", .wait_time_unit = static_cast<Steps::TimeUnit>(7)}));
}

TEST(StepsModel, RolesAStepLacksAreRefusedAndChangeNothing)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    // The spy sits on the protocol and not on the model, so it would also catch a refused edit
    // that had reached the data.
    QSignalSpy const changed(protocol.get(), &TestProtocol::workflow_step_changed);

    EXPECT_FALSE(model.setData(model.index(1), true, Role::WaitTimeEnabled));
    EXPECT_FALSE(model.setData(model.index(0), 10, Role::WaitTimeInSec));
    EXPECT_FALSE(model.setData(model.index(1), red_square(), Role::Image));
    // Type and Removable can be read from a custom step but not written, even with a value that
    // fits.
    EXPECT_FALSE(model.setData(model.index(2), 0, Role::Type));
    EXPECT_FALSE(model.setData(model.index(2), true, Role::Removable));
    EXPECT_FALSE(model.setData(model.index(3), "x", Role::Name));
    EXPECT_EQ(changed.count(), 0);
}

TEST(StepsModel, AnEditGoesThroughTheProtocolWhichRefreshesTheRow)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(model.setData(model.index(0), "Shake", Role::Name));

    EXPECT_EQ(std::get<Steps::Readout>(protocol->workflow_steps()[0].as_variant()).name, "Shake");
    // One refresh only: a model that announced the edit itself besides passing on the protocol's
    // signal would give two.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 0);
}

TEST(StepsModel, APictureIsStoredAsPngAndNotDecodedAgain)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    (void)model.decoded_image(2); // fills the cache

    ASSERT_TRUE(model.setData(model.index(2), red_square(), Role::Image));

    auto const stored = std::get<Steps::Custom>(protocol->workflow_steps()[2].as_variant()).picture.content();
    // A PNG file starts with the byte 0x89 followed by the letters PNG. The escape ends after 89
    // since P is no hexadecimal digit, so the literal has exactly four bytes.
    EXPECT_EQ(QByteArray::fromStdString(stored).left(4), QByteArray("\x89PNG"));
    // The cache held the empty picture from before the edit, so red here shows that the entry was
    // replaced.
    EXPECT_EQ(model.decoded_image(2).pixelColor(0, 0), QColor(Qt::red));
    // A second model starts with an empty cache and has to decode the stored bytes, which proves
    // that they form a whole picture.
    StepsModel fresh(view(protocol));
    EXPECT_EQ(fresh.decoded_image(2).size(), QSize(4, 4));
}

TEST(StepsModel, APictureFileBecomesTheCustomStepsPicture)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    QTemporaryDir const folder;
    auto const file = folder.filePath("picture.png");
    ASSERT_TRUE(red_square().save(file));

    model.set_custom_image(QUrl::fromLocalFile(file), 2);
    EXPECT_EQ(model.decoded_image(2).size(), QSize(4, 4));

    // A file that cannot be loaded clears the picture instead of keeping the last one, both in the
    // protocol and in the cache.
    model.set_custom_image(QUrl::fromLocalFile(folder.filePath("missing.png")), 2);
    EXPECT_TRUE(std::get<Steps::Custom>(protocol->workflow_steps()[2].as_variant()).picture.content().empty());
    EXPECT_TRUE(model.decoded_image(2).isNull());
}

TEST(StepsModel, AddingPastTheEndAppendsOneStep)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    QSignalSpy const inserted(&model, &QAbstractItemModel::rowsInserted);

    model.add_step(StepsModel::CustomStep, 10);

    EXPECT_EQ(model.rowCount(), 4);
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row. The requested position 10 is cut back to 3,
    // the end of the list.
    EXPECT_EQ(inserted.first().at(1).toInt(), 3);
    EXPECT_EQ(model.data(model.index(3), Role::WaitTimeInSec).toLongLong(), 300);
}

// At the most custom steps the model says it is full and refuses the next; a deletion makes room.
TEST(StepsModel, AFullProtocolRefusesTheNextStepUntilOneIsDeleted)
{
    auto protocol = std::make_shared<TestProtocol>();
    // Fills the record directly up to one step below the limit, under the urn this protocol uses
    // for its own steps, so that a single addition reaches the limit.
    protocol->stored().common.workflow_steps = std::vector{Steps{
        .id = {},
        .urn = protocol->workflow_steps_urn(),
        .steps = std::vector<Steps::Step>(data::protocol::max_custom_workflow_steps - 1, Steps::Custom{})}};
    StepsModel model(edit(protocol));
    QSignalSpy const full(&model, &StepsModel::full_changed);
    EXPECT_FALSE(model.full());

    EXPECT_TRUE(model.add_step(StepsModel::CustomStep, 0));
    EXPECT_TRUE(model.full());
    EXPECT_FALSE(model.add_step(StepsModel::CustomStep, 0));
    // The refused step must leave no row behind.
    EXPECT_EQ(model.rowCount(), model.max_custom_steps());

    model.remove_step(0);
    EXPECT_FALSE(model.full());
    // One signal on becoming full and one on having room again; the refused addition adds none.
    EXPECT_EQ(full.count(), 2);
}

TEST(StepsModel, AddingAndRemovingInTheMiddleMoveTheRows)
{
    auto protocol = three_steps();
    StepsModel model(edit(protocol));
    QSignalSpy const inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy const removed(&model, &QAbstractItemModel::rowsRemoved);

    // Readout, timer, custom becomes readout, new timer, timer, custom. Removing row 0 then leaves
    // three rows with the new timer first.
    model.add_step(StepsModel::TimerStep, 1);
    model.remove_step(0);

    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().at(1).toInt(), 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0), Role::Type).value<StepsModel::StepType>(), StepsModel::TimerStep);
}

TEST(StepsModel, AMoveIsAnnouncedAndEveryPictureIsDecodedAgain)
{
    auto protocol = three_steps();
    // The rows are now readout, timer, custom, readout, so the moves have rows on both sides.
    protocol->add_workflow_step(3, data::protocol::editing::default_step(StepsModel::ReadoutStep));
    StepsModel model(edit(protocol));
    ASSERT_TRUE(model.setData(model.index(2), red_square(), Role::Image));
    QSignalSpy const moved(&model, &QAbstractItemModel::rowsMoved);

    // The custom step (row 2) goes before the readout in row 0.
    ASSERT_TRUE(model.moveRows({}, 2, 1, {}, 0));

    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(1).toInt(), 2);
    // Argument 4 of rowsMoved is the destination row.
    EXPECT_EQ(moved.first().at(4).toInt(), 0);
    EXPECT_EQ(model.data(model.index(0), Role::Type).value<StepsModel::StepType>(), StepsModel::CustomStep);
    EXPECT_EQ(model.decoded_image(0).pixelColor(0, 0), QColor(Qt::red));
    // Row 2 held the red picture before the move and now holds the timer. A cache still keyed to
    // the old rows would show red here.
    EXPECT_TRUE(model.decoded_image(2).isNull());

    // And forward again: the custom step lands before the step that stood in row 2.
    ASSERT_TRUE(model.moveRows({}, 0, 1, {}, 2));
    // Qt counts the destination before the moved row is taken out, so moving row 0 to 2 lands it
    // in row 1.
    EXPECT_EQ(model.data(model.index(1), Role::Type).value<StepsModel::StepType>(), StepsModel::CustomStep);
    EXPECT_EQ(moved.count(), 2);
}

TEST(StepsModel, AReadOnlyModelChangesNothing)
{
    auto protocol = three_steps();
    StepsModel model(view(protocol));
    auto const before = protocol->workflow_steps();

    model.add_step(StepsModel::CustomStep, 0);
    model.remove_step(2);
    // The file does not exist, and on an editable model that would clear the picture; here the
    // call must do nothing at all.
    model.set_custom_image(QUrl::fromLocalFile("/nonexistent.png"), 2);
    EXPECT_FALSE(model.setData(model.index(2), "x", Role::Name));
    EXPECT_FALSE(model.moveRows({}, 2, 1, {}, 0));

    EXPECT_EQ(protocol->workflow_steps(), before);
    // Without a drop action a view offers no dragging, so the refusal of moveRows is visible to
    // the user beforehand.
    EXPECT_EQ(model.supportedDropActions(), Qt::IgnoreAction);
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsEditable));
    StepsModel editable(edit(protocol));
    EXPECT_EQ(editable.supportedDropActions(), Qt::MoveAction);
    EXPECT_TRUE(editable.flags(editable.index(0)).testFlag(Qt::ItemIsEditable));
}

TEST(StepsModel, SwitchingProtocolsResetsOnceAndFollowsOnlyTheNewOne)
{
    auto first = three_steps();
    auto second = std::make_shared<TestProtocol>();
    second->add_workflow_step(0, data::protocol::editing::default_step(StepsModel::TimerStep));
    StepsModel model(edit(first));
    QSignalSpy const reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy const inserted(&model, &QAbstractItemModel::rowsInserted);

    // Setting the protocol it already has must not reset, since a reset makes views drop their
    // selection and scroll position.
    model.set_protocol(first);
    EXPECT_EQ(reset.count(), 0);
    model.set_protocol(second);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);

    // The model must have let go of the first protocol: an insertion there would otherwise be
    // announced for rows that belong to the second.
    first->add_workflow_step(0, data::protocol::editing::default_step(StepsModel::TimerStep));
    EXPECT_EQ(inserted.count(), 0);
    model.set_protocol(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(model.index(0), Role::Type).isValid());
}

TEST(StepsModel, AReplacedRecordResetsTheRowsAndTheirPictures)
{
    using data::protocol::undecided::UndecidedProtocol;
    auto const protocol = std::make_shared<UndecidedProtocol>();
    protocol->add_workflow_step(0, data::protocol::editing::default_step(StepsModel::CustomStep));
    // The braces matter: with parentheses this line would declare a function that takes a
    // parameter called protocol.
    StepsModel model{std::shared_ptr<data::protocol::BaseProtocol>(protocol)};
    ASSERT_TRUE(model.setData(model.index(0), red_square(), Role::Image));
    // Fills the cache for row 0, so that a picture left over from the old record would be noticed
    // below.
    ASSERT_EQ(model.decoded_image(0).pixelColor(0, 0), QColor(Qt::red));
    UndecidedProtocol stored;
    stored.add_workflow_step(0, data::protocol::editing::default_step(StepsModel::TimerStep));
    stored.add_workflow_step(1, data::protocol::editing::default_step(StepsModel::CustomStep));
    // Created after the steps and the picture are set, so it counts only what the assignment
    // causes.
    QSignalSpy const reset(&model, &QAbstractItemModel::modelReset);

    *protocol = UndecidedProtocol(stored.data());

    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    // The picture of the step that stood in row 0 is gone with it.
    EXPECT_TRUE(model.decoded_image(0).isNull());
    // The new custom step in row 1 never had a picture, so the old one must not reappear there
    // either.
    EXPECT_TRUE(model.decoded_image(1).isNull());
}

} // namespace
