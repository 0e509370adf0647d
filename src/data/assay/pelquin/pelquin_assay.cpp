/*
 * Records a run's cuvette readings and labels as tables of one record, held by the private object,
 * and joins them again for the evaluation. A reading row refers to its label by table id and row;
 * measurements() pairs later readouts with readout 0 by that reference, not by row position. A
 * cuvette therefore has to be in readout 0 before a later readout can take its reading. The
 * evaluation works on a clone built from the record, and the kinetic result comes back from it as
 * a table found by its urn.
 */
#include "data/assay/pelquin/pelquin_assay.h"

#include "data/assay/assay_log.h"
#include "data/assay/evaluation_record.h"
#include "data/assay/pelquin/detail/pelquin_assay_p.h"
#include "data/assay/pelquin/pelquin_assay_type.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/table/table_data.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "log/identity.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_set>
#include <stdexcept>
#include <utility>

namespace data::assay::pelquin {

using detail::LabelReference;
using well_data::LabelType;

PelquinAssay::PelquinAssay(Data&& data)
    : BaseAssay(pelquin_assay_type), d(std::make_unique<detail::PelquinAssayPrivate>(this, std::move(data)))
{
}

PelquinAssay::PelquinAssay(protocol::pelquin::PelquinProtocol const& protocol)
    : BaseAssay(std::make_shared<protocol::pelquin::PelquinProtocol>(protocol), pelquin_assay_type),
      d(std::make_unique<detail::PelquinAssayPrivate>(this, Data{}))
{
    auto& common = d->data.common;
    common.type = 0;
    common.creator_name = "Pelquin";
    common.creator_version = std::string(identity::version);
    // The record keeps the protocol's data beside the object given to the base, so that
    // protocol_from_record() can make the protocol again from a stored or cloned record.
    d->data.protocol = protocol.data();
}

// Moving the base leaves other.d in place, so its record can still be moved afterwards. The
// private object is made anew rather than taken over because it is bound to the assay it was
// constructed with.
PelquinAssay::PelquinAssay(PelquinAssay&& other)
    : BaseAssay(std::move(other)), d(std::make_unique<detail::PelquinAssayPrivate>(this, std::move(other.d->data)))
{
}

// Moves the record alone: the private object stays, bound to this assay, and sync_meta_data() runs
// once the new record is in place.
PelquinAssay& PelquinAssay::operator=(PelquinAssay&& other)
{
    d->data = std::move(other.d->data);
    sync_meta_data();
    return *this;
}

PelquinAssay::~PelquinAssay() = default;

std::shared_ptr<PelquinAssay> PelquinAssay::shared_ptr()
{
    return std::static_pointer_cast<PelquinAssay>(BaseAssay::shared_ptr());
}

std::shared_ptr<protocol::BaseProtocol> PelquinAssay::protocol_from_record() const
{
    return std::make_shared<protocol::pelquin::PelquinProtocol>(d->data.protocol);
}

PelquinAssay::Data PelquinAssay::data() const
{
    return d->data;
}

std::shared_ptr<protocol::pelquin::PelquinProtocol> PelquinAssay::protocol() const
{
    auto typed = std::dynamic_pointer_cast<protocol::pelquin::PelquinProtocol>(
        osr::foundation::data::assay::v1::BaseAssay::protocol());
    // The cast gives null both for a missing protocol and for one of another type, so this one
    // check covers the two cases.
    if (!typed)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return typed;
}

// Turns the exception of protocol() into null, for the property that reads it. The shared pointer
// ends with the return, so the raw pointer lasts only as long as another owner keeps the protocol
// object.
protocol::pelquin::PelquinProtocol* PelquinAssay::pelquin_protocol_ptr() const
{
    try {
        return protocol().get();
    } catch (std::runtime_error const&) {
        return nullptr;
    }
}

void PelquinAssay::add_measurement(WellMeasurement const& measurement, well_data::Label const& label)
{
    // The label goes in first because the reading is recorded with the reference this gives.
    auto const reference = d->add_label(label);
    touch_and_store();
    d->add_measurement(measurement, 0, reference);
}

void PelquinAssay::add_subsequent_measurement(WellMeasurement const& measurement, std::size_t readout)
{
    // The number of rows the readout already holds is the index of the row about to be added. With
    // two readings in readout 1 the next one is row 2 and takes the label of row 2 of readout 0,
    // the third cuvette.
    auto const row = measurement_count(readout);
    auto const reference = d->label_reference(row, 0);
    if (!reference) {
        assay::app_log()->error(
            "Failed to find appropriate label in readout 0 for measurement {}. Cannot add subsequent measurrement to "
            "readout {}",
            row, readout);
        return;
    }
    d->add_measurement(measurement, readout, *reference);
}

void PelquinAssay::remove_last_measurement(std::size_t readout)
{
    if (readout >= d->readout_count())
        return;
    // A damaged readouts table (no "measurement_id" column) cannot even give a new table: there is
    // nothing to remove then.
    detail::Table* table = nullptr;
    try {
        table = &d->measurements_table(readout);
    } catch (std::exception const& error) {
        assay::app_log()->error("Failed to remove the last measurement of readout {}. Error: {}", readout,
                                        error.what());
        return;
    }
    if (table->rows.empty())
        return;
    // The label table's id has to be read before the row is popped, as it is stored in that row.
    // If it cannot be read, the reading stays where it is.
    boost::uuids::uuid label_table{};
    try {
        label_table = detail::uuid_cell(*table, table->rows.back(), "label_table_id");
    } catch (std::exception const& error) {
        assay::app_log()->error("Failed to remove the last measurement of readout {}. Error: {}", readout,
                                        error.what());
        touch_and_store();
        return;
    }
    table->rows.pop_back();
    touch_and_store();
    // Later readouts refer to the labels of readout 0, so removing one of their readings must
    // leave the label alone. For readout 0 the last row of the label table goes, which counts on
    // labels and readings having been added in pairs: the last reading of a kind then owns the
    // last label of its table.
    if (readout == 0) {
        if (auto* labels = d->find_by_id(label_table); labels && !labels->rows.empty())
            labels->rows.pop_back();
        touch_and_store();
    }
    // Changed readings are evaluable data; announced first, as everything follows from them.
    Q_EMIT evaluable_data_changed();
    Q_EMIT current_measurement_count_changed(readout);
}

// Only the texts (and a sample's dilution) are stored per label; a label whose fields the row's
// kind does not hold is refused rather than written into columns of another meaning.
void PelquinAssay::update_label(std::size_t row, well_data::Label const& label)
{
    auto const reference = d->label_reference(row, 0);
    if (!reference)
        return;
    auto* labels = d->find_by_id(reference->table);
    // The label row is a signed number, so both ends of the range are checked before it serves as
    // an index.
    if (!labels || reference->row < 0 || static_cast<std::size_t>(reference->row) >= labels->rows.size())
        return;
    auto const columns = std::holds_alternative<well_data::UnknownLabel>(label)
                             ? std::vector<std::string>{"name", "short_name", "dilution"}
                             : std::vector<std::string>{"name", "short_name"};
    // All columns are looked up before a cell is written, so a refused label leaves the row wholly
    // unchanged. The indices keep the order of `columns`: name, short name, then the dilution for
    // a sample.
    std::vector<std::size_t> indices;
    for (auto const& column : columns) {
        auto const found = std::ranges::find(labels->column_names, column);
        if (found == labels->column_names.end()) {
            assay::app_log()->error("The label of measurement {} has no field '{}'; it is left as it is.", row,
                                            column);
            return;
        }
        indices.push_back(static_cast<std::size_t>(found - labels->column_names.begin()));
    }
    auto& cells = labels->rows[static_cast<std::size_t>(reference->row)];
    // A stored row may have fewer cells than the table has columns. With indices 1, 2 and 4, a row
    // of three cells grows to five, and the cells in between stay empty.
    if (cells.size() <= *std::ranges::max_element(indices))
        cells.resize(*std::ranges::max_element(indices) + 1);
    std::visit(
        [&]<class Kind>(Kind const& held) {
            cells[indices[0]] = held.name;
            cells[indices[1]] = held.short_name;
            // Only a sample's label asked for a third column, so indices[2] exists for that kind
            // alone.
            if constexpr (std::is_same_v<Kind, well_data::UnknownLabel>)
                cells[indices[2]] = osr::foundation::data::v2::DoubleValue{double(held.dilution), std::nullopt};
        },
        label);
    Q_EMIT evaluable_data_changed();
    Q_EMIT label_changed();
    touch_and_store();
}

void PelquinAssay::set_kinetic_result(std::vector<osr::foundation::math::Point2D> const& points)
{
    // The table is found by its urn or made with these columns, so a repeated evaluation writes to
    // the same table. kinetic_result() and the transfer from the clone use the same urn.
    auto& table = d->find_or_create(detail::urns().kinetic_result, {"x", "y"});
    table::set_table_data(table, points);
    touch_and_store();
    Q_EMIT kinetic_result_changed();
}

std::size_t PelquinAssay::current_readout_count() const
{
    return d->readout_count();
}

std::size_t PelquinAssay::measurement_count(std::size_t readout) const
{
    auto const* table = d->optional_measurements_table(readout);
    return table ? table->rows.size() : 0;
}

// Counts by label table, not by reading the labels: a reading belongs to the category when its
// "label_table_id" is the id of that category's table. Readings with the ids A, B, A give 2 for
// the category whose table is A. A missing label table or readout gives 0.
std::size_t PelquinAssay::measurement_count(LabelType type, std::size_t readout) const
{
    auto const* labels = d->label_table(type);
    auto const* table = d->optional_measurements_table(readout);
    if (!labels || !table)
        return 0;
    std::size_t count = 0;
    // A table without the column has the cell in no row: every row holds the nil uuid.
    auto const& names = table->column_names;
    // For a missing column the search ends at the end of the names, so the index equals the number
    // of columns and lies past the cells of a row that has no more cells than columns.
    auto const column = static_cast<std::size_t>(std::ranges::find(names, "label_table_id") - names.begin());
    for (auto const& row : table->rows) {
        if (column >= row.size() || !row[column]) {
            // An empty cell stands for the nil uuid, so it counts only for a label table whose own
            // id is nil.
            count += labels->id.is_nil() ? 1 : 0;
            continue;
        }
        auto const* id = std::get_if<boost::uuids::uuid>(&*row[column]);
        if (!id) {
            assay::app_log()->error("Table value is not of type uuid.");
            continue;
        }
        count += *id == labels->id ? 1 : 0;
    }
    return count;
}

std::optional<WellMeasurement> PelquinAssay::measurement(std::size_t row, std::size_t readout) const
{
    return d->measurement(row, readout);
}

// measurements() takes its labels from here too, so the evaluation sees the same row names as the
// other callers.
std::optional<well_data::Label> PelquinAssay::label(std::size_t row) const
{
    auto found = d->label(row);
    if (found)
        apply_effective_name(*found);
    return found;
}

namespace {

// The readings a result file can hold at most (16 MiB of content at no less than 16 bytes a value):
// padding within it is never refused.
constexpr std::size_t most_readings = std::size_t{1} << 20;

} // namespace

// Later readouts are paired with readout 0 by the label each reading refers to, not by row: a
// readout that lacks a cuvette's reading gives it a NaN placeholder, so no reading ever slides
// onto another cuvette. Readout rows that refer to no cuvette of readout 0 are left out.
// The work is bounded by what the result holds: each readout costs its rows and a reading per
// cuvette, and once that passes twice the readings stored (a table that several readouts name
// counted once) and the most a result file holds, the readouts from there on are left out. A run's
// own result, whose readouts hold a reading per cuvette but for the one being read, stays within.
std::vector<LabelledMeasurements> PelquinAssay::measurements() const
{
    auto const tables = d->measurement_tables();
    auto const* first = tables.empty() ? nullptr : tables.front();
    auto const entries = first ? first->rows.size() : 0;
    std::vector<LabelledMeasurements> result(entries);
    if (entries == 0)
        return result;
    // Asked for after the return for an empty assay, because protocol() throws without a usable
    // protocol; an assay without readings needs none.
    auto const with_blank = protocol()->with_blank();
    std::vector<std::optional<LabelReference>> references(entries);
    auto const excluded = excluded_wells(entries);
    for (std::size_t row = 0; row < entries; ++row) {
        auto& entry = result[row];
        // Stays as the label when none is found for the row, so the entry keeps its place in the
        // result.
        entry.label = well_data::ControlLabel{};
        if (auto found = label(row))
            entry.label = std::move(*found);
        entry.excluded = excluded[row];
        // Whether a subtraction control takes part is decided by the protocol at this point,
        // whatever the label itself held.
        if (auto* control = std::get_if<well_data::ControlLabel>(&entry.label);
            control && control->control_type == well_data::ControlLabelType::Subtraction)
            control->enabled = with_blank;
        // Kept per entry as the key by which the later readouts are matched below.
        references[row] = d->label_reference(*first, row, 0);
        if (auto reading = d->measurement(*first, row, 0))
            entry.measurements.push_back(*reading);
    }
    std::unordered_set<detail::Table const*> counted{first};
    auto stored = entries;
    std::size_t work = 0;
    for (std::size_t readout = 1; readout < tables.size(); ++readout) {
        auto const* table = tables[readout];
        auto const rows = table ? table->rows.size() : 0;
        // A readout without rows adds nothing, not even placeholders, so a position in an entry's
        // readings equals the readout number only while no earlier readout is empty.
        if (rows == 0)
            continue;
        if (counted.insert(table).second)
            stored += rows;
        work += rows + entries;
        // Ten cuvettes with three full later readouts cost 60 against twice 40 stored readings, so
        // complete runs stay within however long they are. With 1000 cuvettes and later readouts
        // of one row each, a readout costs 1001; 1047 of them come to 1048047, under the 1048576
        // of most_readings, and the next one ends the loop.
        if (work > std::max(most_readings, 2 * stored)) {
            assay::app_log()->error("Readouts {} to {} of assay {} are left out: they would pad readings the "
                                            "result does not hold",
                                            readout, tables.size() - 1, *this);
            break;
        }
        // If readout 0 holds labels a, b, c and this readout has rows for c and a, then a gets row
        // 1, b a NaN and c row 0. A multimap keeps several rows that refer to the same label.
        std::multimap<std::pair<boost::uuids::uuid, std::int32_t>, std::size_t> by_label;
        for (std::size_t row = 0; row < rows; ++row)
            if (auto const reference = d->label_reference(*table, row, readout))
                by_label.emplace(std::pair{reference->table, reference->row}, row);
        for (std::size_t entry = 0; entry < entries; ++entry) {
            auto reading = WellMeasurement{std::numeric_limits<double>::quiet_NaN(), {}, {}};
            if (references[entry]) {
                auto const found = by_label.find({references[entry]->table, references[entry]->row});
                if (found != by_label.end()) {
                    reading = detail::PelquinAssayPrivate::measurement(*table, found->second, readout).value_or(reading);
                    // A row is used once: if two entries share a reference, the second gets
                    // another row with that label or, when none is left, NaN.
                    by_label.erase(found);
                }
            }
            result[entry].measurements.push_back(reading);
        }
    }
    return result;
}

std::vector<osr::foundation::math::Point2D> PelquinAssay::kinetic_result() const
{
    auto const* table = d->find(detail::urns().kinetic_result);
    return table ? table::table_to_points(*table) : std::vector<osr::foundation::math::Point2D>{};
}

bool PelquinAssay::is_empty() const
{
    // Goes by the number of readouts, not by the readings in them.
    return d->readout_count() == 0;
}

osr::foundation::data::common::v1::CommonAssayData& PelquinAssay::common_data()
{
    return d->data.common;
}

osr::foundation::data::common::v1::CommonAssayData const& PelquinAssay::common_data() const
{
    return d->data.common;
}

std::shared_ptr<BaseAssay> PelquinAssay::clone_for_evaluation() const
{
    // The clone is made through the constructor for stored records, so it gets its own record and
    // makes its protocol object from that. The predicate tells the copying which urns are
    // evaluation outputs.
    return std::make_shared<PelquinAssay>(
        assay::record_for_evaluation(d->data, [this](std::string const& urn) { return is_evaluation_output(urn); }));
}

std::shared_ptr<protocol::BaseProtocol> PelquinAssay::protocol_base() const
{
    // Goes through the typed protocol(), so a missing or foreign protocol throws here as well
    // instead of giving null.
    return protocol();
}

std::optional<BaseAssay::EvaluationOverrides>& PelquinAssay::evaluation_overrides()
{
    return d->data.evaluation_overrides;
}

std::optional<BaseAssay::EvaluationOverrides> const& PelquinAssay::evaluation_overrides() const
{
    return d->data.evaluation_overrides;
}

// Asking through a non-const assay creates an empty module with a new document id when there is
// none, so the call itself can change the record, and it does not ask for storage. The const
// overload gives nothing in that case. The reference points into this assay's record and must not
// outlive it.
std::optional<std::reference_wrapper<BaseAssay::FittingParametersModule>> PelquinAssay::assay_fitting_parameters_ref()
{
    auto& parameters = d->data.fitting_parameters;
    if (!parameters)
        parameters = FittingParametersModule{
            .id = osr::foundation::data::common::detail::new_document_id(), .urn = {}, .parameters = {}};
    return std::ref(*parameters);
}

std::optional<std::reference_wrapper<BaseAssay::FittingParametersModule const>>
PelquinAssay::assay_fitting_parameters_ref() const
{
    if (!d->data.fitting_parameters)
        return std::nullopt;
    return std::cref(*d->data.fitting_parameters);
}

void PelquinAssay::apply_type_specific_evaluation_outputs(BaseAssay const& source)
{
    // Listeners are told only when the copy reports that it took a table over from the source.
    if (copy_evaluation_table(source, detail::urns().kinetic_result))
        Q_EMIT kinetic_result_changed();
}

} // namespace data::assay::pelquin
