/*
 * Holds the record of a fluorescence plate protocol and gives typed and QML access to its readout
 * settings. The setters share one path: refuse a restricted part, return on an equal value, store,
 * log, signal, and call touch_and_store() last. The QML variants convert their arguments and then
 * use the same setters, as does clearing a restricted part. Assignment replaces the record through
 * replace_record().
 */
#include "data/protocol/miravex/miravex_protocol.h"

#include "data/meta/meta_row.h"
#include "data/protocol/plate/detail/record_plate_protocol_impl.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/plate/plate_workflow_steps.h"
#include "devices/fluorescence_measurement.h"
#include "log/identity.h"

#include <fmt/format.h>

#include <QUuid>

#include <limits>

namespace data::protocol::miravex {

namespace detail {

// The accessors, the setters and record() all work on this one record.
class MiravexProtocolPrivate {
public:
    explicit MiravexProtocolPrivate(MiravexProtocol::Data record) : record(std::move(record)) {}

    MiravexProtocol::Data record;
};

} // namespace detail

namespace {

namespace common = osr::foundation::data::common;
using Orientation = MiravexProtocol::Orientation;

// Must equal the time in default_readout_config(). If the two differed,
// restricted_part_has_content() would report a new protocol as already edited.
constexpr std::uint16_t default_integration_time = 2000;

using protocol::detail::app_log;

// QML hands over numbers that a 16-bit setting cannot hold; they are refused, not wrapped round.
bool fits_in_16_bits(int value)
{
    // Accepts 0 to 65535. A plain cast would turn 70000 into 4464.
    return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
}

meta::MetaRow parameter_row(std::string name, std::string value, meta::MetaKind kind = meta::MetaKind::Text)
{
    return meta::MetaRow{std::string(meta::META_SECTION_PARAMETERS), std::move(name), std::move(value), kind};
}

// Shows the first set only, however many there are, and dashes when there is none.
std::string filter_set_text(std::vector<MiravexProtocol::FilterSet> const& filter_sets)
{
    if (filter_sets.empty())
        return "---";
    return MiravexProtocol::filter_set_quantity(filter_sets.front());
}

std::string integration_time_text(std::uint16_t milliseconds)
{
    // Three times have a preset's name; any other is written as a number, so 500 gives "500 ms".
    switch (milliseconds) {
    case 100: return "integration-preset-rapid";
    case 2000: return "integration-preset-sensitive";
    case 20000: return "integration-time-ultra-sensitive";
    default: return fmt::format("{} ms", milliseconds);
    }
}

std::string orientation_text(Orientation orientation)
{
    switch (orientation) {
    case Orientation::Top: return "workflow-orientation-top";
    case Orientation::Bottom: return "workflow-orientation-bottom";
    // Auto leaves the switch and shares the last return with values outside the enum, so every
    // path returns a text.
    case Orientation::Auto: break;
    }
    return "workflow-orientation-auto";
}

} // namespace

MiravexProtocol::MiravexProtocol() : RecordPlateProtocol(protocol_type_id), d(std::make_unique<detail::MiravexProtocolPrivate>(Data{}))
{
    auto& record = d->record;
    record.common.type = static_cast<std::int32_t>(common::v1::CommonBase::Type::Miravex);
    record.common.creator_name = "Miravex";
    record.common.creator_version = std::string(identity::version);
    // Set by this constructor alone; those that take a record keep the value it brings.
    record.fresh = true;
    // A copy of the shared default, so later edits stay in this protocol. It brings no filter set.
    record.readout_config = default_readout_config();
    set_base_workflow_steps(plate::plate_workflow_steps());
}

// The copy gets a private object of its own, so the two protocols can be edited independently.
MiravexProtocol::MiravexProtocol(MiravexProtocol const& other)
    : RecordPlateProtocol(other), d(std::make_unique<detail::MiravexProtocolPrivate>(other.d->record))
{
}

// Moves the record out but leaves the other's private object in place, so the source can still be
// destroyed or assigned to.
MiravexProtocol::MiravexProtocol(MiravexProtocol&& other)
    : RecordPlateProtocol(std::move(other)), d(std::make_unique<detail::MiravexProtocolPrivate>(std::move(other.d->record)))
{
}

// Takes the record as it is: type, creator and readout settings are not filled in here as they are
// for a new protocol.
MiravexProtocol::MiravexProtocol(Data const& data)
    : RecordPlateProtocol(protocol_type_id), d(std::make_unique<detail::MiravexProtocolPrivate>(data))
{
}

MiravexProtocol::MiravexProtocol(Data&& data)
    : RecordPlateProtocol(protocol_type_id), d(std::make_unique<detail::MiravexProtocolPrivate>(std::move(data)))
{
}

MiravexProtocol& MiravexProtocol::operator=(MiravexProtocol const& other)
{
    // Assigning a protocol to itself replaces nothing.
    if (this != &other)
        replace_record(other.d->record);
    return *this;
}

MiravexProtocol& MiravexProtocol::operator=(MiravexProtocol&& other) noexcept
{
    // Without this check, a protocol assigned to itself would move from its own record.
    if (this != &other) {
        PlateProtocol::operator=(std::move(other));
        replace_record(std::move(other.d->record));
    }
    return *this;
}

MiravexProtocol::~MiravexProtocol() = default;

MiravexProtocol::Data MiravexProtocol::data() const
{
    // Returns a copy, so changing the result does not change the protocol.
    return d->record;
}

// Writes lower before upper, although the struct has them the other way round. The default set
// reads "Ex 426-498 nm, Em 507-584 nm".
std::string MiravexProtocol::filter_set_quantity(FilterSet const& set)
{
    return fmt::format("Ex {}-{} nm, Em {}-{} nm", set.excitation_wavelength_lower_bound,
                       set.excitation_wavelength_upper_bound, set.measurement_wavelength_lower_bound,
                       set.measurement_wavelength_upper_bound);
}

// Works on a bare record without a protocol object. The texts keep the stored order, and equal
// sets give equal texts.
std::vector<std::string> MiravexProtocol::plate_quantities_of(Data const& record)
{
    std::vector<std::string> quantities;
    for (auto const& set : record.readout_config.filter_sets)
        quantities.push_back(filter_set_quantity(set));
    return quantities;
}

std::vector<MiravexProtocol::FilterSet> MiravexProtocol::filter_sets() const
{
    return d->record.readout_config.filter_sets;
}

void MiravexProtocol::set_filter_sets(std::vector<FilterSet> const& filter_sets)
{
    // Asked before the comparison, so a restricted part turns down even a value it already holds.
    if (refuses_edit(RestrictionKey::FilterSet))
        return;
    // The whole list is compared, order included; the same sets in another order count as a
    // change.
    if (filter_sets == d->record.readout_config.filter_sets)
        return;
    d->record.readout_config.filter_sets = filter_sets;
    app_log()->debug("Setting readout filter sets of protocol {} to {} sets.", *this, filter_sets.size());
    // Emitted once the record holds the new sets, so a receiver that reads them back gets the new
    // list.
    Q_EMIT filter_sets_changed();
    touch_and_store();
}

// Gives each set as a map of four bounds, widened to int, the type set_filter_set() takes them
// back in.
QVariantList MiravexProtocol::filter_sets_qml() const
{
    QVariantList list;
    for (auto const& filter_set : d->record.readout_config.filter_sets)
        list.push_back(QVariantMap{{QStringLiteral("excitation_lower"), int(filter_set.excitation_wavelength_lower_bound)},
                                   {QStringLiteral("excitation_upper"), int(filter_set.excitation_wavelength_upper_bound)},
                                   {QStringLiteral("measurement_lower"), int(filter_set.measurement_wavelength_lower_bound)},
                                   {QStringLiteral("measurement_upper"), int(filter_set.measurement_wavelength_upper_bound)}});
    return list;
}

void MiravexProtocol::set_filter_set(int excitation_lower, int excitation_upper, int measurement_lower,
                                     int measurement_upper)
{
    // All four bounds are checked before any is used, so one bad number leaves the stored sets
    // untouched.
    if (!fits_in_16_bits(excitation_lower) || !fits_in_16_bits(excitation_upper) ||
        !fits_in_16_bits(measurement_lower) || !fits_in_16_bits(measurement_upper)) {
        app_log()->warn("Refused readout filter set {}-{} nm, {}-{} nm for protocol {}.", excitation_lower,
                        excitation_upper, measurement_lower, measurement_upper, *this);
        return;
    }
    // Replaces the whole list by this one set. The restriction and the comparison with the stored
    // sets are left to set_filter_sets().
    set_filter_sets({FilterSet{.excitation_wavelength_upper_bound = static_cast<std::uint16_t>(excitation_upper),
                               .excitation_wavelength_lower_bound = static_cast<std::uint16_t>(excitation_lower),
                               .measurement_wavelength_upper_bound = static_cast<std::uint16_t>(measurement_upper),
                               .measurement_wavelength_lower_bound = static_cast<std::uint16_t>(measurement_lower)}});
}

std::uint16_t MiravexProtocol::integration_time_milliseconds() const
{
    return d->record.readout_config.integrationtime_milliseconds;
}

void MiravexProtocol::set_integration_time_milliseconds(std::uint16_t milliseconds)
{
    if (refuses_edit(RestrictionKey::FluorescenceIntegrationTime))
        return;
    if (milliseconds == d->record.readout_config.integrationtime_milliseconds)
        return;
    // Any 16-bit value is stored, not only the times that have a preset's name.
    d->record.readout_config.integrationtime_milliseconds = milliseconds;
    app_log()->debug("Setting readout integration time of protocol {} to {}ms.", *this, milliseconds);
    Q_EMIT integration_time_changed(milliseconds);
    touch_and_store();
}

int MiravexProtocol::q_integration_time() const
{
    return integration_time_milliseconds();
}

void MiravexProtocol::q_set_integration_time(int milliseconds)
{
    // Has to come before the cast, which would turn -1 into 65535.
    if (!fits_in_16_bits(milliseconds)) {
        app_log()->warn("Refused readout integration time {}ms for protocol {}.", milliseconds, *this);
        return;
    }
    set_integration_time_milliseconds(static_cast<std::uint16_t>(milliseconds));
}

MiravexProtocol::Orientation MiravexProtocol::orientation() const
{
    return d->record.readout_config.orientation;
}

void MiravexProtocol::set_orientation(Orientation orientation)
{
    if (refuses_edit(RestrictionKey::ReadoutOrientation))
        return;
    if (orientation == d->record.readout_config.orientation)
        return;
    d->record.readout_config.orientation = orientation;
    app_log()->debug("Setting orientation of protocol {} to {}.", *this, static_cast<int>(orientation));
    Q_EMIT orientation_changed(orientation);
    touch_and_store();
}

// The cast carries over the bare number, so both enums must give the same orientation the same
// value.
MiravexProtocol::ReadoutOrientation MiravexProtocol::q_orientation() const
{
    return static_cast<ReadoutOrientation>(orientation());
}

void MiravexProtocol::q_set_orientation(ReadoutOrientation orientation)
{
    // Goes through the typed setter, so a restriction holds for QML as well.
    set_orientation(static_cast<Orientation>(orientation));
}

bool MiravexProtocol::automatic_measurement() const
{
    return d->record.readout_config.autostart;
}

void MiravexProtocol::set_automatic_measurement(bool autostart)
{
    if (refuses_edit(RestrictionKey::AutomaticMeasurement))
        return;
    if (autostart == d->record.readout_config.autostart)
        return;
    d->record.readout_config.autostart = autostart;
    app_log()->debug("Setting readout autostart of protocol {} to {}.", *this, autostart);
    Q_EMIT automatic_measurement_changed(autostart);
    touch_and_store();
}

// The text is looked up on each call, so it follows the language in use at that moment.
QString MiravexProtocol::q_protocol_method_static()
{
    return qtTrId("protocol-type-fluorescence");
}

QString MiravexProtocol::q_protocol_container_static()
{
    return qtTrId("container-type-plate-96");
}

std::string MiravexProtocol::measurement_unit() const
{
    return "RFU";
}

// Rows are added in the order they are to stand in: filter set, time, orientation, whatever
// append_measurement_method_meta() adds, then the automatic start.
void MiravexProtocol::append_parameter_meta(std::vector<meta::MetaRow>& rows) const
{
    auto const& readout = d->record.readout_config;
    rows.push_back(parameter_row("mvx-filter-set", filter_set_text(readout.filter_sets)));
    rows.push_back(parameter_row("mvx-integration-time", integration_time_text(readout.integrationtime_milliseconds)));
    rows.push_back(parameter_row("mvx-readout-orientation", orientation_text(readout.orientation)));
    append_measurement_method_meta(rows);
    // Appears only when switched on, as a check row with an empty value; there is no row for
    // "off".
    if (readout.autostart)
        rows.push_back(parameter_row("auto-measure", {}, meta::MetaKind::Check));
}

// A setting has content when it differs from what clear_restricted_part() puts in its place, so
// both switches must cover the same keys with the same values. An integration time of 2000 ms
// counts as empty, 100 ms as content.
bool MiravexProtocol::restricted_part_has_content(RestrictionKey key) const
{
    switch (key) {
    case RestrictionKey::FilterSet: return !d->record.readout_config.filter_sets.empty();
    case RestrictionKey::FluorescenceIntegrationTime: return integration_time_milliseconds() != default_integration_time;
    case RestrictionKey::ReadoutOrientation: return orientation() != Orientation::Auto;
    case RestrictionKey::AutomaticMeasurement: return automatic_measurement();
    // Keys this class has no setting for are answered by the plate protocol, here and when
    // clearing.
    default: return PlateProtocol::restricted_part_has_content(key);
    }
}

// Uses the public setters, so clearing is logged, signalled and stored like an edit, and a part
// already at its default is left alone.
void MiravexProtocol::clear_restricted_part(RestrictionKey key)
{
    switch (key) {
    case RestrictionKey::FilterSet: set_filter_sets({}); return;
    case RestrictionKey::FluorescenceIntegrationTime: set_integration_time_milliseconds(default_integration_time); return;
    case RestrictionKey::ReadoutOrientation: set_orientation(Orientation::Auto); return;
    case RestrictionKey::AutomaticMeasurement: set_automatic_measurement(false); return;
    default: PlateProtocol::clear_restricted_part(key); return;
    }
}

// Hands out the live record: a write through this reference skips the setters' checks and signals.
MiravexProtocol::Data& MiravexProtocol::record()
{
    return d->record;
}

MiravexProtocol::Data const& MiravexProtocol::record() const
{
    return d->record;
}

// Lets the log calls above take *this as an argument. The qualified name and the cast pick the
// base version, so this function does not call itself.
std::string format_as(MiravexProtocol const& protocol)
{
    return data::protocol::format_as(static_cast<BaseProtocol const&>(protocol));
}

// All four bounds must match exactly; a difference of 1 nm in one of them makes it another set.
bool same_bounds(osr::foundation::data::module::v1::FluorescenceFilterSet const& stored,
                 osr::devices::FluorescenceMeasurement_filterset const& offered)
{
    return offered.excitationWavelengthLowerBound() == stored.excitation_wavelength_lower_bound &&
           offered.excitationWavelengthUpperBound() == stored.excitation_wavelength_upper_bound &&
           offered.measurementWavelengthLowerBound() == stored.measurement_wavelength_lower_bound &&
           offered.measurementWavelengthUpperBound() == stored.measurement_wavelength_upper_bound;
}

} // namespace data::protocol::miravex

template class data::protocol::plate::RecordPlateProtocol<data::protocol::miravex::MiravexProtocol,
                                                   data::protocol::miravex::v4::MiravexProtocolData,
                                                   data::protocol::miravex::default_regression_config>;
