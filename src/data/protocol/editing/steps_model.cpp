/*
 * Presents a protocol's workflow steps as rows for Qt views and sends edits back to the protocol.
 * An edit copies the step, changes the copy and hands it to the protocol. The views hear of it
 * only when the protocol's signal comes back to the on_ handlers, which also keep the picture
 * cache in line with the rows. A step is a variant of kinds, and the helpers at the top test at
 * compile time which fields a kind has. Two pointers hold the protocol: one for showing, one for
 * changing, the second being null in a read-only model.
 */
#include "data/protocol/editing/steps_model.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_enums.h"
#include "data/protocol/step_wait_unit.h"
#include "data/protocol/workflow_step_limits.h"

#include <boost/uuid/random_generator.hpp>
#include <fmt/format.h>

#include <QBuffer>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace data::protocol::editing {

namespace {

using Steps = osr::foundation::data::module::v1::WorkflowSteps;
using WaitUnit = Steps::TimeUnit;

// Takes a plain int so that a raw value can be tested before it is trusted as a unit. The range
// test holds only while Seconds is the lowest and Hours the highest of the enumerators, with no
// gap between them.
bool is_known_unit(int unit)
{
    return unit >= static_cast<int>(WaitUnit::Seconds) && unit <= static_cast<int>(WaitUnit::Hours);
}

// The role's value for a step of any kind; an invalid QVariant for a role the kind lacks.
QVariant common_value(StepsModel::Step const& step, int role)
{
    // The lambda is compiled once per step kind. A block whose requires test fails is dropped for
    // that kind, so a role such as ImageEnabled on a timer step falls through to the empty
    // QVariant at the end.
    return std::visit(
        [role](auto const& alternative) -> QVariant {
            switch (role) {
            case StepsModel::Name:
                return QString::fromStdString(alternative.name);
            case StepsModel::Description:
                return QString::fromStdString(alternative.description);
            default:
                break;
            }
            if constexpr (requires { alternative.wait_time_unit; }) {
                if (role == StepsModel::WaitTimeInSec)
                    return QVariant::fromValue<qint64>(alternative.wait_time_seconds);
                // The stored unit goes out as the enum of this namespace with its number
                // unchanged, so the enumerators of both enums must keep the same numbers.
                if (role == StepsModel::WaitTimeUnit)
                    return QVariant::fromValue(static_cast<TimeUnit>(alternative.wait_time_unit));
            }
            if constexpr (requires { alternative.picture_enabled; }) {
                if (role == StepsModel::WaitTimeEnabled)
                    return alternative.wait_time_enabled;
                if (role == StepsModel::ImageEnabled)
                    return alternative.picture_enabled;
            }
            return {};
        },
        step.as_variant());
}

// The picture as PNG bytes; empty for a null image.
std::string png_bytes(QImage const& image)
{
    // The buffer writes into this array, so the array must be declared first and outlive it.
    // QImage::save needs a device that is already open for writing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// What `setData` writes into a copy of the step; false for a role the step's kind does not have.
bool write_value(StepsModel::Step& step, int role, QVariant const& value)
{
    // The Type, Removable and WaitTimeUnit roles end in false here. The unit is missing on
    // purpose: changing it also changes the seconds, so setData sends it to set_wait_unit instead.
    return std::visit(
        [role, &value](auto& alternative) {
            if (role == StepsModel::Name) {
                alternative.name = value.toString().toStdString();
                return true;
            }
            if (role == StepsModel::Description) {
                alternative.description = value.toString().toStdString();
                return true;
            }
            if constexpr (requires { alternative.wait_time_seconds; }) {
                if (role == StepsModel::WaitTimeInSec) {
                    // A value that is not a number becomes 0, as toLongLong does.
                    alternative.wait_time_seconds = value.toLongLong();
                    return true;
                }
            }
            if constexpr (requires { alternative.picture; }) {
                if (role == StepsModel::WaitTimeEnabled) {
                    alternative.wait_time_enabled = value.toBool();
                    return true;
                }
                if (role == StepsModel::ImageEnabled) {
                    alternative.picture_enabled = value.toBool();
                    return true;
                }
                if (role == StepsModel::Image) {
                    // The picture is encoded again as PNG whatever format it was read from. A null
                    // image stores empty content, which decoded_image turns back into a null
                    // image.
                    alternative.picture.set_content(png_bytes(value.value<QImage>()));
                    return true;
                }
            }
            return false;
        },
        step.as_variant());
}

// Gives 0 for a kind without a wait, so callers that must tell that from a real wait of 0 s have
// to check the kind or its unit.
std::int64_t wait_seconds(StepsModel::Step const& step)
{
    return std::visit(
        [](auto const& alternative) -> std::int64_t {
            if constexpr (requires { alternative.wait_time_seconds; })
                return alternative.wait_time_seconds;
            else
                return 0;
        },
        step.as_variant());
}

// Leaves the stored seconds alone: a step of 300 s switched from minutes to hours still holds 300
// until set_wait_unit writes the new number. Does nothing for a kind without a unit.
void change_wait_unit(StepsModel::Step& step, WaitUnit unit)
{
    std::visit(
        [unit](auto& alternative) {
            if constexpr (requires { alternative.wait_time_unit; })
                alternative.wait_time_unit = unit;
        },
        step.as_variant());
}

} // namespace

// Only the step is built here; it reaches the protocol through add_step. The custom step's 300 s
// in minutes reads as 5 to the user.
StepsModel::Step default_step(StepsModel::StepType type)
{
    switch (type) {
    case StepsModel::TimerStep:
        return Steps::Timer{.wait_time_seconds = 0, .wait_time_unit = WaitUnit::Minutes};
    case StepsModel::CustomStep: {
        Steps::Custom step{.wait_time_seconds = 300, .wait_time_unit = WaitUnit::Minutes};
        step.picture.id = boost::uuids::random_generator()();
        return step;
    }
    default:
        return Steps::Readout{};
    }
}

// The variant index is used as the enum value, so reordering the stored alternatives or the
// StepType enumerators would give steps the wrong type.
StepsModel::StepType type(StepsModel::Step const& step)
{
    return static_cast<StepsModel::StepType>(step.index());
}

// There is no default case, so a damaged number cast to the enum falls out of the switch and
// throws. Code that handles stored units tests them with is_known_unit first.
std::int64_t time_unit_in_sec(WaitUnit unit)
{
    switch (unit) {
    case WaitUnit::Seconds:
        return 1;
    case WaitUnit::Minutes:
        return 60;
    case WaitUnit::Hours:
        return 3600;
    }
    throw std::runtime_error(fmt::format("Unknown time unti step: {}", static_cast<int>(unit)));
}

namespace detail {

// Holds the protocol pointers and the picture cache. A null read means no protocol and a null edit
// means read-only; when edit is set, both point to the same protocol. The cache may be shorter
// than the list, because it only grows when decoded_image is asked for a picture.
class StepsModelPrivate {
public:
    explicit StepsModelPrivate(StepsModel* model) : model(model) {}

    // Needs a protocol and a row inside the list. A row outside it, negative ones included since
    // the cast makes them huge, throws std::out_of_range from at. The reference points into the
    // protocol's own list, so copy the step before changing anything.
    [[nodiscard]] StepsModel::Step const& step(int row) const
    {
        return read->workflow_steps().at(static_cast<std::size_t>(row));
    }
    [[nodiscard]] bool editable() const { return edit != nullptr; }

    void connect_protocol();
    // Only added and removed steps change how full the list is.
    void follow_fullness();
    void on_added(std::size_t row);
    void on_removed(std::size_t row);
    void on_changed(std::size_t row);
    void on_moved(std::size_t start, std::size_t count, std::size_t end);
    void on_replaced();
    bool set_wait_unit(int row, QVariant const& value);

    StepsModel* model;
    std::shared_ptr<BaseProtocol const> read;
    std::shared_ptr<BaseProtocol> edit;
    // One entry per row at most: empty means not decoded yet, a null image means no picture.
    mutable std::vector<std::optional<QImage>> images;
};

// The model is the context object of each connection, so they end with the model, and set_protocol
// can cut them all with one disconnect. Called again for each new protocol.
void StepsModelPrivate::connect_protocol()
{
    if (!read)
        return;
    auto const* protocol = read.get();
    QObject::connect(protocol, &BaseProtocol::workflow_step_added, model, [this](std::size_t i) { on_added(i); });
    QObject::connect(protocol, &BaseProtocol::workflow_step_removed, model, [this](std::size_t i) { on_removed(i); });
    QObject::connect(protocol, &BaseProtocol::workflow_step_changed, model, [this](std::size_t i) { on_changed(i); });
    QObject::connect(protocol, &BaseProtocol::workflow_steps_moved, model,
                     [this](std::size_t start, std::size_t count, std::size_t end) { on_moved(start, count, end); });
    QObject::connect(protocol, &BaseProtocol::record_replaced, model, [this] { on_replaced(); });
}

// Connects the model to its own signals, so once per model is enough: calling it again for a new
// protocol would emit full_changed twice. The signal is sent without comparing, so it can arrive
// while the value of full stays the same.
void StepsModelPrivate::follow_fullness()
{
    auto const changed = [this] { Q_EMIT model->full_changed(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, changed);
}

void StepsModelPrivate::on_added(std::size_t row)
{
    auto const i = static_cast<int>(row);
    // The cache is shifted between begin and end, so views that react to the end signal find
    // pictures on the right rows. With three entries and a step added at 1, entries 1 and 2 become
    // 2 and 3 and the new entry 1 is undecoded. A row past the cache's end has no valid insert
    // position, so the cache is dropped and refilled on demand.
    model->beginInsertRows({}, i, i);
    if (row > images.size())
        images.clear();
    else
        images.insert(images.begin() + i, std::nullopt);
    model->endInsertRows();
}

void StepsModelPrivate::on_removed(std::size_t row)
{
    auto const i = static_cast<int>(row);
    // Erasing pulls the later pictures up with their steps. If the cache does not reach the row,
    // it is emptied, which costs only new decoding.
    model->beginRemoveRows({}, i, i);
    if (row < images.size())
        images.erase(images.begin() + i);
    else
        images.clear();
    model->endRemoveRows();
}

void StepsModelPrivate::on_changed(std::size_t row)
{
    // The entry is emptied before the signal goes out, because a view may ask for the picture
    // while handling it. Without a role list, dataChanged stands for all roles.
    if (row < images.size())
        images[row].reset();
    auto const at = model->index(static_cast<int>(row));
    Q_EMIT model->dataChanged(at, at);
}

// The protocol moves the block [start, start + count) so that it lands before the step that stood
// at `end`, in both directions: that is Qt's destination row. Qt refuses the moves that leave the
// order as it is (end equal to start or to start + count), and so does nothing need telling then.
void StepsModelPrivate::on_moved(std::size_t start, std::size_t count, std::size_t end)
{
    // Qt takes the last row inclusively. With steps A B C D E, start 1, count 2 and end 4, rows 1
    // to 2 move before E and give A D B C E. The cache is emptied rather than reordered, and
    // endMoveRows may only follow a beginMoveRows that returned true.
    auto const first = static_cast<int>(start);
    auto const last = static_cast<int>(start + count) - 1;
    auto const moving = model->beginMoveRows({}, first, last, {}, static_cast<int>(end));
    images.clear();
    if (moving)
        model->endMoveRows();
}

// A record taken in place brings other steps, told by no step signal; their pictures are its own.
void StepsModelPrivate::on_replaced()
{
    model->beginResetModel();
    images.clear();
    model->endResetModel();
}

// The number shown stays and its unit changes: 300 s shown as 5 minutes become 5 hours. From a
// unit outside seconds, minutes and hours (a damaged document) no number was shown: the stored
// seconds stay as they are, and the step is repaired.
bool StepsModelPrivate::set_wait_unit(int row, QVariant const& value)
{
    // For 300 s in minutes set to hours: 300 / 60 gives 5, and 5 * 3600 gives 18000 s. The
    // division is a whole-number one, so 90 s in minutes counts as 1.
    auto step = this->step(row);
    auto const old_unit = wait_unit(step);
    auto const new_unit = value.toInt();
    if (!old_unit || !is_known_unit(new_unit))
        return false;
    auto const unit = static_cast<WaitUnit>(new_unit);
    std::int64_t seconds = wait_seconds(step);
    // The known-unit test must come first, as time_unit_in_sec throws for other units. When it
    // fails, the multiplication is skipped and seconds keeps the stored value. An overflow returns
    // before anything has been written.
    if (is_known_unit(static_cast<int>(*old_unit))
        && __builtin_mul_overflow(time_unit_in_sec(unit), wait_seconds(step) / time_unit_in_sec(*old_unit), &seconds))
        return false;
    change_wait_unit(step, unit);
    // The unit is stored before the seconds because setData copies the step from the protocol
    // again: its copy then already carries the new unit.
    if (!edit->update_workflow_step(static_cast<std::size_t>(row), step))
        return false;
    return model->setData(model->index(row), QVariant::fromValue<qint64>(seconds), StepsModel::WaitTimeInSec);
}

} // namespace detail

// The edit pointer stays null, and that alone makes the model read-only: the changing methods test
// it before they act.
StepsModel::StepsModel(std::shared_ptr<BaseProtocol const> protocol)
    : d(std::make_unique<detail::StepsModelPrivate>(this))
{
    d->read = std::move(protocol);
    d->connect_protocol();
    d->follow_fullness();
}

StepsModel::StepsModel(std::shared_ptr<BaseProtocol> protocol) : d(std::make_unique<detail::StepsModelPrivate>(this))
{
    // Copied here and moved on the next line; in the other order the read pointer would be left
    // null.
    d->read = protocol;
    d->edit = std::move(protocol);
    d->connect_protocol();
    d->follow_fullness();
}

StepsModel::~StepsModel() = default;

void StepsModel::set_protocol(std::shared_ptr<BaseProtocol> protocol)
{
    // Both pointers are compared, so a model built read-only on this same protocol passes the test
    // and becomes editable.
    if (protocol == d->read && protocol == d->edit)
        return;
    beginResetModel();
    // Needs the old pointer, so it comes before the assignment. Signals left connected would
    // announce the old protocol's changes as rows of the new list.
    if (d->read)
        disconnect(d->read.get(), nullptr, this, nullptr);
    d->read = protocol;
    d->edit = std::move(protocol);
    d->images.clear();
    d->connect_protocol();
    endResetModel();
}

QImage StepsModel::decoded_image(int row) const
{
    if (row < 0 || !d->read || row >= rowCount())
        return {};
    auto const rows = static_cast<std::size_t>(rowCount());
    // New entries start out undecoded and are filled one by one when asked for.
    if (d->images.size() != rows)
        d->images.resize(rows);
    auto& entry = d->images[static_cast<std::size_t>(row)];
    if (!entry) {
        // Readout and timer steps give a null pointer here and get a null image, which is cached
        // too. Bytes that cannot be decoded also end as a cached null image, so they are not tried
        // again until the step changes.
        auto const* custom = std::get_if<Steps::Custom>(&d->step(row).as_variant());
        entry = custom == nullptr ? QImage() : QImage::fromData(QByteArray::fromStdString(custom->picture.content()));
    }
    return *entry;
}

bool StepsModel::full() const
{
    if (!d->read)
        return false;
    auto const& steps = d->read->workflow_steps();
    // Either limit is enough: a list with room for more steps still counts as full once it has its
    // most custom steps.
    return steps.size() >= max_workflow_steps || custom_step_count(steps) >= max_custom_workflow_steps;
}

int StepsModel::max_custom_steps()
{
    return static_cast<int>(max_custom_workflow_steps);
}

int StepsModel::rowCount(QModelIndex const& /*parent*/) const
{
    return d->read ? static_cast<int>(d->read->workflow_steps().size()) : 0;
}

QVariant StepsModel::data(QModelIndex const& index, int role) const
{
    // hasIndex turns away rows and columns outside the list, the -1 of an invalid index included,
    // before the step is fetched.
    if (!d->read || !hasIndex(index.row(), index.column()))
        return {};
    auto const& step = d->step(index.row());
    switch (role) {
    case Type:
        return QVariant::fromValue(type(step));
    case Image:
        return decoded_image(index.row());
    case Removable:
        // Tells views which steps to offer for deletion. The model does not check it again:
        // remove_step passes its index to the protocol as it is.
        return type(step) == CustomStep;
    default:
        return common_value(step, role);
    }
}

bool StepsModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!d->read || !d->edit || !index.isValid() || index.row() >= rowCount())
        return false;
    auto const row = index.row();
    if (role == WaitTimeUnit)
        return d->set_wait_unit(row, value);
    // Works on a copy, so a role the step lacks leaves the protocol untouched. No dataChanged is
    // sent here, since on_changed sends it when the protocol reports the update.
    auto step = d->step(row);
    if (!write_value(step, role, value) || !d->edit->update_workflow_step(static_cast<std::size_t>(row), step))
        return false;
    // The protocol's change signal emptied the entry; the picture just written needs no decoding.
    if (role == Image && static_cast<std::size_t>(row) < d->images.size())
        d->images[static_cast<std::size_t>(row)] = value.value<QImage>();
    return true;
}

QHash<int, QByteArray> StepsModel::roleNames() const
{
    // QML delegates reach the roles by these strings, so renaming one breaks the delegates that
    // use it.
    return {{Type, "type"},
            {Name, "name"},
            {Description, "description"},
            {WaitTimeInSec, "wait_time_in_sec"},
            {WaitTimeEnabled, "wait_time_enabled"},
            {WaitTimeUnit, "wait_time_unit"},
            {Image, "image"},
            {ImageEnabled, "image_enabled"},
            {Removable, "removable"}};
}

Qt::ItemFlags StepsModel::flags(QModelIndex const& index) const
{
    auto const flags = QAbstractListModel::flags(index);
    return d->editable() ? flags | Qt::ItemIsEditable : flags;
}

bool StepsModel::moveRows(QModelIndex const& /*source_parent*/, int source_row, int count,
                          QModelIndex const& /*destination_parent*/, int destination_child)
{
    // Negative numbers are stopped here because the casts below would make them huge. The
    // destination is the row before which the block lands, counted before the move, which is also
    // how the protocol counts it. The views are told by on_moved.
    if (!d->editable() || source_row < 0 || count < 1 || destination_child < 0)
        return false;
    return d->edit->move_workflow_steps(static_cast<std::size_t>(source_row), static_cast<std::size_t>(count),
                                        static_cast<std::size_t>(destination_child));
}

Qt::DropActions StepsModel::supportedDropActions() const
{
    return d->editable() ? Qt::MoveAction : Qt::IgnoreAction;
}

bool StepsModel::add_step(StepType type, std::size_t index)
{
    if (!d->editable())
        return false;
    // An index past the end appends: the protocol would fill the gap with steps nobody asked for.
    auto const at = std::min(index, static_cast<std::size_t>(rowCount()));
    // The new row is announced by on_added when the protocol signals it, so there is no
    // beginInsertRows here.
    return d->edit->add_workflow_step(at, default_step(type));
}

void StepsModel::remove_step(std::size_t index)
{
    if (d->editable())
        d->edit->remove_workflow_step(index);
}

void StepsModel::set_custom_image(QUrl const& url, std::size_t index)
{
    if (!d->editable() || index >= static_cast<std::size_t>(rowCount()))
        return;
    // Goes through setData, so the picture is stored as PNG and put in the cache at once. A URL
    // that names no local file gives a null picture and so clears the stored one. Steps without a
    // picture refuse the role and stay as they are.
    setData(this->index(static_cast<int>(index)), QImage(url.toLocalFile()), Image);
}

} // namespace data::protocol::editing
