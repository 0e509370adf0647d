#pragma once

#include "foundation/data/database/database_error.h"
#include "foundation/data/database/database_modifier.h"
#include "foundation/data/database/store_config.h"
#include "foundation/data/database/stored_document_name.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace osr::foundation::data {

namespace detail {
class DatabasePrivate;
}
class DatabaseMigrator;

// A stored text with the keys the database files it under (see Database), read out of it once:
// reading them takes as long as parsing the text, so writers of many large texts read them on
// threads of their own (Database::keyed) before they write.
struct KeyedText {
    std::string text;
    std::string id;
    std::optional<std::string> last_user_modified;
    // What a list shows of the document, kept beside its text (see load_listed_in_batches).
    std::optional<std::string> summary;
};

// A document as a list reads it: the summary kept beside its text when it has one, else the text.
struct ListedText {
    std::string id;
    std::string text;
    bool summary = false;
};

// A collection in which reads of a handle met a damaged page of the file, and the ids of the
// documents they left out for it, as far as the file still names them (see load_in_batches).
struct DamageMet {
    std::string scope;
    std::string type;
    std::vector<std::string> left_out;
};

// The summary of a document that a list read without one, to keep for the next (fill_summaries).
struct FoundSummary {
    std::string id;
    std::string summary;
};

// The document database. A database named N in the folder D lives in the folder "D/N.cblite2",
// which holds our SQLite file "db.sqlite3" (WAL, synchronous FULL) and nothing else; a folder
// with other entries, or a file of another layout, is refused.
//
// Documents are JSON objects kept in collections, each named by a (scope, type) pair of texts.
// A document's id is the text at "common"/"id" (the stored-document envelope), else at the top
// level "id". Its last-user-modified mark is the text at "common"/"last_user_modified", else at
// the top level "last_user_modified" (ISO 8601 UTC, so text order is time order); a document
// without one sorts first. The text of a document is kept exactly as `store` dumps it: with
// `nlohmann::ordered_json` members stay in their order.
//
// One handle serves any number of threads at once. Every operation raises an exception of the
// standard family when it fails: a DatabaseError where the file or SQLite failed it, which says
// whether a damaged page of the file was met.
class Database {
public:
    using DocumentsChangedCallback = std::function<void(std::vector<std::string> const& ids)>;

    // Opens or creates the database `name` in `directory` (the application-data base folder when
    // absent) and records `modifier` as one of the applications that wrote it.
    Database(std::string name, DatabaseModifier modifier, std::optional<std::filesystem::path> directory = {});
    // Opens the existing database `name` in `directory` only to read it: nothing is written into
    // its folder (no modifier, no change log), so a database on read-only media or in a folder of
    // someone else opens too. Writing through the handle raises, and it has no change listeners.
    [[nodiscard]] static std::shared_ptr<Database> open_read_only(std::string name, std::filesystem::path const& directory);
    ~Database();
    Database(Database const&) = delete;
    Database& operator=(Database const&) = delete;

    // Every application that ever opened the database to write, in the order they first did.
    [[nodiscard]] std::vector<DatabaseModifier> modifiers() const;
    // Logs the number of documents of each collection.
    void print_stats() const;

    // Inserts the document, or replaces the one of the collection with the same id.
    void store(nlohmann::ordered_json document, std::string const& scope, std::string const& type,
               StoreConfig config = {});
    void store(nlohmann::json document, std::string const& scope, std::string const& type, StoreConfig config = {});
    // Inserts or replaces the document whose text is `text`, kept as it is: a compact JSON object
    // as `store` would dump it. Only its keys are read from it. Raises std::invalid_argument when
    // the text is not one standard JSON object with an id.
    void store_text(std::string_view text, std::string const& scope, std::string const& type);
    void remove(std::string const& id, std::string const& scope, std::string const& type);
    // The text with its keys, for write. Raises std::invalid_argument when the text is not one
    // standard JSON object with an id.
    [[nodiscard]] static KeyedText keyed(std::string text);
    // Stores every text as store_text does, with its summary when it has one, and removes the
    // documents of `removed_ids`, in one transaction: all of it is written, or none.
    void write(std::span<KeyedText const> texts, std::span<std::string const> removed_ids, std::string const& scope,
               std::string const& type);
    // Stores texts carried over from a damaged copy of the documents as write does, in one
    // transaction, and lists each as carried in it. A document the database holds with a newer
    // last-user-modified mark is kept. Returns how many were written.
    std::size_t write_carried(std::span<KeyedText const> texts, std::string const& scope, std::string const& type);
    // Every document write_carried listed, whether it is still there or was removed since, with
    // the last-user-modified mark of the latest version carried.
    [[nodiscard]] std::vector<std::pair<StoredDocumentName, std::optional<std::string>>> carried() const;
    [[nodiscard]] bool contains(std::string const& id, std::string const& scope, std::string const& type) const;
    // The stored texts of those of the ids that exist, in the order of the ids.
    [[nodiscard]] std::vector<std::string> load(std::vector<std::string> const& ids, std::string const& scope,
                                                std::string const& type) const;
    // At most `count` stored texts of the collection, ascending by `key`, then by id. The only key
    // is "last_user_modified"; any other raises std::invalid_argument.
    [[nodiscard]] std::vector<std::string> load(std::uint64_t count, std::string const& scope, std::string const& type,
                                                std::string const& key) const;
    // Every stored text of the collection in the order of `load(count, ...)`, handed to `take` as
    // it is read, at most `batch_size` texts at a time, all from one snapshot. The texts are the
    // taker's: one that is done with a batch before the next never holds the whole collection.
    // Where the read meets a damaged page of the file, the documents that come later are read
    // one by one, as far as an index or the table still names them, and those that lie on
    // damaged pages are left out, logged and kept for damage_met.
    void load_in_batches(std::string const& scope, std::string const& type, std::string const& key,
                         std::size_t batch_size, std::function<void(std::vector<std::string>& texts)> const& take) const;
    // As load_in_batches in the order of "last_user_modified", each text whole with the id the
    // database files it under, so that a text that reads as no document is still named.
    void load_identified_in_batches(std::string const& scope, std::string const& type, std::size_t batch_size,
                                    std::function<void(std::vector<ListedText>& texts)> const& take) const;

    // As load_in_batches in the order of "last_user_modified", each document as a list reads it:
    // a document with a summary kept beside it (written with its text, or filled in) as that
    // summary, whose text then stays unread; any other whole. A writing handle first marks the
    // summaries of the documents without one as wanted, so that fill_summaries can tell the
    // documents written since. A damaged page is met as load_in_batches meets it.
    void load_listed_in_batches(std::string const& scope, std::string const& type, std::size_t batch_size,
                                std::function<void(std::vector<ListedText>& texts)> const& take);
    // Keeps the summaries of documents that load_listed_in_batches read whole, in one transaction,
    // each unless its document was written since that load marked it wanted (a summary of an
    // earlier text): the next list reads them instead of the texts. Another program's write or
    // an interruption leaves a document as it was, read whole. A handle only reading keeps none.
    void fill_summaries(std::span<FoundSummary const> summaries, std::string const& scope, std::string const& type);

    // The collections that hold documents, each as its (scope, type), as far as the file still
    // names them: a read that meets a damaged page ends there, with those it named before, and the
    // handle has met damage (met_damage).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> collections() const;

    // The collections in which the reads of this handle met damage, each once, with the documents
    // they left out.
    [[nodiscard]] std::vector<DamageMet> damage_met() const;
    // Whether any read of this handle met a damaged page of the file: in a collection (damage_met),
    // or naming the collections.
    [[nodiscard]] bool met_damage() const;

    // The callback gets the ids of documents of the collection that another handle (of this or
    // another process) stored or removed; never those of this handle's own writes. It runs on a
    // thread of the database, about 50 ms after the change. Result: the listener's id, never 0.
    std::uint64_t add_documents_changed_listener(std::string scope, std::string type,
                                                 DocumentsChangedCallback callback);
    // No call of the listener follows its return; a call in progress is waited for, unless the
    // listener itself is the caller.
    void remove_documents_changed_listener(std::uint64_t id);

    // Ends the handle's use of the file, for a process that leaves without destroying what holds
    // the handle: the listeners hear nothing more (a call in progress is waited for, so no
    // listener may close), and the connections close, each one in use as it is given back; the
    // last closing moves the write-ahead log into the file. Every operation raises from then on.
    void close();

private:
    explicit Database(std::unique_ptr<detail::DatabasePrivate> d);

    friend class DatabaseMigrator;
    std::unique_ptr<detail::DatabasePrivate> d_;
};

} // namespace osr::foundation::data
