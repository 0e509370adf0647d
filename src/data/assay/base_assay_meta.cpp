// The meta data of an assay: the rows its synopsis shows and the internal values stored beside
// them.

#include "data/assay/base_assay.h"

#include "data/assay/detail/base_assay_p.h"
#include "data/assay/meta_data_table.h"
#include "data/meta/meta_row.h"
#include "data/protocol/base_protocol.h"
#include "foundation/logging/logger.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace data::assay {

namespace detail {

// Calls read_whole() before the lookup, so find_or_add_table decides on the table list as that
// call leaves it. The table is created when absent, so this accessor is for writers; readers use
// optional_meta_data_table().
osr::foundation::data::module::v4::Table& BaseAssayPrivate::meta_data_table()
{
    owner->read_whole();
    return find_or_add_table(owner->common_data().tables, urns.meta_data, meta_data_columns());
}

osr::foundation::data::module::v4::Table& BaseAssayPrivate::internal_meta_data_table()
{
    return find_or_add_table(owner->common_data().tables, urns.internal_meta_data, {"name", "value"});
}

// Never creates the table, so reading the meta data leaves the result as it was. The caller has to
// handle null.
osr::foundation::data::module::v4::Table const* BaseAssayPrivate::optional_meta_data_table() const
{
    return find_table(urns.meta_data);
}

// A result without the table gives an empty list, the same answer as for a table without rows.
std::vector<meta::MetaRow> BaseAssayPrivate::meta_rows() const
{
    auto const* table = optional_meta_data_table();
    return table ? read_meta_rows(*table, shown_cell_text) : std::vector<meta::MetaRow>{};
}

} // namespace detail

namespace {

std::shared_ptr<spdlog::logger> foundation_log()
{
    return osr::foundation::logging::detail::logger(osr::foundation::log_c_foundation());
}

// Where the name and the value are in the internal meta-data table.
std::pair<std::optional<std::size_t>, std::optional<std::size_t>> internal_columns(
    osr::foundation::data::module::v4::Table const& table)
{
    auto const position = [&table](std::string_view column) -> std::optional<std::size_t> {
        auto const found = std::ranges::find(table.column_names, column);
        if (found == table.column_names.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - table.column_names.begin());
    };
    // The first index is that of the name, the second that of the value: columns {"name", "value"}
    // give 0 and 1. A column that is absent gives nullopt, which set_internal_meta_value tests
    // before it indexes a row.
    return {position("name"), position("value")};
}

// The stored section of a row: "info" unless a text cell says otherwise.
std::string stored_section(MetaColumns const& columns, osr::foundation::data::module::v4::TableRow const& row)
{
    auto section = meta_cell(row, columns.section, lenient_cell_text);
    return section.empty() ? std::string(meta::META_SECTION_INFO) : section;
}

} // namespace

// Inserts or replaces by the pair of section and name: a match is overwritten whole and keeps its
// position, the rest goes to the end. An exception is logged and ends the call before the signal
// and the store.
void BaseAssay::add_meta_data(std::vector<meta::MetaRow> const& rows)
{
    try {
        for (auto const& row : rows) {
            auto& table = d->meta_data_table();
            auto const columns = MetaColumns::of(table);
            auto stored = to_table_row(row);
            // The stored side goes through stored_section, so an old row with an empty section
            // still matches a new "info" row of the same name instead of being doubled.
            auto const same = std::ranges::find_if(table.rows, [&](auto const& existing) {
                return stored_section(columns, existing) == row.section &&
                       meta_cell(existing, columns.name, lenient_cell_text) == row.name;
            });
            if (same != table.rows.end())
                *same = std::move(stored);
            else
                table.rows.push_back(std::move(stored));
        }
        // Without rows the loop never reaches the table, so this call is what creates it for an
        // empty list.
        if (rows.empty())
            d->meta_data_table();
    } catch (std::exception const& e) {
        foundation_log()->error("A error occured during adding new meta data. Error: {}", e.what());
        return;
    }
    // The model is refreshed before the signal, so a directly connected slot finds it up to date.
    detail::BaseAssayPrivate::refresh_made_model(*this);
    Q_EMIT meta_data_changed();
    touch_and_store();
}

// Gathers the pairs into one add_meta_data call, so the change is signalled and stored once and
// not per pair.
void BaseAssay::add_info_meta_data(std::vector<std::pair<std::string, std::string>> const& pairs)
{
    std::vector<meta::MetaRow> rows;
    rows.reserve(pairs.size());
    for (auto const& [name, value] : pairs)
        rows.push_back({std::string(meta::META_SECTION_INFO), name, value, meta::MetaKind::Text});
    add_meta_data(rows);
}

// Appends without looking for an existing name. internal_meta_value returns the first match, so a
// second row under the same name is not the one read; use set_internal_meta_value to change a
// value.
void BaseAssay::add_internal_meta_data(std::vector<std::pair<std::string, std::string>> const& pairs)
{
    try {
        auto& table = d->internal_meta_data_table();
        for (auto const& [name, value] : pairs)
            table.rows.push_back({name, value});
    } catch (std::exception const& e) {
        foundation_log()->error("A error occured during adding new internal meta data. Error: {}", e.what());
        return;
    }
    Q_EMIT storable_data_changed();
}

// Overwrites the first row with this name or appends one. The signal goes out even if the value
// stays the same, so store_readout_outcome and take_fit_failure compare with the stored value
// before they call this.
void BaseAssay::set_internal_meta_value(std::string const& name, std::string const& value)
{
    try {
        auto& table = d->internal_meta_data_table();
        auto const columns = internal_columns(table);
        auto const same = std::ranges::find_if(table.rows, [&](auto const& row) {
            return meta_cell(row, columns.first, lenient_cell_text) == name;
        });
        if (same != table.rows.end() && columns.second) {
            // A row can be shorter than the header. With the value in column 1, a row of one cell
            // grows to two before the assignment, which would otherwise write past its end.
            if (same->size() <= *columns.second)
                same->resize(*columns.second + 1);
            (*same)[*columns.second] = value;
        } else {
            table.rows.push_back({name, value});
        }
    } catch (std::exception const& e) {
        foundation_log()->error("A error occured during setting internal meta data. Error: {}", e.what());
        return;
    }
    Q_EMIT storable_data_changed();
}

// nullopt means that there is no table or no row of that name. Callers give absence their own
// meaning: completeness() takes it as complete, and the fit failure code treats it like an empty
// string.
std::optional<std::string> BaseAssay::internal_meta_value(std::string_view name) const
{
    auto const* table = d->find_table(d->urns.internal_meta_data);
    if (table == nullptr)
        return std::nullopt;
    auto const columns = internal_columns(*table);
    for (auto const& row : table->rows)
        if (meta_cell(row, columns.first, lenient_cell_text) == name)
            return meta_cell(row, columns.second, lenient_cell_text);
    return std::nullopt;
}

std::vector<meta::MetaRow> BaseAssay::meta_rows() const
{
    return d->meta_rows();
}

// Section and kind are dropped, so rows of the same name in different sections come out as pairs
// with equal names. The strings are moved out of the list meta_rows() returned by value, not out
// of the stored table.
std::vector<std::pair<std::string, std::string>> BaseAssay::meta_data() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto& row : meta_rows())
        pairs.emplace_back(std::move(row.name), std::move(row.value));
    return pairs;
}

// Without a protocol nothing is added. Errors in reading the protocol or building its synopsis are
// logged here and do not reach the caller; add_meta_data handles those of the table itself.
void BaseAssay::populate_protocol_meta()
{
    try {
        if (auto const protocol = protocol_base())
            add_meta_data(protocol->synopsis_meta());
    } catch (std::exception const& e) {
        app_log()->error("Could not record the protocol of assay {} in its meta data: {}", *this, e.what());
    }
}

} // namespace data::assay
