#include "data/database/carry_over.h"

#include "log/log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_error.h"
#include "foundation/data/database/database_pages.h"
#include "foundation/data/database/stored_collections.h"
#include "foundation/logging/logger.h"

#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace data::database {

namespace {

using osr::foundation::data::Database;
using osr::foundation::data::DatabaseFailure;
using osr::foundation::data::DatabasePages;
using osr::foundation::data::DocumentOnPage;
using osr::foundation::data::KeyedText;
using osr::foundation::data::ListedText;
using osr::foundation::data::StoredDocumentName;
using Collection = std::pair<std::string, std::string>;
using Mark = std::optional<std::string>;

// Documents per write transaction, as the migrator writes them.
constexpr std::size_t batch_size = 200;

auto carry_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// What a carry has written into the new database, and what it met on its way.
class Carry {
public:
    Carry(Database& into, CarryProgress const& progress) : into_(into), progress_(progress)
    {
        for (auto& [document, mark] : into.carried())
            carried_before_.emplace(std::move(document), std::move(mark));
        tell_progress();
    }

    // Writes the texts unless the new database holds newer versions: none an earlier start carried
    // but for a newer version of one still there. A full disk that refuses them together may still
    // take some: they go in one at a time then, until one does not fit, and that ends the writing,
    // as every later write would fail too; what is read after waits for room. A scratch copy that
    // did not fit ends none: the new database may still have room for what the pages give.
    void write(std::vector<KeyedText> texts, Collection const& collection)
    {
        std::erase_if(texts, [&](KeyedText const& text) {
            return !takes({collection.first, collection.second, text.id}, text.last_user_modified);
        });
        for (auto const& text : texts)
            readable_.insert({collection.first, collection.second, text.id});
        if (texts.empty() || writes_refused_ || write_or_fail(texts, collection) != DatabaseFailure::DiskFull)
            return;
        for (auto const& text : texts)
            if (write_or_fail({&text, 1}, collection) == DatabaseFailure::DiskFull) {
                writes_refused_ = true;
                return;
            }
    }

    // A document SQLite read of the damaged file and that goes into the new database as it read it.
    void take_from_sqlite(StoredDocumentName document) { taken_from_sqlite_.insert(std::move(document)); }
    [[nodiscard]] bool taken_from_sqlite(StoredDocumentName const& document) const
    {
        return taken_from_sqlite_.contains(document);
    }

    // SQLite's read left documents out: it could not open the file, a read failed, or it met damage.
    void sqlite_fell_short() { sqlite_whole_ = false; }
    [[nodiscard]] bool sqlite_read_whole() const { return sqlite_whole_; }

    void met_failure(std::exception const& error)
    {
        disk_full_ = disk_full_ || osr::foundation::data::failure_of(error) == DatabaseFailure::DiskFull;
    }

    void name(StoredDocumentName document) { named_.insert(std::move(document)); }
    void name_all(std::set<StoredDocumentName> const& documents) { named_.insert(documents.begin(), documents.end()); }
    // Named only where the newest committed state may no longer hold them: logged, never counted. An
    // exact count has every document of that state named without them, and a least count must not
    // stand above what is missing.
    void name_possibly(std::set<StoredDocumentName> const& documents)
    {
        possibly_named_.insert(documents.begin(), documents.end());
    }
    // A document read as the pages hold it, where they cannot tell whether that is its last save.
    void read_possibly_older(StoredDocumentName document) { possibly_older_.insert(std::move(document)); }

    // Counted against what the new database lists as carried, whichever start carried it.
    [[nodiscard]] CarriedOver result(bool every_document_named) const
    {
        std::set<StoredDocumentName> carried;
        for (auto const& [document, mark] : into_.carried())
            carried.insert(document);
        CarriedOver over{.documents = carried.size(), .uncounted = !every_document_named};
        for (auto const& document : possibly_older_)
            if (carried.contains(document)) {
                carry_log()->warn("Document {} of collection {}/{} was carried as the damaged database holds it, which "
                                  "may not be as it was last saved",
                                  document.id, document.scope, document.type);
                ++over.possibly_older;
            }
        std::set<StoredDocumentName> known = named_;
        known.insert(readable_.begin(), readable_.end());
        for (auto const& document : possibly_named_)
            if (!known.contains(document) && !carried.contains(document))
                carry_log()->info("Document {} of collection {}/{} may be only in the damaged database: an older copy "
                                  "of a page names it, which the last save may have removed",
                                  document.id, document.scope, document.type);
        for (auto const& document : known) {
            if (carried.contains(document) || into_.contains(document.id, document.scope, document.type))
                continue;
            if (disk_full_ && readable_.contains(document)) {
                ++over.waiting_for_room;
                continue;
            }
            carry_log()->error("Document {} of collection {}/{} of the damaged database could not be carried: it is "
                               "only in the damaged database",
                               document.id, document.scope, document.type);
            ++over.left_behind;
        }
        return over;
    }

private:
    // A document an earlier start carried that is gone from the new database was removed there
    // since: it stays removed.
    [[nodiscard]] bool takes(StoredDocumentName const& document, Mark const& mark) const
    {
        auto const before = carried_before_.find(document);
        return before == carried_before_.end()
            || (before->second < mark && into_.contains(document.id, document.scope, document.type));
    }

    // Why the write failed; nothing once it is done.
    std::optional<DatabaseFailure> write_or_fail(std::span<KeyedText const> texts, Collection const& collection)
    {
        try {
            into_.write_carried(texts, collection.first, collection.second);
        } catch (std::exception const& error) {
            met_failure(error);
            carry_log()->error("{} documents of collection {}/{} could not be written into the new database: {}",
                               texts.size(), collection.first, collection.second, error.what());
            return osr::foundation::data::failure_of(error);
        }
        written_ += texts.size();
        tell_progress();
        return std::nullopt;
    }

    void tell_progress() const
    {
        if (progress_)
            progress_(carried_before_.size() + written_);
    }

    Database& into_;
    CarryProgress const& progress_;
    std::size_t written_ = 0;
    std::map<StoredDocumentName, Mark> carried_before_;
    std::set<StoredDocumentName> readable_;
    std::set<StoredDocumentName> named_;
    std::set<StoredDocumentName> possibly_named_;
    std::set<StoredDocumentName> possibly_older_;
    std::set<StoredDocumentName> taken_from_sqlite_;
    bool disk_full_ = false;
    bool writes_refused_ = false;
    bool sqlite_whole_ = true;
};

// The text with its keys, of the document its row names; nothing, logged with the row's id, when it
// is no stored document or another one's.
std::optional<KeyedText> keyed_or_log(std::string text, StoredDocumentName const& document)
{
    try {
        auto keyed = Database::keyed(std::move(text));
        if (keyed.id == document.id)
            return keyed;
        carry_log()->error("The text of document {} of collection {}/{} of the damaged database names document {}",
                           document.id, document.scope, document.type, keyed.id);
    } catch (std::invalid_argument const& error) {
        carry_log()->error("The text of document {} of collection {}/{} of the damaged database is no document: {}",
                           document.id, document.scope, document.type, error.what());
    }
    return std::nullopt;
}

// What SQLite reads of the collection, each text that reads as its document. Where SQLite reads an
// older state than the newest committed one (the file alone under a log whose header is damaged, or
// the commits before a damaged frame), a document goes only as the newest state's pages hold it
// whole: that state may have removed it, or written it again since, at the same size and in a few
// bytes. A document whose newest pages may join two of its versions goes as SQLite reads it, one
// committed version, told as possibly older. A text that reads as no document is named, to be
// counted, where SQLite reads the newest state; of an older one, the pages tell what the newest
// state holds.
void carry_collection(Database const& source, Collection const& collection, DatabasePages const* pages, Carry& carry)
{
    bool const newest = pages == nullptr || pages->read_whole_by_sqlite();
    source.load_identified_in_batches(collection.first, collection.second, batch_size, [&](std::vector<ListedText>& texts) {
        std::vector<KeyedText> keyed;
        keyed.reserve(texts.size());
        for (auto& text : texts) {
            StoredDocumentName document{collection.first, collection.second, text.id};
            auto read = keyed_or_log(std::move(text.text), document);
            if (!read) {
                if (newest)
                    carry.name(std::move(document));
                continue;
            }
            // Where the pages hold an older state's text of it, that one goes (carry_from_pages).
            bool const older_of_two =
                !newest && pages->may_join_two_versions(document) && !pages->text_of(document).has_value();
            if (!newest && !older_of_two && !pages->holds(document, read->last_user_modified, read->text))
                continue;
            if (pages != nullptr && (older_of_two || pages->possibly_older(document)))
                carry.read_possibly_older(document);
            carry.take_from_sqlite(std::move(document));
            keyed.push_back(std::move(*read));
        }
        carry.write(std::move(keyed), collection);
    });
}

// The registered collections, then those the file names, which a damaged page may hide from SQLite.
std::set<Collection> collections_to_carry(Database const* source, DatabasePages const* pages)
{
    std::set<Collection> collections;
    for (auto const& collection : osr::foundation::data::stored_collections())
        collections.emplace(collection.scope, collection.type);
    if (source != nullptr)
        for (auto const& named : source->collections())
            collections.insert(named);
    if (pages != nullptr)
        for (auto const& document : pages->documents())
            collections.emplace(document.name.scope, document.name.type);
    return collections;
}

// The kept file in the scratch copy, to read: one whose header keeps SQLite from it is read with a
// sound header written over the damaged one, of the page size the file proves. Where it proves
// none, no size is guessed: SQLite reads nothing, and the pages are read at every size.
std::shared_ptr<Database> open_source(std::string const& name, std::filesystem::path const& scratch,
                                      DatabasePages const* pages)
{
    try {
        return Database::open_read_only(name, scratch);
    } catch (std::exception const& error) {
        auto const page_size = pages != nullptr ? pages->page_size() : std::nullopt;
        if (!page_size || !osr::foundation::data::rewrite_damaged_header(name, scratch, *page_size))
            throw;
        carry_log()->error("The damaged database could not be opened ({}); its pages are read with a sound header "
                           "written over its own in the scratch copy",
                           error.what());
        return Database::open_read_only(name, scratch);
    }
}

// A copy of the kept folder to read from, in a scratch folder beside it that goes with the copy.
struct ScratchCopy {
    explicit ScratchCopy(std::string const& name, std::filesystem::path const& damaged)
        : folder(QString::fromStdString(
              (damaged.parent_path() / (DataFolder(damaged.parent_path(), name).scratch_copy_prefix() + "XXXXXX"))
                  .string()))
    {
        if (!folder.isValid())
            throw std::runtime_error("no scratch folder could be made: " + folder.errorString().toStdString());
        std::filesystem::copy(damaged, path() / (name + ".cblite2"), std::filesystem::copy_options::recursive);
    }
    [[nodiscard]] std::filesystem::path path() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

// Everything SQLite reads of the kept file, in every collection, and the documents its reads
// named but met on damaged pages.
void carry_through_sqlite(std::string const& name, std::filesystem::path const& damaged, DatabasePages const* pages,
                          Carry& carry)
{
    try {
        ScratchCopy const scratch(name, damaged);
        auto const source = open_source(name, scratch.path(), pages);
        for (auto const& collection : collections_to_carry(source.get(), pages)) {
            try {
                carry_collection(*source, collection, pages, carry);
            } catch (std::exception const& error) {
                carry.met_failure(error);
                carry.sqlite_fell_short();
                carry_log()->error("SQLite could not read every document of collection {}/{} of the damaged database: "
                                   "{}",
                                   collection.first, collection.second, error.what());
            }
        }
        if (source->met_damage())
            carry.sqlite_fell_short();
        // What SQLite met on damaged pages of an older state may have been removed since: the pages
        // name what the newest state holds.
        if (pages == nullptr || pages->read_whole_by_sqlite())
            for (auto const& met : source->damage_met())
                for (auto const& id : met.left_out)
                    carry.name({met.scope, met.type, id});
    } catch (std::exception const& error) {
        carry.met_failure(error);
        carry.sqlite_fell_short();
        carry_log()->error("SQLite could not read the damaged database '{}': {}", damaged.string(), error.what());
    }
}

// Why the text read from the pages is not kept: it is not whole, not the document its row names, or
// no document of its collection as a file of it would be.
std::optional<std::string> problem_of(std::optional<std::string> const& text, DocumentOnPage const& document,
                                      std::optional<KeyedText> const& keyed)
{
    if (!text)
        return "its text lies partly on a damaged or missing page";
    if (!keyed)
        return "its text is no stored document";
    if (keyed->id != document.name.id || keyed->last_user_modified != document.last_user_modified)
        return "its text names another document";
    auto const collection = osr::foundation::data::stored_collection(document.name.scope, document.name.type);
    if (!collection || collection->problem == nullptr)
        return "its collection is not one Kivo keeps";
    return collection->problem(*text);
}

// What SQLite did not give of what the intact pages hold: below a damaged schema or interior
// page, in a part of the log SQLite drops, or newer than its read. Each text is checked before it
// is kept.
void carry_from_pages(DatabasePages const& pages, Carry& carry)
{
    std::map<Collection, std::vector<KeyedText>> batches;
    for (auto const& document : pages.documents()) {
        if (carry.taken_from_sqlite(document.name))
            continue;
        Collection const collection{document.name.scope, document.name.type};
        auto text = pages.text_of(document.name);
        auto keyed = text ? keyed_or_log(*text, document.name) : std::nullopt;
        if (auto const problem = problem_of(text, document, keyed)) {
            carry_log()->error("Document {} of collection {}/{} on the intact pages of the damaged database is not "
                               "carried: {}",
                               document.name.id, collection.first, collection.second, *problem);
            continue;
        }
        if (pages.possibly_older(document.name))
            carry.read_possibly_older(document.name);
        auto& batch = batches[collection];
        batch.push_back(std::move(*keyed));
        if (batch.size() == batch_size)
            carry.write(std::exchange(batch, {}), collection);
    }
    for (auto& [collection, batch] : batches)
        carry.write(std::move(batch), collection);
}

// The intact pages of the kept file, read where it is: reading them writes nothing.
std::optional<DatabasePages> pages_of(std::filesystem::path const& damaged)
{
    try {
        return DatabasePages(damaged);
    } catch (std::exception const& error) {
        carry_log()->error("The pages of the damaged database could not be read one by one: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

// SQLite's read is the whole of the newest committed state where it met no damage, read that state
// and not an older one, and gave every document the pages hold of it: the pages then add nothing,
// and name nothing.
CarriedOver carry_readable_documents(std::string const& name, std::filesystem::path const& damaged, Database& into,
                                     CarryProgress const& progress)
{
    Carry carry(into, progress);
    auto const pages = pages_of(damaged);
    carry_through_sqlite(name, damaged, pages ? &*pages : nullptr, carry);
    // A damaged page of a tree may hide documents from SQLite without an error: every document the
    // intact pages name, by a row or an entry of the index of the lists' order, is then not read.
    bool const sqlite_whole =
        carry.sqlite_read_whole()
        && (!pages
            || (pages->read_whole_by_sqlite()
                && std::ranges::all_of(pages->documents(),
                                       [&](DocumentOnPage const& document) { return carry.taken_from_sqlite(document.name); })
                && std::ranges::all_of(pages->named(),
                                       [&](StoredDocumentName const& document) { return carry.taken_from_sqlite(document); })));
    if (pages && !sqlite_whole) {
        carry.name_all(pages->named());
        carry.name_possibly(pages->possibly_named());
        carry_from_pages(*pages, carry);
    }
    auto const carried = carry.result(sqlite_whole || (pages && pages->names_every_document()));
    carry_log()->info("{} documents of the damaged database were carried into the new one, {} of them possibly not as "
                      "last saved; {}{} could not be read; {} wait for room on the disk",
                      carried.documents, carried.possibly_older, carried.uncounted ? "at least " : "",
                      carried.left_behind, carried.waiting_for_room);
    return carried;
}

void remove_scratch_copies(DataFolder const& folder)
{
    std::error_code error;
    for (auto const& entry : std::filesystem::directory_iterator(folder.directory(), error)) {
        if (!entry.path().filename().string().starts_with(folder.scratch_copy_prefix()) || !entry.is_directory(error))
            continue;
        carry_log()->info("Removing '{}', left by a carry-over that was cut short", entry.path().string());
        std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace data::database
