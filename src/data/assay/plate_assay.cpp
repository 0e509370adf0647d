// The plate assay base: its readings, the labels of its wells and its per-well results.

#include "data/assay/plate_assay.h"

#include "data/assay/detail/plate_assay_p.h"
#include "data/assay/measurement_conversions.h"
#include "data/assay/table_urns.h"
#include "data/protocol/plate/plate_protocol.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace data::assay {

// The private part keeps a pointer back to its assay, which is why both move operations below have
// to redirect it.
PlateAssay::PlateAssay(std::shared_ptr<protocol::plate::PlateProtocol> protocol, std::string_view type)
    : BaseAssay(std::move(protocol), type),
      d(std::make_unique<detail::PlateAssayPrivate>(this, std::nullopt, std::nullopt, std::nullopt))
{
}

PlateAssay::PlateAssay(std::string_view type)
    : BaseAssay(type), d(std::make_unique<detail::PlateAssayPrivate>(this, std::nullopt, std::nullopt, std::nullopt))
{
}

// Moving the base first leaves other.d intact, since only the base part of other is consumed.
// Afterwards other has no private part, so methods that use it must not be called on other.
PlateAssay::PlateAssay(PlateAssay&& other) : BaseAssay(std::move(other)), d(std::move(other.d))
{
    d->owner = this;
}

PlateAssay& PlateAssay::operator=(PlateAssay&& other)
{
    if (this == &other)
        return *this;
    d = std::move(other.d);
    // Without this the private part would still point at the assay it was taken from.
    d->owner = this;
    BaseAssay::operator=(std::move(other));
    return *this;
}

// Defaulted here because unique_ptr needs the complete PlateAssayPrivate to delete it.
PlateAssay::~PlateAssay() = default;

// Throws both for an assay without a protocol and for one whose protocol is not a plate protocol,
// so the result is never null.
std::shared_ptr<protocol::plate::PlateProtocol> PlateAssay::plate_protocol() const
{
    auto plate = std::dynamic_pointer_cast<protocol::plate::PlateProtocol>(protocol_base());
    if (!plate)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return plate;
}

// Asks the protocol once and keeps the answer, so a later change of its labels shows only after
// the cached value has been reset. Unlike plate_protocol, a missing or different protocol does not
// throw but gives an empty list, which measurements() treats as all wells unassigned.
PlateAssay::WellLabels const& PlateAssay::assigned_labels() const
{
    if (!d->assigned_labels) {
        auto const* const plate = dynamic_cast<protocol::plate::PlateProtocol const*>(protocol_ptr());
        d->assigned_labels = plate != nullptr ? plate->assigned_labels() : WellLabels{};
    }
    return *d->assigned_labels;
}

// Clears the live reading and its start together and drops the prepared views, but emits nothing;
// the callers signal once their own change is complete. Methods that change stored readings call
// it so that a live reading is not evaluated beside its stored successor.
void PlateAssay::drop_transient()
{
    drop_prepared_views();
    d->transient.reset();
    d->transient_start.reset();
}

// Replaces all endpoint plates. An empty list leaves the endpoint data present but without plates,
// and evaluation then falls back to the kinetic readings. This method does not call
// touch_and_store itself, as add_endpoint_measurement does.
void PlateAssay::set_endpoint_measurements(std::vector<PlateMeasurement> measurements)
{
    auto& endpoint = endpoint_data();
    if (!endpoint)
        endpoint.emplace();
    endpoint->measurements.clear();
    append_stored_plate_measurements(measurements, endpoint->measurements);
    drop_transient();
    Q_EMIT evaluable_data_changed();
}

std::vector<PlateMeasurement> PlateAssay::endpoint_measurements() const
{
    std::vector<PlateMeasurement> plates;
    if (auto const& endpoint = endpoint_data())
        append_plate_measurements(endpoint->measurements, plates);
    return plates;
}

// From the first endpoint plate on, measurements() takes the endpoint plates and leaves the
// kinetic ones out.
void PlateAssay::add_endpoint_measurement(PlateMeasurement measurement)
{
    auto& endpoint = endpoint_data();
    if (!endpoint)
        endpoint.emplace();
    endpoint->measurements.push_back({to_stored_well_measurements(measurement)});
    drop_transient();
    touch_and_store();
    Q_EMIT evaluable_data_changed();
}

void PlateAssay::add_kinetic_measurement(TimePoint scheduled_start, PlateMeasurement measurement)
{
    auto& kinetic = kinetic_data();
    if (!kinetic)
        kinetic.emplace();
    auto& records = kinetic->measurements;
    // Only the last cycle is compared, so the plates of one cycle must arrive one after the other.
    // Starts 0, 0, 60 give two cycles with two plates and one; starts 0, 60, 0 give three cycles.
    if (records.empty() || records.back().scheduled_start != scheduled_start)
        records.push_back({.scheduled_start = scheduled_start, .measurements = {}});
    records.back().measurements.push_back({to_stored_well_measurements(measurement)});
    drop_transient();
    touch_and_store();
    Q_EMIT kinetic_result_changed();
    Q_EMIT evaluable_data_changed();
}

std::size_t PlateAssay::kinetic_record_count() const
{
    auto const& kinetic = kinetic_data();
    return kinetic ? kinetic->measurements.size() : 0;
}

// Keeps the first count cycles, not plates: of five cycles, a count of 3 drops the last two. When
// there is nothing to cut, it returns without storing or signalling, and the live reading stays.
void PlateAssay::keep_kinetic_records(std::size_t count)
{
    auto& kinetic = kinetic_data();
    if (!kinetic || kinetic->measurements.size() <= count)
        return;
    kinetic->measurements.resize(count);
    drop_transient();
    touch_and_store();
    Q_EMIT kinetic_result_changed();
    Q_EMIT evaluable_data_changed();
}

void PlateAssay::set_transient_measurement(PlateMeasurement measurement)
{
    d->transient = std::move(measurement);
    // A start left from an earlier kinetic reading would make kinetic_plate_times list this plate
    // as part of a cycle.
    d->transient_start.reset();
    Q_EMIT evaluable_data_changed();
}

void PlateAssay::set_transient_measurement(TimePoint scheduled_start, PlateMeasurement measurement)
{
    d->transient = std::move(measurement);
    d->transient_start = scheduled_start;
    Q_EMIT evaluable_data_changed();
}

// Signals only if there was a live reading, so repeated calls do not set off new evaluations.
void PlateAssay::clear_transient_measurement()
{
    if (!d->transient)
        return;
    drop_transient();
    Q_EMIT evaluable_data_changed();
}

bool PlateAssay::has_transient_measurement() const
{
    return d->transient.has_value();
}

// Empty without a live reading, and also when the live reading was set without a start.
std::optional<PlateAssay::TimePoint> PlateAssay::transient_scheduled_start() const
{
    return d->transient_start;
}

// Copies reading and start as a pair and emits no signal, so listeners of this assay learn nothing
// of the change.
void PlateAssay::copy_transient_state(PlateAssay const& other)
{
    d->transient = other.d->transient;
    d->transient_start = other.d->transient_start;
}

// One inner list per cycle, in stored order; a cycle without plates keeps its empty list, so
// indexes match those of kinetic_measurement_schedule.
std::vector<std::vector<PlateMeasurement>> PlateAssay::kinetic_measurements() const
{
    std::vector<std::vector<PlateMeasurement>> cycles;
    if (auto const& kinetic = kinetic_data())
        for (auto const& record : kinetic->measurements)
            append_plate_measurements(record.measurements, cycles.emplace_back());
    return cycles;
}

// Reads only the sizes and so avoids converting the wells.
std::vector<std::size_t> PlateAssay::kinetic_plate_counts() const
{
    std::vector<std::size_t> counts;
    if (auto const& kinetic = kinetic_data())
        for (auto const& record : kinetic->measurements)
            counts.push_back(record.measurements.size());
    return counts;
}

std::vector<PlateAssay::TimePoint> PlateAssay::kinetic_measurement_schedule() const
{
    std::vector<TimePoint> schedule;
    if (auto const& kinetic = kinetic_data())
        for (auto const& record : kinetic->measurements)
            schedule.push_back(record.scheduled_start);
    return schedule;
}

namespace {

// The moment the first well with a time stamp was read; zero when none has one.
template<class Values>
PlateAssay::TimePoint plate_read_time(Values const& values)
{
    auto const stamped = std::ranges::find_if(values, [](auto const& value) { return value.timestamp != PlateAssay::TimePoint{}; });
    return stamped == values.end() ? PlateAssay::TimePoint{} : stamped->timestamp;
}

// The cycle's start moved on by the time since the cycle's first plate; the start itself for the
// first plate and for a plate or a cycle without time stamps.
PlateAssay::PlateTime time_in_cycle(PlateAssay::TimePoint cycle_start, PlateAssay::TimePoint first_read,
                                 PlateAssay::TimePoint read)
{
    // With a start of 100, a first plate read at 103 and this one at 108, the time is 100 + (108 -
    // 103) = 105. A zero stamp means unknown and must not enter the difference.
    if (first_read == PlateAssay::TimePoint{} || read == PlateAssay::TimePoint{})
        return {cycle_start, cycle_start};
    return {cycle_start, cycle_start + (read - first_read)};
}

} // namespace

std::vector<PlateAssay::PlateTime> PlateAssay::kinetic_plate_times() const
{
    std::vector<PlateTime> times;
    auto const& endpoint = endpoint_data();
    // Endpoint plates take precedence in stored_plates_to_evaluate too, so no kinetic times may be
    // given beside them. Otherwise the times follow the order of the plates there, with the live
    // plate last.
    if (endpoint && !endpoint->measurements.empty())
        return times;
    auto const& kinetic = kinetic_data();
    if (kinetic)
        for (auto const& record : kinetic->measurements) {
            auto const first = record.measurements.empty() ? TimePoint{} : plate_read_time(record.measurements.front().values);
            for (auto const& plate : record.measurements)
                times.push_back(time_in_cycle(record.scheduled_start, first, plate_read_time(plate.values)));
        }
    if (d->transient && d->transient_start) {
        // The live plate of a cycle already begun follows that cycle's first plate.
        auto first = TimePoint{};
        // The live plate joins the last stored cycle only if both have the same scheduled start
        // and that cycle already has a plate.
        if (kinetic && !kinetic->measurements.empty() && kinetic->measurements.back().scheduled_start == *d->transient_start
            && !kinetic->measurements.back().measurements.empty())
            first = plate_read_time(kinetic->measurements.back().measurements.front().values);
        auto const read = plate_read_time(d->transient->values);
        // Without an earlier stamped plate the live one counts as the first, so the difference is
        // zero and it gets the cycle's start.
        times.push_back(time_in_cycle(*d->transient_start, first == TimePoint{} ? read : first, read));
    }
    return times;
}

namespace {

// The stored plates an evaluation takes: the endpoint readings when there are any, otherwise every
// kinetic reading in cycle order. The transient reading follows them.
std::vector<osr::foundation::data::module::v1::PlateMeasurement const*> stored_plates_to_evaluate(PlateAssay const& assay)
{
    // The pointers lead into the assay's own stored lists and hold only until those lists change.
    std::vector<osr::foundation::data::module::v1::PlateMeasurement const*> plates;
    auto const take = [&plates](auto const& stored) {
        for (auto const& plate : stored)
            plates.push_back(&plate);
    };
    auto const& endpoint = assay.endpoint_data();
    if (endpoint && !endpoint->measurements.empty())
        take(endpoint->measurements);
    else if (auto const& kinetic = assay.kinetic_data())
        for (auto const& record : kinetic->measurements)
            take(record.measurements);
    return plates;
}

// Gives a well without a label a disabled control label named after its position, so that it still
// has an entry in the result.
well_data::Label unassigned_label(std::size_t well, std::size_t columns)
{
    return well_data::ControlLabel{.name = well_coordinate(well, columns),
                                   .short_name = {},
                                   .component_id = std::nullopt,
                                   .component_row = std::nullopt,
                                   .control_type = well_data::ControlLabelType::Unassigned,
                                   .enabled = false};
}

} // namespace

std::vector<LabelledMeasurements> PlateAssay::measurements() const
{
    // Each reading is converted once, straight into its well's list: a long kinetic run has tens
    // of thousands.
    auto const plates = stored_plates_to_evaluate(*this);
    auto const& transient = d->transient;
    if (plates.empty() && !transient)
        return {};
    // The largest plate sets the number of wells. With plates of 48 and 96 wells there are 96
    // entries, and the last 48 hold one reading fewer.
    std::size_t wells = transient ? transient->values.size() : 0;
    for (auto const* plate : plates)
        wells = std::max(wells, plate->values.size());
    // Clamped at zero before the cast, as a negative count would turn into a huge unsigned one.
    // plate_protocol() throws here if there are readings but no plate protocol.
    auto const columns = static_cast<std::size_t>(std::max(plate_protocol()->plate_layout_column_count(), 0));

    auto const excluded = excluded_wells(wells);
    std::vector<LabelledMeasurements> labelled;
    labelled.reserve(wells);
    for (std::size_t well = 0; well < wells; ++well) {
        LabelledMeasurements entry;
        // The label list may be shorter than the plate, so the index is checked before the
        // optional. The exclusion is taken over only for labelled wells.
        if (auto const& labels = assigned_labels(); well < labels.size() && labels[well]) {
            entry.label = *labels[well];
            apply_effective_name(entry.label);
            entry.excluded = excluded[well];
        } else {
            entry.label = unassigned_label(well, columns);
        }
        // One place more than the stored plates, for the live reading, which always comes last.
        entry.measurements.reserve(plates.size() + 1);
        for (auto const* plate : plates)
            if (well < plate->values.size())
                entry.measurements.push_back(to_well_measurement(plate->values[well]));
        if (transient && well < transient->values.size())
            entry.measurements.push_back(transient->values[well]);
        labelled.push_back(std::move(entry));
    }
    return labelled;
}

// Both tables get the same header, which lets plate_well_result_headers look at the raw table
// alone.
void PlateAssay::set_plate_well_result(std::vector<std::string> const& header, ResultRows const& raw,
                                       ResultRows const& processed)
{
    write_table(table_urns().plate_well_raw, header, raw);
    write_table(table_urns().plate_well_processed, header, processed);
    touch_and_store();
    Q_EMIT kinetic_result_changed();
}

void PlateAssay::apply_type_specific_evaluation_outputs(BaseAssay const& source)
{
    // Both tables are taken before the test; calls placed inside the || would skip the processed
    // table whenever the raw one was taken.
    auto const raw = take_evaluation_table(source, table_urns().plate_well_raw);
    auto const processed = take_evaluation_table(source, table_urns().plate_well_processed);
    if (raw || processed)
        Q_EMIT kinetic_result_changed();
}

std::vector<std::string> PlateAssay::plate_well_result_headers() const
{
    auto const* table = find_table(table_urns().plate_well_raw);
    return table ? table->column_names : std::vector<std::string>{};
}

// Counts the columns of the raw table, so it is zero while no result is stored.
std::size_t PlateAssay::plate_well_result_measurement_count() const
{
    return plate_well_result_headers().size();
}

std::vector<double> PlateAssay::plate_well_values(std::string const& urn, std::size_t column) const
{
    std::vector<double> values;
    auto const* table = find_table(urn);
    if (table == nullptr)
        return values;
    values.reserve(table->rows.size());
    for (auto const& row : table->rows) {
        auto const* number = column < row.size() && row[column]
                                 ? std::get_if<osr::foundation::data::v2::DoubleValue>(&*row[column])
                                 : nullptr;
        // A missing, empty or non-numeric cell becomes NaN instead of being skipped, so that an
        // index in the result stays the row's index. Only a missing table gives an empty list.
        values.push_back(number ? number->value.value() : std::numeric_limits<double>::quiet_NaN());
    }
    return values;
}

std::vector<double> PlateAssay::plate_raw_well_values(std::size_t column) const
{
    return plate_well_values(table_urns().plate_well_raw, column);
}

std::vector<double> PlateAssay::plate_processed_well_values(std::size_t column) const
{
    return plate_well_values(table_urns().plate_well_processed, column);
}

bool PlateAssay::reads_fluorescence() const
{
    return false;
}

} // namespace data::assay
