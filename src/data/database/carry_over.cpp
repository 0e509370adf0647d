#include "data/database/carry_over.h"

#include "data/database/application_database.h"
#include "log/log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_pages.h"
#include "foundation/logging/logger.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace data::database {

namespace {

using osr::foundation::data::Database;
using osr::foundation::data::KeyedText;
using osr::foundation::data::StoredDocumentName;
using osr::foundation::data::documents_on_intact_pages;
using osr::foundation::data::rewrite_damaged_header;
using Collection = std::pair<std::string, std::string>;

// Documents per write transaction, as the migrator writes them.
constexpr std::size_t batch_size = 200;

auto carry_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// What the file names, then the application's own collections, which a damaged page may hide
// from the naming read.
std::set<Collection> collections_of(Database const& source)
{
    auto const named = source.collections();
    std::set<Collection> collections(named.begin(), named.end());
    for (auto const& [scope, type] : application_collections)
        collections.emplace(scope, type);
    return collections;
}

void carry_collection(Database const& source, Collection const& collection, Database& into, CarriedOver& carried)
{
    auto const& [scope, type] = collection;
    source.load_in_batches(scope, type, "last_user_modified", batch_size, [&](std::vector<std::string>& texts) {
        std::vector<KeyedText> keyed;
        keyed.reserve(texts.size());
        for (auto& text : texts) {
            try {
                keyed.push_back(Database::keyed(std::move(text)));
            } catch (std::invalid_argument const& error) {
                carry_log()->error("A text of collection {}/{} of the damaged database is no document: {}", scope, type,
                                error.what());
            }
        }
        into.write(keyed, {}, scope, type);
        carried.documents += keyed.size();
    });
}

// What the kept file names of documents, on its intact pages: read before SQLite opens it.
std::set<StoredDocumentName> named_on_pages(std::string const& name, std::filesystem::path const& scratch,
                                            CarriedOver& carried)
{
    try {
        return documents_on_intact_pages(name, scratch);
    } catch (std::exception const& error) {
        carry_log()->error("The pages of the damaged database could not be read one by one: {}", error.what());
        carried.uncounted = true;
        return {};
    }
}

// Adds the documents the reads met on damaged pages, as far as an index names them.
void add_left_out(Database const& source, std::set<StoredDocumentName>& named)
{
    for (auto const& met : source.damage_met())
        for (auto const& id : met.left_out)
            named.insert({met.scope, met.type, id});
}

// Those of the documents the kept file names that `into` does not hold.
std::size_t not_carried(std::set<StoredDocumentName> const& named, Database const& into)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        named, [&into](auto const& document) { return !into.contains(document.id, document.scope, document.type); }));
}

// The kept file in the scratch copy, to read: one whose header keeps SQLite from it is read with a
// sound header written over the damaged one.
std::shared_ptr<Database> open_source(std::string const& name, std::filesystem::path const& scratch)
{
    try {
        return Database::open_read_only(name, scratch);
    } catch (std::exception const& error) {
        if (!rewrite_damaged_header(name, scratch))
            throw;
        carry_log()->error("The damaged database could not be opened ({}); its pages are read with a sound header "
                           "written over its own in the scratch copy",
                           error.what());
        return Database::open_read_only(name, scratch);
    }
}

std::string scratch_prefix(std::string const& name)
{
    return name + ".carrying-";
}

// A copy of the kept folder to read from, in a scratch folder beside it that goes with the copy.
struct ScratchCopy {
    explicit ScratchCopy(std::string const& name, std::filesystem::path const& damaged)
        : folder(QString::fromStdString((damaged.parent_path() / (scratch_prefix(name) + "XXXXXX")).string()))
    {
        if (!folder.isValid())
            throw std::runtime_error("no scratch folder could be made: " + folder.errorString().toStdString());
        std::filesystem::copy(damaged, path() / (name + ".cblite2"), std::filesystem::copy_options::recursive);
    }
    [[nodiscard]] std::filesystem::path path() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

} // namespace

CarriedOver carry_readable_documents(std::string const& name, std::filesystem::path const& damaged, Database& into)
{
    CarriedOver carried;
    std::set<StoredDocumentName> named;
    try {
        ScratchCopy const scratch(name, damaged);
        named = named_on_pages(name, scratch.path(), carried);
        auto const source = open_source(name, scratch.path());
        for (auto const& collection : collections_of(*source)) {
            try {
                carry_collection(*source, collection, into, carried);
            } catch (std::exception const& error) {
                carry_log()->error("The documents of collection {}/{} of the damaged database could not all be carried "
                                "into the new one: {}",
                                collection.first, collection.second, error.what());
            }
        }
        add_left_out(*source, named);
    } catch (std::exception const& error) {
        carry_log()->error("The damaged database '{}' could not be read: {}", damaged.string(), error.what());
        // What its pages name is still counted.
        carried.uncounted = carried.uncounted || named.empty();
    }
    carried.left_behind = not_carried(named, into);
    carry_log()->info("{} documents of the damaged database were carried into the new one; {} could not be read{}",
                   carried.documents, carried.left_behind, carried.uncounted ? ", and others may not have been counted" : "");
    return carried;
}

void remove_scratch_copies(std::string const& name, std::filesystem::path const& directory)
{
    std::error_code error;
    for (auto const& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.path().filename().string().starts_with(scratch_prefix(name)) || !entry.is_directory(error))
            continue;
        carry_log()->info("Removing '{}', left by a carry-over that was cut short", entry.path().string());
        std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace data::database
