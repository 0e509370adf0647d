/*
 * Presents the running readout as a list with the newest measurement on top. At most one entry is
 * pending: its label and status are held here, and its row comes first until its reading is stored
 * in the assay, whose stored row then takes its place. The usual order of calls is add_new_entry,
 * set_measurement_result_for_current_entry, then a status of Done to close the entry. In the first
 * readout a reading is stored together with its label, while later readouts add readings to the
 * labels already there. A kinetic assay shows its stored series as a single row.
 */
#include "readout/pelquin/readouts_model.h"

#include "data/assay/label_identity.h"
#include "data/assay/pelquin/pelquin_assay.h"
#include "data/format/number_to_string.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <QDateTime>

#include <chrono>
#include <cmath>
#include <optional>

namespace readout::pelquin {

using data::well_data::ControlLabel;
using data::well_data::KnownLabel;
using data::well_data::Label;
using data::well_data::LabelType;
using data::well_data::UnknownLabel;

namespace detail {

// Holds the row arithmetic that the model's methods share. `pending_has_reading` is true only
// while `pending_label` is set.
class ReadoutsModelPrivate {
public:
    explicit ReadoutsModelPrivate(std::shared_ptr<data::assay::pelquin::PelquinAssay> assay) : assay(std::move(assay)) {}

    // Counts the readings of the current readout, not the labels the assay knows.
    [[nodiscard]] std::size_t stored() const { return assay->measurement_count(readout); }
    // Once the pending entry has its reading, that reading's stored row stands for it.
    [[nodiscard]] bool pending_row_shown() const { return pending_label && !pending_has_reading; }
    // The measurement index of a stored row.
    [[nodiscard]] std::size_t measurement_index(int row) const
    {
        // The single row of a kinetic series stands for its first measurement.
        if (assay->is_kinetic())
            return 0;
        // Rows run from newest to oldest, indices from oldest to newest. With three stored
        // readings below a pending row, row 1 gives 3 - 1 - 0 = 2 and row 3 gives 0. Not meant for
        // the pending row itself, which has no stored index; callers test is_pending_row first.
        auto const shown = pending_row_shown() ? 1 : 0;
        return stored() - 1 - static_cast<std::size_t>(row - shown);
    }
    [[nodiscard]] bool is_pending_row(int row) const { return row == 0 && pending_row_shown(); }
    [[nodiscard]] std::optional<Label> label_of(int row) const
    {
        // In a later readout the labels exist since the first one, and the next to be read is the
        // one after those already read: with two readings stored, index 2.
        if (is_pending_row(row))
            return readout == 0 ? pending_label : assay->label(stored());
        return assay->label(measurement_index(row));
    }

    // Counts from zero; zero is the readout that creates the labels.
    std::size_t readout = 0;
    // Belongs to the pending entry and means nothing without one; data() reports Done for the
    // other rows.
    ReadoutsModel::EntryStatus status = ReadoutsModel::Done;
    std::optional<Label> pending_label;
    // The pending entry's reading is stored already: a new reading replaces it, also when the
    // entry went back to Measuring for a re-measure.
    bool pending_has_reading = false;
    std::shared_ptr<data::assay::pelquin::PelquinAssay> assay;
};

} // namespace detail

namespace {

QString name_of(Label const& label)
{
    return std::visit([](auto const& l) { return QString::fromStdString(l.name); }, label);
}

// Whatever is neither a standard nor a sample is reported as Substraction, so B0 is never
// returned.
ReadoutsModel::WellLabelType well_type_of(Label const& label)
{
    if (std::holds_alternative<KnownLabel>(label))
        return ReadoutsModel::Standard;
    if (std::holds_alternative<UnknownLabel>(label))
        return ReadoutsModel::Sample;
    return ReadoutsModel::Substraction;
}

// Only a sample's name and dilution can be edited.
bool edit_label(Label& label, QVariant const& value, int role)
{
    // Works on the label it is given and leaves it unchanged when it returns false; writing it
    // back to the assay is up to the caller.
    auto* sample = std::get_if<UnknownLabel>(&label);
    if (!sample)
        return false;
    if (role == ReadoutsModel::NameRole) {
        sample->name = value.toString().toStdString();
        return true;
    }
    if (role == ReadoutsModel::SampleDilutionRole) {
        // A factor of zero or below (or not finite) would scale the result to nonsense.
        bool ok = false;
        // 2.5 is accepted; 0, -1, infinity and text that is no number are refused.
        auto const dilution = value.toFloat(&ok);
        if (!ok || !std::isfinite(dilution) || dilution <= 0.0F)
            return false;
        sample->dilution = dilution;
        return true;
    }
    return false;
}

} // namespace

ReadoutsModel::ReadoutsModel(std::shared_ptr<data::assay::pelquin::PelquinAssay> assay)
    : d(std::make_unique<detail::ReadoutsModelPrivate>(std::move(assay)))
{
}

ReadoutsModel::~ReadoutsModel() = default;

void ReadoutsModel::add_new_entry(WellLabelType type)
{
    switch (type) {
    case Sample: {
        // The visible name counts from one and the short name from zero: with two samples stored,
        // the next is "#3" and "SP_2".
        auto const count = d->assay->measurement_count(LabelType::Samples, d->readout);
        UnknownLabel label;
        label.name = (qtTrId("well-label-sample") + QStringLiteral(" #%1").arg(count + 1)).toStdString();
        label.short_name = "SP_" + std::to_string(count);
        add_new_entry(Label{label});
        return;
    }
    case Standard: {
        auto const count = d->assay->measurement_count(LabelType::Standards, d->readout);
        KnownLabel label;
        label.name = qtTrId("well-label-standard").toStdString();
        label.short_name = "ST_" + std::to_string(count);
        add_new_entry(Label{label});
        return;
    }
    case Substraction: {
        ControlLabel label;
        label.name = qtTrId("well-label-blank").toStdString();
        label.short_name = "BK";
        add_new_entry(Label{label});
        return;
    }
    // Opens no entry.
    case B0:
        return;
    }
}

// There is never a second pending entry: an open one is replaced in its row, and a row is inserted
// only when none is open.
void ReadoutsModel::add_new_entry(Label const& label)
{
    if (d->pending_label && d->pending_has_reading) {
        // The reading still waiting for a re-measure is dropped and the entry starts over in its
        // row: the rows keep their number.
        d->assay->remove_last_measurement(d->readout);
        // With three stored readings, the dropped one included, the list had three rows; now it
        // has two stored rows and the pending one.
        d->pending_label = label;
        d->pending_has_reading = false;
        d->status = WaitingForCuvette;
    } else if (d->pending_label) {
        d->pending_label = label;
        d->status = WaitingForCuvette;
    } else {
        // The row count changes as soon as `pending_label` is set, so that has to happen between
        // the begin and end calls, or attached views lose track of the rows.
        beginInsertRows({}, 0, 0);
        d->pending_label = label;
        d->status = WaitingForCuvette;
        endInsertRows();
    }
    // Without a list of roles, views read the whole row again, as the label, the status and the
    // value may all have changed.
    Q_EMIT dataChanged(index(0), index(0));
}

void ReadoutsModel::set_status_for_current_entry(EntryStatus status)
{
    // Without an open entry the call is ignored, and an unchanged status raises no signals.
    if (!d->pending_label || d->status == status)
        return;
    d->status = status;
    // Closing the entry leaves its reading in the assay as an ordinary stored row.
    if (status == Done) {
        d->pending_label.reset();
        d->pending_has_reading = false;
    }
    // Which row can be removed shifts here: row 1 while the pending entry has no reading, no row
    // while a reading can still be re-measured, and row 0 once the entry is closed.
    if (status == Done || status == WaitingForCuvetteRemovalOrRemeasure) {
        Q_EMIT dataChanged(index(0), index(0), {RemovableRole});
        if (rowCount() > 1)
            Q_EMIT dataChanged(index(1), index(1), {RemovableRole});
    }
    Q_EMIT dataChanged(index(0), index(0), {MeasurementValueRole, MeasurementTimestampRole, StatusRole});
}

void ReadoutsModel::set_measurement_result_for_current_entry(float value)
{
    if (!d->pending_label)
        return;
    // A re-measure takes the old reading out before the new one is added, so one entry never
    // counts twice.
    if (d->pending_has_reading)
        d->assay->remove_last_measurement(d->readout);
    d->pending_has_reading = true;
    data::assay::WellMeasurement const reading{.value = static_cast<double>(value),
                                               .timestamp = std::chrono::system_clock::now(),
                                               .quantity = {}};
    // No row signals are needed outside a kinetic assay: two stored rows plus the pending one
    // become three stored rows. The new value is announced by the status change that the caller
    // makes next.
    if (d->readout == 0)
        d->assay->add_measurement(reading, *d->pending_label);
    else
        d->assay->add_subsequent_measurement(reading, d->readout);
}

bool ReadoutsModel::current_entry_has_reading() const { return d->pending_label && d->pending_has_reading; }

// Stores a reading without going through the pending entry, which stays open and untouched.
void ReadoutsModel::add_measurement(data::assay::WellMeasurement const& reading, Label const& label)
{
    // A kinetic list shows one row for the whole series: it grows with the first reading only.
    bool const grows = d->readout == 0 && (!d->assay->is_kinetic() || d->stored() == 0);
    // A pending row keeps its place on top, so the new stored row goes in below it.
    auto const row = d->pending_row_shown() ? 1 : 0;
    if (grows)
        beginInsertRows({}, row, row);
    d->assay->add_measurement(reading, label);
    if (grows)
        endInsertRows();
}

void ReadoutsModel::remove_unfinished_entries()
{
    if (!d->pending_label)
        return;
    // A reading already taken is kept: the entry is merely closed, and its row remains as a stored
    // one.
    if (d->pending_has_reading) {
        d->pending_label.reset();
        d->pending_has_reading = false;
        return;
    }
    beginRemoveRows({}, 0, 0);
    d->pending_label.reset();
    endRemoveRows();
}

void ReadoutsModel::remove_last_entry()
{
    // An open entry without a reading goes first, and the newest stored reading goes as well:
    // three stored rows and a pending one become two rows. If the open entry has its reading, that
    // reading is the one removed.
    remove_unfinished_entries();
    if (d->stored() == 0)
        return;
    // A kinetic list's one row goes with the series' last reading only.
    bool const shrinks = !d->assay->is_kinetic() || d->stored() == 1;
    if (shrinks)
        beginRemoveRows({}, 0, 0);
    d->assay->remove_last_measurement(d->readout);
    if (shrinks)
        endRemoveRows();
    // The row that moved to the top can now be removed in its turn.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(0), {RemovableRole});
}

std::size_t ReadoutsModel::current_readouts_sample_count() const
{
    return d->assay->measurement_count(LabelType::Samples, d->readout);
}

std::size_t ReadoutsModel::current_readout() const { return d->readout; }

void ReadoutsModel::set_next_readout()
{
    // A full reset, because the rows now reflect the readings of another readout. A reading
    // already stored for the pending entry stays in the assay.
    beginResetModel();
    d->pending_label.reset();
    d->pending_has_reading = false;
    ++d->readout;
    endResetModel();
}

int ReadoutsModel::rowCount(QModelIndex const& parent) const
{
    // A flat list: no row has children.
    if (parent.isValid())
        return 0;
    auto const stored = d->stored();
    // Forty stored kinetic readings still make one row; a pending entry without a reading adds a
    // second.
    auto const stored_rows = d->assay->is_kinetic() ? (stored > 0 ? 1 : 0) : stored;
    return static_cast<int>(stored_rows) + (d->pending_row_shown() ? 1 : 0);
}

QVariant ReadoutsModel::data(QModelIndex const& index, int role) const
{
    // A view may ask with an index from before a removal, so the row is checked before anything is
    // looked up.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    auto const row = index.row();
    auto const pending = d->is_pending_row(row);
    auto const label = d->label_of(row);
    // The pending row has no stored reading, so its value shows as "---" and its time stays
    // invalid.
    auto const reading = pending ? std::nullopt : d->assay->measurement(d->measurement_index(row), d->readout);
    auto const protocol = d->assay->pelquin_protocol_ptr();
    switch (role) {
    case StatusRole:
        // The pending entry stays in row 0 after its reading is stored, so its status, such as
        // waiting for removal, still shows there.
        return QVariant::fromValue(row == 0 && d->pending_label ? d->status : Done);
    case WellTypeRole:
        return label ? QVariant::fromValue(well_type_of(*label)) : QVariant{};
    case NameRole:
        return label ? name_of(*label) : QVariant{};
    case WithDilutionRole:
        return label && std::holds_alternative<UnknownLabel>(*label) && protocol && protocol->with_dilution();
    case SampleDilutionRole:
        if (auto const* sample = label ? std::get_if<UnknownLabel>(&*label) : nullptr)
            return sample->dilution;
        return {};
    case WithConcentrationRole:
        return label && std::holds_alternative<KnownLabel>(*label) && protocol
               && protocol->analysis() == data::protocol::Analysis::Regression;
    case ConcentrationRole:
        if (auto const* standard = label ? std::get_if<KnownLabel>(&*label) : nullptr)
            return standard->concentration;
        return {};
    case ConcentrationUnitRole:
        if (label && std::holds_alternative<KnownLabel>(*label) && protocol)
            return QString::fromStdString(protocol->evaluation_unit());
        return {};
    case MeasurementTimestampRole:
        if (!reading)
            return QDateTime{};
        return QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(reading->timestamp.time_since_epoch()).count());
    case MeasurementValueRole:
        if (!reading)
            return QStringLiteral("---");
        return data::format::number_to_string(reading->value, {.format = 'f', .precision = 3, .truncate = false});
    case RemovableRole:
        // The same shift that set_status_for_current_entry announces; the two have to agree.
        return (row == 1 && d->pending_row_shown()) || (row == 0 && !d->pending_label);
    case NumberRole: {
        auto const type = label ? data::assay::label_type_of(*label) : std::nullopt;
        // Depends on the label's type and not on the row: with two samples stored in this readout,
        // a sample row gives 3.
        return type ? static_cast<qulonglong>(d->assay->measurement_count(*type, d->readout) + 1) : QVariant{};
    }
    default:
        return {};
    }
}

bool ReadoutsModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    auto const stored = d->stored();
    // The distance from the count to the index of row 0. With three readings stored and nothing
    // pending, row 0 is 3 - 1 - 0 = 2; below a pending row without a reading, row 1 is 3 - 0 - 1 =
    // 2 as well.
    auto const offset = (!d->pending_label || d->pending_has_reading) ? 1U : 0U;
    bool accepted = false;
    if (d->pending_label && index.row() == 0) {
        accepted = edit_label(*d->pending_label, value, role);
        // In the first readout a label without a reading is known only here and reaches the assay
        // with the reading; in the other cases the assay holds it already and has to be updated
        // too.
        if (accepted && (d->pending_has_reading || d->readout != 0))
            d->assay->update_label(stored - offset, *d->pending_label);
    } else if (role == NameRole || role == SampleDilutionRole) {
        auto const row = stored - offset - static_cast<std::size_t>(index.row());
        // The edit is made on the label fetched here and written back only if it was accepted.
        auto label = d->assay->label(row);
        accepted = label && edit_label(*label, value, role);
        if (accepted)
            d->assay->update_label(row, *label);
    }
    if (accepted)
        Q_EMIT dataChanged(index, index, {role});
    return accepted;
}

Qt::ItemFlags ReadoutsModel::flags(QModelIndex const& index) const
{
    auto flags = QAbstractListModel::flags(index);
    // Marks the open sample of the first readout as editable for views; setData does not consult
    // this flag and applies its own rules.
    if (index.row() == 0 && d->readout == 0 && d->pending_label && std::holds_alternative<UnknownLabel>(*d->pending_label))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QHash<int, QByteArray> ReadoutsModel::roleNames() const
{
    // QML delegates address roles by these strings, so the C++ compiler does not notice when a
    // rename breaks one.
    return {
        {StatusRole, "status"},
        {WellTypeRole, "well_type"},
        {NameRole, "name"},
        {WithDilutionRole, "with_dilution"},
        {SampleDilutionRole, "sample_dilution"},
        {WithConcentrationRole, "with_concentration"},
        {ConcentrationRole, "concentration"},
        {ConcentrationUnitRole, "concentration_unit"},
        {MeasurementTimestampRole, "measurement_timestamp"},
        {MeasurementValueRole, "measurement_value"},
        {RemovableRole, "removable"},
        {NumberRole, "number"},
    };
}

} // namespace readout::pelquin
