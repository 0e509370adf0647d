/*
 * Keeps an assay's labels and readings in the generic tables of its record and turns their cells
 * back into typed values. The readouts table has one row per readout with the id of its
 * measurements table, and each measurement row holds a value, a timestamp and a reference to a row
 * of the blanks, standards or samples table. Writing creates the tables it needs, while reading
 * answers absent or unreadable data with null, an empty optional or a NaN reading. Table pointers
 * lead into the record itself, so they should not be held while tables are added.
 */
#include "data/assay/pelquin/detail/pelquin_assay_p.h"

#include "data/assay/assay_log.h"
#include "data/assay/pelquin/pelquin_assay_type.h"
#include "data/assay/record_tables.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"
#include "foundation/util/timepoint.h"

#include <boost/functional/hash.hpp>
#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <variant>

namespace data::assay::pelquin::detail {

namespace {

namespace module = osr::foundation::data::module;
using well_data::LabelType;

// add_measurement fills its rows by position in this order, so the two must change together;
// reading goes by column name.
std::vector<std::string> const measurement_columns{"measurement_value", "measurement_timestamp", "label_table_id",
                                                   "label_table_index"};

// Finds the cell by column name and returns a reference into the row, valid as long as the row is
// unchanged. Failures are thrown, and the callers here turn them into log entries and empty
// results.
template<class Held>
Held const& typed_cell(Table const& table, TableRow const& row, std::string_view column, char const* error)
{
    auto const index = table.col_index(column);
    // A row shorter than its header is treated like an empty cell, with the exception that value()
    // throws on an empty optional.
    if (index >= row.size())
        throw std::bad_optional_access();
    auto const* held = std::get_if<Held>(&row[index].value());
    if (!held)
        throw std::runtime_error(error);
    return *held;
}

// NaN marks a reading that is absent or unreadable, so the row still yields a WellMeasurement and
// keeps its position.
WellMeasurement missing_measurement()
{
    return {std::numeric_limits<double>::quiet_NaN(), {}, {}};
}

} // namespace

// Readout numbers start at 0, so readout 2 gives "osr.plq.data.assay.assay.measurements_2".
// Reading goes through the id in the readouts table, not through this urn.
std::string PelquinTableUrns::measurements_of(std::size_t readout) const
{
    return fmt::format("{}_{}", measurements, readout);
}

PelquinTableUrns const& urns()
{
    // Built on the first call and then shared. The values are given by position, so their order
    // must follow the member order of PelquinTableUrns.
    static PelquinTableUrns const made{fmt::format("{}.blanks", pelquin_assay_type),
                                       fmt::format("{}.standards", pelquin_assay_type),
                                       fmt::format("{}.samples", pelquin_assay_type),
                                       fmt::format("{}.readouts", pelquin_assay_type),
                                       fmt::format("{}.measurements", pelquin_assay_type),
                                       fmt::format("{}.kinetic_result", pelquin_assay_type)};
    return made;
}

boost::uuids::uuid const& uuid_cell(Table const& table, TableRow const& row, std::string_view column)
{
    return typed_cell<boost::uuids::uuid>(table, row, column, "Table value is not of type uuid.");
}

std::int32_t int_cell(Table const& table, TableRow const& row, std::string_view column)
{
    return typed_cell<std::int32_t>(table, row, column, "Table value is not of type int32.");
}

std::string const& text_cell(Table const& table, TableRow const& row, std::string_view column)
{
    return typed_cell<std::string>(table, row, column, "Table value is not of type string.");
}

double double_cell(Table const& table, TableRow const& row, std::string_view column)
{
    return typed_cell<osr::foundation::data::v2::DoubleValue>(table, row, column, "Table value is not of type double.")
        .value.value();
}

void log_table_error(std::string const& message)
{
    osr::foundation::logging::detail::logger(osr::foundation::log_c_foundation())->error("{}", message);
}

PelquinAssayPrivate::PelquinAssayPrivate(PelquinAssay* owner, PelquinAssay::Data record)
    : q(owner), data(std::move(record))
{
}

// A linear search in which the first table with the urn wins. A record without a table list gives
// null, just like one without a match.
Table const* PelquinAssayPrivate::find(std::string_view urn) const
{
    if (!data.common.tables)
        return nullptr;
    for (auto const& table : *data.common.tables)
        if (table.urn == urn)
            return &table;
    return nullptr;
}

Table* PelquinAssayPrivate::find(std::string_view urn)
{
    // Reuses the const search; the const can be dropped because this overload runs on a non-const
    // object.
    return const_cast<Table*>(std::as_const(*this).find(urn));
}

// Resolves the ids that readout rows and label references store in place of urns.
Table const* PelquinAssayPrivate::find_by_id(boost::uuids::uuid const& id) const
{
    if (!data.common.tables)
        return nullptr;
    for (auto const& table : *data.common.tables)
        if (table.id == id)
            return &table;
    return nullptr;
}

Table* PelquinAssayPrivate::find_by_id(boost::uuids::uuid const& id)
{
    return const_cast<Table*>(std::as_const(*this).find_by_id(id));
}

Table& PelquinAssayPrivate::find_or_create(std::string const& urn, std::vector<std::string> columns)
{
    return assay::find_or_add_table(data.common.tables, urn, std::move(columns));
}

// Counts rows of the readouts table, so a readout is included even if its measurements table
// cannot be found.
std::size_t PelquinAssayPrivate::readout_count() const
{
    auto const* readouts = find(urns().readouts);
    return readouts ? readouts->rows.size() : 0;
}

// Creates an empty table and enters its id in the readout's row, replacing an id already there. An
// older table stays in the record but is no longer referenced by that row.
Table& PelquinAssayPrivate::new_measurements_table(std::size_t readout)
{
    auto table = assay::prepared_table(urns().measurements_of(readout), measurement_columns);
    // Copied now because the table is moved into the record further down.
    auto const id = table.id;
    auto& readouts = find_or_create(urns().readouts, {"measurement_id"});
    auto const column = readouts.col_index("measurement_id");
    // measurements_table fills gaps in ascending order, so on that path this adds at most one row.
    if (readout >= readouts.rows.size())
        readouts.rows.resize(readout + 1);
    auto& row = readouts.rows[readout];
    if (row.size() <= column)
        row.resize(column + 1);
    row[column] = id;
    // Comes after the last use of readouts and row, since adding a table may relocate the stored
    // ones. The list exists by now because find_or_create returned a table from it.
    data.common.tables->push_back(std::move(table));
    return data.common.tables->back();
}

// A readout whose stored table is missing or unreadable gets a new empty one; readouts up to the
// asked one are made as needed. Nothing is retried: a new table is made once and returned.
Table& PelquinAssayPrivate::measurements_table(std::size_t readout)
{
    // Keeps only the count, not a reference to the readouts table, because the calls below add
    // tables.
    auto const count = find_or_create(urns().readouts, {"measurement_id"}).rows.size();
    if (readout < count) {
        if (auto const* found = optional_measurements_table(readout))
            return const_cast<Table&>(*found);
        return new_measurements_table(readout);
    }
    // With one readout stored and readout 3 asked for, the loop makes 1 and 2 and the final return
    // makes 3.
    for (auto made = count; made < readout; ++made)
        new_measurements_table(made);
    return new_measurements_table(readout);
}

// Gives null for a readout beyond the stored rows, for an id cell that cannot be read and for an
// id that matches no table. Of these, only the unreadable cell is logged.
Table const* PelquinAssayPrivate::optional_measurements_table(std::size_t readout) const
{
    auto const* readouts = find(urns().readouts);
    if (!readouts || readout >= readouts->rows.size())
        return nullptr;
    try {
        return find_by_id(uuid_cell(*readouts, readouts->rows[readout], "measurement_id"));
    } catch (std::exception const& error) {
        log_table_error(fmt::format("A error occured during referencing the measurements table for the {} readout. "
                                    "Error: {}",
                                    readout, error.what()));
        return nullptr;
    }
}

// Returns one entry per readout, in readout order, with null where no table can be resolved, so
// indexes still equal readout numbers.
std::vector<Table const*> PelquinAssayPrivate::measurement_tables() const
{
    auto const* readouts = find(urns().readouts);
    if (!readouts || !data.common.tables)
        return {};
    // Indexing the tables once avoids a full scan per readout. emplace keeps the first table of a
    // duplicate id, which is also the one find_by_id returns.
    std::unordered_map<boost::uuids::uuid, Table const*, boost::hash<boost::uuids::uuid>> by_id;
    for (auto const& table : *data.common.tables)
        by_id.emplace(table.id, &table);
    std::vector<Table const*> tables(readouts->rows.size(), nullptr);
    for (std::size_t readout = 0; readout < tables.size(); ++readout) {
        // Caught inside the loop, so a bad row costs only its own entry and later readouts are
        // still resolved.
        try {
            auto const found = by_id.find(uuid_cell(*readouts, readouts->rows[readout], "measurement_id"));
            if (found != by_id.end())
                tables[readout] = found->second;
        } catch (std::exception const& error) {
            log_table_error(fmt::format("A error occured during referencing the measurements table for the {} "
                                        "readout. Error: {}",
                                        readout, error.what()));
        }
    }
    return tables;
}

Table const* PelquinAssayPrivate::label_table(LabelType type) const
{
    // B0 labels share the blanks table, so the table alone cannot tell the two types apart.
    switch (type) {
    case LabelType::Blanks:
    case LabelType::B0: return find(urns().blanks);
    case LabelType::Standards: return find(urns().standards);
    case LabelType::Samples: return find(urns().samples);
    }
    return nullptr;
}

std::optional<LabelType> PelquinAssayPrivate::label_type(boost::uuids::uuid const& table) const
{
    // B0 is left out because it maps to the same table as Blanks; a reference into that table is
    // reported as Blanks.
    for (auto const type : {LabelType::Blanks, LabelType::Standards, LabelType::Samples})
        if (auto const* labels = label_table(type); labels && labels->id == table)
            return type;
    return std::nullopt;
}

std::optional<LabelReference> PelquinAssayPrivate::label_reference(std::size_t row, std::size_t readout) const
{
    auto const* table = optional_measurements_table(readout);
    return table ? label_reference(*table, row, readout) : std::nullopt;
}

// A row past the end gives nothing without a log entry, while unreadable cells are logged. The
// readout number serves only the error text.
std::optional<LabelReference> PelquinAssayPrivate::label_reference(Table const& table, std::size_t row,
                                                                   std::size_t readout) const
{
    try {
        if (row >= table.rows.size())
            return std::nullopt;
        auto const& cells = table.rows[row];
        return LabelReference{uuid_cell(table, cells, "label_table_id"), int_cell(table, cells, "label_table_index")};
    } catch (std::exception const& error) {
        log_table_error(fmt::format("A error occured during referencing the measurements table for the {} readout. "
                                    "Error: {}",
                                    readout, error.what()));
        return std::nullopt;
    }
}

// Appends the label to the table for its kind, creating the table if needed, and returns its place
// in the form add_measurement takes. Existing rows are not compared, so adding an equal label
// twice gives two rows.
LabelReference PelquinAssayPrivate::add_label(well_data::Label const& label)
{
    auto& table = std::visit(
        [this]<class Kind>(Kind const& held) -> Table& {
            // In each branch the cells are pushed in the order of the column names listed just
            // above them.
            if constexpr (std::is_same_v<Kind, well_data::ControlLabel>) {
                auto& labels = find_or_create(urns().blanks, {"name", "short_name"});
                labels.rows.push_back({held.name, held.short_name});
                return labels;
            } else if constexpr (std::is_same_v<Kind, well_data::KnownLabel>) {
                auto& labels = find_or_create(urns().standards, {"name", "short_name", "concentration"});
                labels.rows.push_back({held.name, held.short_name,
                                       osr::foundation::data::v2::DoubleValue{double(held.concentration), {}}});
                return labels;
            } else {
                auto& labels = find_or_create(urns().samples, {"name", "short_name", "dilution"});
                labels.rows.push_back(
                    {held.name, held.short_name, osr::foundation::data::v2::DoubleValue{double(held.dilution), {}}});
                return labels;
            }
        },
        label);
    // The new label is the last row, so the third label of a table gets index 2.
    return {table.id, static_cast<std::int32_t>(table.rows.size() - 1)};
}

std::optional<well_data::Label> PelquinAssayPrivate::label(std::size_t row) const
{
    // The label is taken from readout 0 alone; references stored with later readouts are not
    // consulted.
    auto const reference = label_reference(row, 0);
    if (!reference)
        return std::nullopt;
    auto const type = label_type(reference->table);
    auto const* labels = type ? label_table(*type) : nullptr;
    // The stored index is signed, so negatives are ruled out before the cast, which would turn -1
    // into a huge index.
    if (!labels || reference->row < 0 || static_cast<std::size_t>(reference->row) >= labels->rows.size())
        return std::nullopt;
    try {
        auto const& cells = labels->rows[static_cast<std::size_t>(reference->row)];
        auto const& name = text_cell(*labels, cells, "name");
        auto const& short_name = text_cell(*labels, cells, "short_name");
        auto const component_row = static_cast<std::uint64_t>(reference->row);
        switch (*type) {
        case LabelType::Standards:
            return well_data::KnownLabel{name, short_name, labels->id, component_row,
                                         static_cast<float>(double_cell(*labels, cells, "concentration")), false};
        case LabelType::Samples:
            return well_data::UnknownLabel{name, short_name, labels->id, component_row,
                                           static_cast<float>(double_cell(*labels, cells, "dilution"))};
        // Only Blanks arrives here, as label_type yields no B0.
        default:
            return well_data::ControlLabel{name, short_name, labels->id, component_row,
                                           well_data::ControlLabelType::Subtraction, false};
        }
    } catch (std::exception const& error) {
        assay::app_log()->error("Failed to get label for measurement {}. Error: {}", row, error.what());
        return std::nullopt;
    }
}

// Appends the reading, then signals the change, then stores the assay. An exception on the way is
// logged rather than passed on, and the steps after it are skipped.
void PelquinAssayPrivate::add_measurement(WellMeasurement const& measurement, std::size_t readout,
                                          LabelReference const& label)
{
    try {
        // Taken before measurements_table, which may add readouts; comparing afterwards shows
        // whether the count signal is due.
        auto const before = readout_count();
        auto& table = measurements_table(readout);
        table.rows.push_back({osr::foundation::data::v2::DoubleValue{measurement.value, std::nullopt},
                              osr::foundation::util::serialize_timepoint(measurement.timestamp), label.table,
                              label.row});
        // Sent once the row is in place, so directly connected slots already see the new reading.
        Q_EMIT q->evaluable_data_changed();
        Q_EMIT q->current_measurement_count_changed(readout);
        if (readout_count() != before)
            Q_EMIT q->current_readout_count_changed();
        q->touch_and_store();
    } catch (std::exception const& error) {
        log_table_error(fmt::format("A error occured during addin a new measurement for the {} readout. Error: {}",
                                    readout, error.what()));
    }
}

// A reading never carries more than single precision when it is read back.
std::optional<WellMeasurement> PelquinAssayPrivate::measurement(std::size_t row, std::size_t readout) const
{
    // An empty optional means the readout has no table; a missing or unreadable row in an existing
    // table gives a NaN reading instead.
    auto const* table = optional_measurements_table(readout);
    return table ? measurement(*table, row, readout) : std::nullopt;
}

std::optional<WellMeasurement> PelquinAssayPrivate::measurement(Table const& table, std::size_t row, std::size_t readout)
{
    if (row >= table.rows.size())
        return missing_measurement();
    try {
        auto const& cells = table.rows[row];
        // The detour through float rounds the stored double: 0.1 comes back as about
        // 0.10000000149.
        auto const value = static_cast<double>(static_cast<float>(double_cell(table, cells, "measurement_value")));
        auto const time = osr::foundation::util::deserialize_timepoint(text_cell(table, cells, "measurement_timestamp"));
        if (!time)
            throw std::runtime_error("Invalid time stamp.");
        return WellMeasurement{value, *time, {}};
    } catch (std::exception const&) {
        assay::app_log()->error("Failed to deserialize measurement position {} of readout {}", row, readout);
        return missing_measurement();
    }
}

} // namespace data::assay::pelquin::detail
