#include "foundation/data/database/database_salvage.h"

#include "foundation/data/database/database_sql.h"
#include "foundation/data/database/text_batches.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <algorithm>
#include <cstdint>

namespace osr::foundation::data::detail {

namespace {

auto salvage_log()
{
    return logging::detail::logger(log_c_foundation());
}

// A row of the collection that some part of the file still names.
struct NamedRow {
    std::int64_t row = 0;
    ListPlace place;
    bool place_known = false;
};

// A way to the rows of a collection: its SQL (columns: row number, id, mark) and whether it reads
// the marks (the index of the ids holds none).
struct RowSource {
    char const* sql;
    bool gives_marks;
};

// Adds the rows the source names before it ends or meets damage, each row once.
void add_named_rows(Connection& connection, RowSource const& source, std::string const& scope,
                    std::string const& type, std::map<std::int64_t, NamedRow>& rows)
{
    auto statement = connection.prepare(source.sql);
    statement.bind(1, scope);
    statement.bind(2, type);
    std::optional<std::string> damage;
    while (step_unless_damaged(statement, damage)) {
        auto& row = rows[statement.integer(0)];
        row.row = statement.integer(0);
        row.place.second = statement.text(1);
        if (source.gives_marks) {
            row.place.first = statement.optional_text(2);
            row.place_known = true;
        }
    }
}

// Reads the mark of a row only its id names; false when its page is damaged.
bool read_place(Connection& connection, NamedRow& row, std::string const& scope, std::string const& type)
{
    auto statement = connection.prepare(sql::select_mark_of_row);
    statement.bind(1, row.row);
    statement.bind(2, scope);
    statement.bind(3, type);
    std::optional<std::string> damage;
    if (!step_unless_damaged(statement, damage))
        return false;
    row.place.first = statement.optional_text(0);
    row.place_known = true;
    return true;
}

void leave_out(DamageLog& log, std::string const& scope, std::string const& type, std::string const& id)
{
    salvage_log()->error("Document {} of collection {}/{} lies on a damaged page of the database and is left out", id,
                         scope, type);
    log.met(scope, type, id);
}

// The rows still named that come after `after`, in the lists' order.
std::vector<NamedRow> rows_to_read(Connection& connection, DamageLog& log, std::string const& scope,
                                   std::string const& type, std::optional<ListPlace> const& after)
{
    std::map<std::int64_t, NamedRow> named;
    for (auto const& source : {RowSource{sql::select_rows_by_order_index, true},
                               RowSource{sql::select_rows_by_id_index, false}, RowSource{sql::select_rows_of_table, true}})
        add_named_rows(connection, source, scope, type, named);
    std::vector<NamedRow> rows;
    for (auto& [number, row] : named) {
        if (!row.place_known && !read_place(connection, row, scope, type)) {
            leave_out(log, scope, type, row.place.second);
            continue;
        }
        if (!after || row.place > *after)
            rows.push_back(std::move(row));
    }
    std::ranges::sort(rows, {}, &NamedRow::place);
    return rows;
}

// The row as a list reads it; nothing when it is gone or its page is damaged (`damage` then says
// why). A listed read that meets damage beside the text (at its summary) reads the text alone.
std::optional<ListedText> read_row(Connection& connection, NamedRow const& row, std::string const& scope,
                                   std::string const& type, bool listed, std::optional<std::string>& damage)
{
    auto statement = connection.prepare(listed ? sql::select_listed_of_row : sql::select_body_of_row);
    statement.bind(1, row.row);
    statement.bind(2, scope);
    statement.bind(3, type);
    if (!step_unless_damaged(statement, damage)) {
        if (!damage || !listed)
            return std::nullopt;
        damage.reset();
        return read_row(connection, row, scope, type, false, damage);
    }
    auto summary = statement.optional_text(0);
    bool const kept = summary.has_value();
    return ListedText{.id = row.place.second, .text = kept ? std::move(*summary) : statement.text(1), .summary = kept};
}

} // namespace

bool step_unless_damaged(Statement& statement, std::optional<std::string>& damage)
{
    try {
        return statement.step();
    } catch (DamagedFile const& error) {
        damage = error.what();
        return false;
    }
}

void DamageLog::met(std::string const& scope, std::string const& type, std::optional<std::string> const& left_out)
{
    std::lock_guard const lock(mutex_);
    auto& ids = collections_[{scope, type}];
    if (left_out)
        ids.insert(*left_out);
}

void DamageLog::met_naming_collections()
{
    std::lock_guard const lock(mutex_);
    naming_collections_ = true;
}

bool DamageLog::any() const
{
    std::lock_guard const lock(mutex_);
    return naming_collections_ || !collections_.empty();
}

std::vector<DamageMet> DamageLog::all() const
{
    std::lock_guard const lock(mutex_);
    std::vector<DamageMet> met;
    for (auto const& [collection, ids] : collections_)
        met.push_back({collection.first, collection.second, {ids.begin(), ids.end()}});
    return met;
}

void salvage_collection(Connection& connection, DamageLog& log, std::string const& scope, std::string const& type,
                        std::optional<ListPlace> const& after, std::string const& damage, bool listed,
                        std::size_t batch_size, std::function<void(std::vector<ListedText>& texts)> const& take)
{
    salvage_log()->error("Reading collection {}/{} met a damaged page of the database ({}); the documents still "
                         "readable are read one by one",
                         scope, type, damage);
    log.met(scope, type);
    TextBatches<ListedText> batches(batch_size, take);
    for (auto const& row : rows_to_read(connection, log, scope, type, after)) {
        std::optional<std::string> row_damage;
        auto text = read_row(connection, row, scope, type, listed, row_damage);
        if (!text) {
            if (row_damage)
                leave_out(log, scope, type, row.place.second);
            continue;
        }
        batches.add(std::move(*text));
    }
    batches.finish();
}

} // namespace osr::foundation::data::detail
