#include "data/assay/pelquin/v1/pelquin_assay_data.h"

#include "data/assay/assay_log.h"
#include "data/assay/pelquin/detail/migration_steps.h"
#include "data/assay/pelquin/v2/pelquin_assay_data.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/util/timepoint.h"

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <variant>
#include <vector>

namespace data::assay::pelquin::v1 {

namespace {

namespace module = osr::foundation::data::module;
using Modules = std::vector<osr::foundation::data::common::commondata::v2::Module>;

// One reading of the first form, with the label it belongs to.
struct Reading {
    std::uint64_t label_number = 0; // orders a readout's readings by cuvette
    double value = 0.0;
    std::string timestamp;
    boost::uuids::uuid label_table{};
    std::int32_t label_row = 0;
};

using Readouts = std::vector<std::vector<Reading>>;

template<class Held>
Held const& cell_of(module::v3::TableRow const& row, std::size_t index, char const* what)
{
    if (index >= row.size() || !row[index])
        throw std::runtime_error(fmt::format("The {} is missing.", what));
    auto const* held = std::get_if<Held>(&*row[index]);
    if (!held)
        throw std::runtime_error(fmt::format("The {} has another kind.", what));
    return *held;
}

module::v3::Table label_table_of(module::v1::LabelTableModule const& labels)
{
    module::v3::Table table{osr::foundation::data::common::detail::new_document_id(), labels.urn,
                            {labels.column_names.begin() + 1, labels.column_names.end()}, {}};
    for (auto const& row : labels.rows)
        table.rows.emplace_back(row.empty() ? row.begin() : row.begin() + 1, row.end());
    return table;
}

// Gathers the module's readings into the readouts; a reading without a label row is dropped.
// Throws std::runtime_error for a row that cannot be read.
void gather_readings(module::v1::LabelTableModule const& labels, boost::uuids::uuid const& table_id, Readouts& readouts,
                     bool& dropped)
{
    for (std::size_t readout = 0; readout < labels.measurement_tables.size(); ++readout) {
        if (readouts.size() <= readout)
            readouts.resize(readout + 1);
        for (std::size_t row = 0; row < labels.measurement_tables[readout].rows.size(); ++row) {
            if (row >= labels.rows.size()) {
                assay::app_log()->warn("Rogue measurement without a label found while migrating. Ignoring it.");
                dropped = true;
                continue;
            }
            auto const& reading = labels.measurement_tables[readout].rows[row];
            readouts[readout].push_back(
                {static_cast<std::uint64_t>(static_cast<std::int64_t>(
                     cell_of<std::int32_t>(labels.rows[row], 0, "label number"))),
                 cell_of<double>(reading, 0, "reading's value"), cell_of<std::string>(reading, 1, "reading's time"),
                 table_id, static_cast<std::int32_t>(row)});
        }
    }
}

bool same_label(Reading const& one, Reading const& other)
{
    return one.label_table == other.label_table && one.label_row == other.label_row;
}

// Readout 0 in the order of its cuvettes; every later readout lined up with it, a cuvette it has
// no reading of holding a placeholder without a value, so no reading moves to another cuvette.
// Readings of cuvettes readout 0 does not know follow, in cuvette order.
Readouts lined_up(Readouts readouts)
{
    auto const by_label = [](Reading const& one, Reading const& other) { return one.label_number < other.label_number; };
    for (auto& readout : readouts)
        std::ranges::stable_sort(readout, by_label);
    if (readouts.empty())
        return readouts;
    auto const& first = readouts.front();
    for (std::size_t index = 1; index < readouts.size(); ++index) {
        auto rest = std::move(readouts[index]);
        std::vector<Reading> lined;
        for (auto const& cuvette : first) {
            auto const found = std::ranges::find_if(rest, [&](Reading const& reading) { return same_label(reading, cuvette); });
            if (found == rest.end()) {
                auto placeholder = cuvette;
                placeholder.value = std::numeric_limits<double>::quiet_NaN();
                placeholder.timestamp = osr::foundation::util::serialize_timepoint({});
                lined.push_back(std::move(placeholder));
            } else {
                lined.push_back(*found);
                rest.erase(found);
            }
        }
        lined.insert(lined.end(), rest.begin(), rest.end());
        readouts[index] = std::move(lined);
    }
    return readouts;
}

module::v3::Table measurement_table_of(std::vector<Reading> const& readings, std::size_t readout)
{
    module::v3::Table table{osr::foundation::data::common::detail::new_document_id(),
                            fmt::format("osr.plq.data.assay.assay.measurements_{}", readout),
                            {"measurement_value", "measurement_timestamp", "label_table_id", "label_table_index"},
                            {}};
    for (auto const& reading : readings)
        table.rows.push_back({reading.value, reading.timestamp, reading.label_table, reading.label_row});
    return table;
}

// The label tables, then the measurement tables by readout, then the readouts table; the
// label-table modules are gone. Throws before anything changes when a row cannot be read.
void convert_label_modules(Modules& modules, bool& dropped)
{
    std::vector<module::v3::Table> tables;
    std::vector<boost::uuids::uuid> converted;
    Readouts readouts;
    for (auto const& held : modules) {
        auto const* labels = std::get_if<module::v1::LabelTableModule>(&held.as_variant());
        if (!labels || labels->column_names.empty())
            continue;
        converted.push_back(labels->id);
        auto table = label_table_of(*labels);
        gather_readings(*labels, table.id, readouts, dropped);
        tables.push_back(std::move(table));
    }
    if (!readouts.empty()) {
        module::v3::Table index{osr::foundation::data::common::detail::new_document_id(),
                                "osr.plq.data.assay.assay.readouts", {"measurement_id"}, {}};
        auto const lined = lined_up(std::move(readouts));
        for (std::size_t readout = 0; readout < lined.size(); ++readout) {
            auto table = measurement_table_of(lined[readout], readout);
            index.rows.push_back({table.id});
            tables.push_back(std::move(table));
        }
        tables.push_back(std::move(index));
    }
    std::erase_if(modules, [&](auto const& held) {
        auto const* labels = std::get_if<module::v1::LabelTableModule>(&held.as_variant());
        return labels && std::ranges::find(converted, labels->id) != converted.end();
    });
    for (auto& table : tables)
        modules.emplace_back(std::move(table));
}

} // namespace

bool PelquinAssayData::was_migrated() const
{
    return detail::was_migrated(*this);
}

// A document whose readings cannot be placed is not migrated at all: the step fails, so the
// stored first form stays as it is and the other documents load.
v2::PelquinAssayData migrate_one(PelquinAssayData const& data)
{
    auto next = stored::start_assay_migration<v2::PelquinAssayData>(data);
    auto common = osr::foundation::data::common::commondata::v1::migrate_one(data.common);
    try {
        convert_label_modules(common.modules, next.keep_stored_form);
    } catch (std::runtime_error const& error) {
        assay::app_log()->error("Migrating assay failed. Error: {}\n Assay: {}", error.what(),
                                        boost::uuids::to_string(data.common.id));
        throw;
    }
    stored::adopt_common(next, std::move(common));
    next.protocol = protocol::pelquin::v1::migrate_one(data.protocol);
    return next;
}

} // namespace data::assay::pelquin::v1
