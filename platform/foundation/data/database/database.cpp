/*
 * Keeps JSON documents as texts in an SQL database, addressed by scope, type and id. Operations
 * borrow a connection from the pool, and those that write do so in a write transaction that ends
 * with an explicit commit. Storing or deleting a document also records a change under this
 * object's writer name within the same transaction, and the notifier is built with that same name.
 * The batched listings survive damage in the file: they remember the last place read and hand it
 * to a salvage step on the same connection.
 */
#include "foundation/data/database/database.h"

#include "foundation/data/database/database_document_keys.h"
#include "foundation/data/database/database_layout.h"
#include "foundation/data/database/database_p.h"
#include "foundation/data/database/database_sql.h"
#include "foundation/data/database/text_batches.h"
#include "foundation/json/tree.h"
#include "foundation/logging/logger.h"
#include "foundation/util/data_location.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <random>
#include <stdexcept>

namespace osr::foundation::data {

namespace detail {

namespace {

constexpr std::string_view folder_extension = ".cblite2";
// The one ordering key the load functions accept. The order is built into the statements they run,
// so another key is refused rather than quietly ignored.
constexpr std::string_view last_user_modified_key = "last_user_modified";

// The name becomes a folder name: it must not reach outside the directory.
void check_name(std::string const& name)
{
    // The length 3 is spelled out so that the view takes in the NUL character; without it the view
    // would end after the backslash. Thus "a/b" and ".." are refused, while "a..b" passes.
    constexpr std::string_view separators("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(separators) != std::string::npos)
        throw std::invalid_argument(fmt::format("'{}' is not a valid database name", name));
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here: folder
// must come before pool, and pool and writer before notifier, because each later one reads the
// earlier.
DatabasePrivate::DatabasePrivate(std::string name_, std::filesystem::path folder_, DatabaseModifier const& modifier)
    : name(std::move(name_)),
      folder(std::move(folder_)),
      writer(new_writer_name()),
      pool(prepare_database_folder(folder)),
      notifier(pool.file(), writer)
{
    // The layout is opened before anyone else can borrow a connection. If this throws, no object
    // comes into being, and the Database constructor turns the exception into a DatabaseError.
    auto connection = pool.acquire();
    open_layout(*connection, modifier);
}

// The read-only form takes no modifier and checks the layout instead of opening it with one. It
// also asks the file whether it keeps summaries, because load_listed_in_batches picks its
// statement by that answer.
DatabasePrivate::DatabasePrivate(std::string name_, std::filesystem::path folder_)
    : name(std::move(name_)),
      folder(std::move(folder_)),
      writer(new_writer_name()),
      pool(existing_database_file(folder), Access::ReadOnly),
      notifier(pool.file(), writer)
{
    auto connection = pool.acquire();
    check_layout(*connection);
    summaries = keeps_summaries(*connection);
}

// Four random words are printed as eight hex digits each with nothing between them, which gives 32
// characters. The zero padding keeps that length fixed: a word 0x1f becomes 0000001f.
std::string new_writer_name()
{
    std::random_device source;
    std::array<unsigned, 4> words{};
    for (auto& word : words)
        word = source();
    return fmt::format("{:08x}", fmt::join(words, ""));
}

// Call this inside the transaction of the write it reports, so that the change and the write are
// committed together or not at all.
void record_change(Connection& connection, std::string_view scope, std::string_view type, std::string_view id,
                   std::string_view writer)
{
    auto statement = connection.prepare(sql::record_change);
    statement.bind(1, scope);
    statement.bind(2, type);
    statement.bind(3, id);
    statement.bind(4, writer);
    statement.run();
}

namespace {

// Inside the caller's transaction. The text's write drops the summary it had (the layout's
// triggers); the summary given goes in after it.
// Whether the text was written: `upsert` may keep what the database holds.
bool run_upsert(Connection& connection, char const* upsert_sql, std::string const& id,
                std::optional<std::string> const& last_user_modified, std::string_view body, std::string const& scope,
                std::string const& type)
{
    // Both upsert statements passed in here must number their parameters as scope, type, id, time,
    // text. That is not the order of this function's own parameters.
    auto upsert = connection.prepare(upsert_sql);
    upsert.bind(1, scope);
    upsert.bind(2, type);
    upsert.bind(3, id);
    upsert.bind(4, last_user_modified);
    upsert.bind(5, body);
    upsert.run();
    // The count belongs to the statement just run on this connection, so it must be read before
    // another write runs on it.
    return connection.changes() > 0;
}

// Ignores whether the upsert wrote anything and records a change regardless, unlike write_carried,
// which records one just for the texts that went in.
void upsert_body(DatabasePrivate const& d, Connection& connection, std::string const& id,
                 std::optional<std::string> const& last_user_modified, std::string_view body, std::string const& scope,
                 std::string const& type, std::optional<std::string> const& summary = std::nullopt)
{
    run_upsert(connection, sql::upsert_document, id, last_user_modified, body, scope, type);
    // Without a summary given, the document is left with none until fill_summaries supplies one.
    if (summary) {
        auto keep = connection.prepare(sql::upsert_summary);
        keep.bind(1, scope);
        keep.bind(2, type);
        keep.bind(3, id);
        keep.bind(4, *summary);
        keep.run();
    }
    record_change(connection, scope, type, id, d.writer);
}

// Uses a transaction of its own, committed before load_listed_in_batches starts to read, so that
// no write transaction stays open while the callback works through the batches.
void mark_summaries_wanted(Connection& connection, std::string const& scope, std::string const& type)
{
    Transaction transaction(connection, Transaction::Kind::Write);
    auto mark = connection.prepare(sql::mark_summaries_wanted);
    mark.bind(1, scope);
    mark.bind(2, type);
    mark.run();
    transaction.commit();
}

// Inside the caller's transaction.
void delete_document(DatabasePrivate const& d, Connection& connection, std::string const& id, std::string const& scope,
                     std::string const& type)
{
    {
        // The inner scope ends the delete statement before the changed rows are counted and the
        // next statement is prepared.
        auto statement = connection.prepare(sql::delete_document);
        statement.bind(1, scope);
        statement.bind(2, type);
        statement.bind(3, id);
        statement.run();
    }
    // No changed row means the id was not there. Removing an unknown document is therefore no
    // error and records no change.
    if (connection.changes() > 0)
        record_change(connection, scope, type, id, d.writer);
}

// The keys arrive already extracted, so a document whose keys cannot be read fails before a
// connection is borrowed or a transaction begun.
void store_body(DatabasePrivate& d, DocumentKeys const& keys, std::string_view body, std::string const& scope,
                std::string const& type)
{
    auto connection = d.pool.acquire();
    Transaction transaction(*connection, Transaction::Kind::Write);
    upsert_body(d, *connection, keys.id, keys.last_user_modified, body, scope, type);
    transaction.commit();
}

// Parses the text just to find its keys. The tree is then dropped, and store_text writes the
// caller's text as it came, with its own spacing and member order.
DocumentKeys keys_of_text(std::string_view text)
{
    json::Tree tree;
    if (!tree.parse(text))
        throw std::invalid_argument("A stored document must be one standard JSON text");
    return document_keys(tree.root());
}

// Serves both JSON kinds: ordered_json is written in insertion order, plain json with its members
// sorted by key. dump() gives compact text and throws on a string that is not valid UTF-8, which
// happens before the database is touched.
template <class Json>
void store_document(DatabasePrivate& d, Json const& document, std::string const& scope, std::string const& type)
{
    store_body(d, document_keys(document), document.dump(), scope, type);
}

} // namespace
} // namespace detail

Database::Database(std::string name, DatabaseModifier modifier, std::optional<std::filesystem::path> directory)
{
    // Worked out before the try block because the error message needs it, so a failure to find the
    // default location leaves here unwrapped.
    auto const base = directory ? *std::move(directory) : util::data_location("");
    try {
        detail::check_name(name);
        // The name "lab" in "/data" gives the folder "/data/lab.cblite2". The name is passed on as
        // a copy, since the message below still uses it.
        auto folder = base / (name + std::string(detail::folder_extension));
        d_ = std::make_unique<detail::DatabasePrivate>(name, std::move(folder), modifier);
    } catch (std::exception const& error) {
        // A bad name, a folder problem and a layout problem all reach the caller as this one type;
        // failure_of derives the kind of failure from the original exception.
        throw DatabaseError(failure_of(error),
                            fmt::format("Could not open the database '{}' in '{}': {}", name, base.string(), error.what()));
    }
}

Database::Database(std::unique_ptr<detail::DatabasePrivate> d) : d_(std::move(d)) {}

// The directory must be given, as there is no fall-back to the default data location here.
std::shared_ptr<Database> Database::open_read_only(std::string name, std::filesystem::path const& directory)
{
    try {
        detail::check_name(name);
        auto folder = directory / (name + std::string(detail::folder_extension));
        return std::shared_ptr<Database>(new Database(std::make_unique<detail::DatabasePrivate>(name, std::move(folder))));
    } catch (std::exception const& error) {
        throw DatabaseError(failure_of(error), fmt::format("Could not open the database '{}' in '{}': {}", name,
                                                           directory.string(), error.what()));
    }
}

// Defaulted here rather than in the header because the unique_ptr needs the complete
// DatabasePrivate to delete it.
Database::~Database() = default;

std::vector<DatabaseModifier> Database::modifiers() const
{
    std::vector<DatabaseModifier> result;
    auto connection = d_->pool.acquire();
    auto statement = connection->prepare(detail::sql::select_modifiers);
    while (statement.step())
        result.push_back(DatabaseModifier{statement.text(0), statement.text(1)});
    return result;
}

void Database::print_stats() const
{
    std::vector<std::string> collections;
    std::int64_t total = 0;
    {
        // The scope gives back the statement and the connection before the log line is written.
        auto connection = d_->pool.acquire();
        auto statement = connection->prepare(detail::sql::count_documents);
        while (statement.step()) {
            collections.push_back(
                fmt::format("{}/{}: {}", statement.text(0), statement.text(1), statement.integer(2)));
            total += statement.integer(2);
        }
    }
    logging::detail::logger(log_c_foundation())
        ->info("Database '{}' in '{}' holds {} documents [{}]", d_->name, d_->folder.string(), total,
               fmt::join(collections, ", "));
}

void Database::store(nlohmann::ordered_json document, std::string const& scope, std::string const& type,
                     StoreConfig /*config*/)
{
    detail::store_document(*d_, document, scope, type);
}

void Database::store(nlohmann::json document, std::string const& scope, std::string const& type,
                     StoreConfig /*config*/)
{
    detail::store_document(*d_, document, scope, type);
}

void Database::store_text(std::string_view text, std::string const& scope, std::string const& type)
{
    detail::store_body(*d_, detail::keys_of_text(text), text, scope, type);
}

void Database::remove(std::string const& id, std::string const& scope, std::string const& type)
{
    auto connection = d_->pool.acquire();
    detail::Transaction transaction(*connection, detail::Transaction::Kind::Write);
    detail::delete_document(*d_, *connection, id, scope, type);
    transaction.commit();
}

// Parses without touching the database, so callers can prepare many texts first and keep the write
// transaction in write() short. The keys must be taken before the text is moved into the result.
KeyedText Database::keyed(std::string text)
{
    auto keys = detail::keys_of_text(text);
    return {std::move(text), std::move(keys.id), std::move(keys.last_user_modified)};
}

// Texts and removals share one transaction, so they take effect together. Removals come second: an
// id found in both lists ends up deleted.
void Database::write(std::span<KeyedText const> texts, std::span<std::string const> removed_ids,
                     std::string const& scope, std::string const& type)
{
    auto connection = d_->pool.acquire();
    detail::Transaction transaction(*connection, detail::Transaction::Kind::Write);
    for (auto const& text : texts)
        detail::upsert_body(*d_, *connection, text.id, text.last_user_modified, text.text, scope, type, text.summary);
    for (auto const& id : removed_ids)
        detail::delete_document(*d_, *connection, id, scope, type);
    transaction.commit();
}

// Returns how many texts were written, which can be fewer than were given: of three texts with one
// held back by the database, the result is 2. A summary in a KeyedText is not stored on this path.
std::size_t Database::write_carried(std::span<KeyedText const> texts, std::string const& scope, std::string const& type)
{
    auto connection = d_->pool.acquire();
    detail::Transaction transaction(*connection, detail::Transaction::Kind::Write);
    std::size_t written = 0;
    for (auto const& text : texts) {
        // Listing comes first and does not depend on the write, so a text that the upsert then
        // declines is still on the list with its time.
        auto list = connection->prepare(detail::sql::list_carried);
        list.bind(1, scope);
        list.bind(2, type);
        list.bind(3, text.id);
        list.bind(4, text.last_user_modified);
        list.run();
        // False means the database kept what it held, so there is no change to record and nothing
        // to count.
        if (!detail::run_upsert(*connection, detail::sql::upsert_unless_newer_held, text.id, text.last_user_modified,
                                text.text, scope, type))
            continue;
        detail::record_change(*connection, scope, type, text.id, d_->writer);
        ++written;
    }
    transaction.commit();
    return written;
}

std::vector<std::pair<StoredDocumentName, std::optional<std::string>>> Database::carried() const
{
    std::vector<std::pair<StoredDocumentName, std::optional<std::string>>> carried;
    auto connection = d_->pool.acquire();
    auto statement = connection->prepare(detail::sql::select_carried);
    // The time stays optional, which keeps a document without one apart from a document with an
    // empty text there.
    while (statement.step())
        carried.emplace_back(StoredDocumentName{statement.text(0), statement.text(1), statement.text(2)},
                             statement.optional_text(3));
    return carried;
}

bool Database::contains(std::string const& id, std::string const& scope, std::string const& type) const
{
    auto connection = d_->pool.acquire();
    auto statement = connection->prepare(detail::sql::contains_document);
    statement.bind(1, scope);
    statement.bind(2, type);
    statement.bind(3, id);
    // Finding a first row is the whole answer; no column is read.
    return statement.step();
}

// The result follows the order of the ids, and an id that is not found is skipped, so positions
// need not match. For ids a, x, b with x missing, b's text is at index 1. An id given twice yields
// its text twice.
std::vector<std::string> Database::load(std::vector<std::string> const& ids, std::string const& scope,
                                        std::string const& type) const
{
    std::vector<std::string> bodies;
    bodies.reserve(ids.size());
    auto connection = d_->pool.acquire();
    // One snapshot for all ids.
    detail::Transaction transaction(*connection, detail::Transaction::Kind::Read);
    for (auto const& id : ids) {
        auto statement = connection->prepare(detail::sql::select_body);
        statement.bind(1, scope);
        statement.bind(2, type);
        statement.bind(3, id);
        if (statement.step())
            bodies.push_back(statement.text(0));
    }
    // Nothing was written; this ends the snapshot.
    transaction.commit();
    return bodies;
}

std::vector<std::string> Database::load(std::uint64_t count, std::string const& scope, std::string const& type,
                                        std::string const& key) const
{
    if (key != detail::last_user_modified_key)
        throw std::invalid_argument(fmt::format("Documents cannot be ordered by '{}'", key));
    // The bound limit is a signed 64-bit number, and a larger count would turn negative in the
    // cast. So 10 stays 10, while the largest unsigned value becomes 9223372036854775807.
    auto const limit = static_cast<std::int64_t>(
        std::min<std::uint64_t>(count, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
    std::vector<std::string> bodies;
    auto connection = d_->pool.acquire();
    auto statement = connection->prepare(detail::sql::select_bodies_by_last_user_modified);
    statement.bind(1, scope);
    statement.bind(2, type);
    statement.bind(3, limit);
    // This load uses the plain step and has no salvage, unlike the batched loads, so it is not the
    // one to call for reading past damage.
    while (statement.step())
        bodies.push_back(statement.text(2));
    return bodies;
}

void Database::load_in_batches(std::string const& scope, std::string const& type, std::string const& key,
                               std::size_t batch_size,
                               std::function<void(std::vector<std::string>& texts)> const& take) const
{
    if (key != detail::last_user_modified_key)
        throw std::invalid_argument(fmt::format("Documents cannot be ordered by '{}'", key));
    // Reuses the identified listing and strips the ids, moving each text instead of copying it.
    // Capturing `take` by reference is fine because the listing finishes before this function
    // returns.
    load_identified_in_batches(scope, type, batch_size, [&take](std::vector<ListedText>& identified) {
        std::vector<std::string> texts;
        texts.reserve(identified.size());
        for (auto& text : identified)
            texts.push_back(std::move(text.text));
        take(texts);
    });
}

void Database::load_identified_in_batches(std::string const& scope, std::string const& type, std::size_t batch_size,
                                          std::function<void(std::vector<ListedText>& texts)> const& take) const
{
    if (batch_size == 0)
        throw std::invalid_argument("Batches of no documents");
    auto connection = d_->pool.acquire();
    // Time and id together mark the place, since documents may share a time or have none. It stays
    // empty when damage is met before the first row.
    std::optional<detail::ListPlace> last;
    std::optional<std::string> damage;
    {
        auto statement = connection->prepare(detail::sql::select_bodies_by_last_user_modified);
        statement.bind(1, scope);
        statement.bind(2, type);
        // The statement is shared with the load by count; the largest limit makes it list the
        // whole collection.
        statement.bind(3, std::numeric_limits<std::int64_t>::max());
        detail::TextBatches<ListedText> batches(batch_size, take);
        // The place of the last text read: after damage, what comes later is read apart.
        while (detail::step_unless_damaged(statement, damage)) {
            last = detail::ListPlace{statement.optional_text(1), statement.text(0)};
            batches.add({.id = statement.text(0), .text = statement.text(2)});
        }
        // Also reached after damage, so the texts read before it are handed over ahead of the
        // salvaged ones.
        batches.finish();
    }
    // The statement is gone by now, leaving the connection free for the salvage. The false stands
    // where load_listed_in_batches says whether summaries are in use: this load hands out whole
    // texts.
    if (damage)
        detail::salvage_collection(*connection, d_->damage, scope, type, last, *damage, false, batch_size, take);
}

void Database::load_listed_in_batches(std::string const& scope, std::string const& type, std::size_t batch_size,
                                      std::function<void(std::vector<ListedText>& texts)> const& take)
{
    if (batch_size == 0)
        throw std::invalid_argument("Batches of no documents");
    auto connection = d_->pool.acquire();
    std::optional<std::string> damage;
    // Marking is a write, so it is left out for a read-only database and for a file that keeps no
    // summaries. Damage met here does not end the listing, but other errors do.
    if (d_->summaries && d_->pool.access() == detail::Access::ReadWrite) {
        try {
            detail::mark_summaries_wanted(*connection, scope, type);
        } catch (detail::DamagedFile const& error) {
            // The texts are listed whole.
            damage = error.what();
        }
    }
    // Settled once, then used both to pick the statement and to tell the salvage, so that both
    // parts of the listing follow the same form.
    bool const summaries = d_->summaries && !damage;
    std::optional<detail::ListPlace> last;
    {
        // Both statements must yield id, summary, text and time in this order, because the loop
        // below reads them alike. The time is column 3 here but column 1 in
        // load_identified_in_batches.
        auto statement = connection->prepare(summaries ? detail::sql::select_listed_by_last_user_modified
                                                       : detail::sql::select_listed_without_summaries_by_last_user_modified);
        statement.bind(1, scope);
        statement.bind(2, type);
        detail::TextBatches<ListedText> batches(batch_size, take);
        // As load_in_batches: the place of the last text read.
        while (detail::step_unless_damaged(statement, damage)) {
            last = detail::ListPlace{statement.optional_text(3), statement.text(0)};
            auto summary = statement.optional_text(1);
            // A kept summary takes the place of the text and is flagged, so the receiver can tell
            // the two apart. A document without one comes with its whole text.
            bool const kept = summary.has_value();
            batches.add({.id = statement.text(0), .text = kept ? std::move(*summary) : statement.text(2), .summary = kept});
        }
        batches.finish();
    }
    if (damage)
        detail::salvage_collection(*connection, d_->damage, scope, type, last, *damage, summaries, batch_size, take);
}

void Database::fill_summaries(std::span<FoundSummary const> summaries, std::string const& scope,
                              std::string const& type)
{
    // Summaries can be done without, so a call that has nothing to store or nowhere to store it
    // returns quietly instead of failing.
    if (summaries.empty() || !d_->summaries || d_->pool.access() == detail::Access::ReadOnly)
        return;
    auto connection = d_->pool.acquire();
    detail::Transaction transaction(*connection, detail::Transaction::Kind::Write);
    for (auto const& found : summaries) {
        // No change is recorded for a filled summary, because the document's own text stays as it
        // was.
        auto fill = connection->prepare(detail::sql::fill_wanted_summary);
        fill.bind(1, scope);
        fill.bind(2, type);
        fill.bind(3, found.id);
        fill.bind(4, found.summary);
        fill.run();
    }
    transaction.commit();
}

std::vector<std::pair<std::string, std::string>> Database::collections() const
{
    std::vector<std::pair<std::string, std::string>> named;
    auto connection = d_->pool.acquire();
    auto statement = connection->prepare(detail::sql::select_collections);
    std::optional<std::string> damage;
    while (detail::step_unless_damaged(statement, damage))
        named.emplace_back(statement.text(0), statement.text(1));
    if (damage) {
        // The names read before the damage are still returned, so the list may be incomplete; the
        // note made here is how that becomes known. A const method can make it because d_ is a
        // pointer, whose target is not const.
        d_->damage.met_naming_collections();
        logging::detail::logger(log_c_foundation())
            ->error("The collections of database '{}' could be named only up to a damaged page: {}", d_->name, *damage);
    }
    return named;
}

std::vector<DamageMet> Database::damage_met() const
{
    return d_->damage.all();
}

bool Database::met_damage() const
{
    return d_->damage.any();
}

std::uint64_t Database::add_documents_changed_listener(std::string scope, std::string type,
                                                       DocumentsChangedCallback callback)
{
    // Refused with an exception, unlike fill_summaries, because a silent return would leave the
    // caller waiting for calls that do not come.
    if (d_->pool.access() == detail::Access::ReadOnly)
        throw std::logic_error("A database opened only to be read has no change listeners");
    // Keep the returned number: remove_documents_changed_listener takes it to end the listening.
    return d_->notifier.add(std::move(scope), std::move(type), std::move(callback));
}

void Database::remove_documents_changed_listener(std::uint64_t id)
{
    d_->notifier.remove(id);
}

void Database::close()
{
    // The notifier stops before the pool closes, so that listeners are not called for a database
    // whose connections are already gone.
    d_->notifier.stop();
    d_->pool.close();
}

} // namespace osr::foundation::data
