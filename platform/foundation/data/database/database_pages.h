#pragma once

#include "foundation/data/database/stored_document_name.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace osr::foundation::data {

namespace detail {
class DatabasePagesPrivate;
}

// A document whose row an intact page holds, in the latest version the pages hold of it.
struct DocumentOnPage {
    StoredDocumentName name;
    std::optional<std::string> last_user_modified;
    // Whether its page comes from a part of the write-ahead log that SQLite does not replay (the
    // log's header, or a frame before it, is damaged): SQLite then reads an older version of it.
    bool beyond_sqlite = false;
};

// What the intact pages of a damaged database file still hold, read page by page without SQLite:
// for a file whose header or schema is damaged, whose pages are cut off or overwritten, or whose
// write-ahead log SQLite drops for its damaged header. The pages are read as the committed frames
// of the log's current round leave them.
class DatabasePages {
public:
    // Reads every page of the database whose folder is `folder` (a "<name>.cblite2" as it is, or
    // moved aside under another name), writing nothing. Raises when the file cannot be read.
    explicit DatabasePages(std::filesystem::path const& folder);
    ~DatabasePages();
    DatabasePages(DatabasePages&&) noexcept;
    DatabasePages& operator=(DatabasePages&&) noexcept;

    // Each document whose row an intact page holds, once.
    [[nodiscard]] std::vector<DocumentOnPage> const& documents() const;
    // Every document an intact page names: by its row, or by its entry in the index of the lists'
    // order.
    [[nodiscard]] std::set<StoredDocumentName> const& named() const;
    // Whether `named` holds every document the file held: the documents' table or the index of
    // their order is whole on the pages, or no page of the file is damaged or missing. Where not,
    // documents may have lain on damaged or missing pages that no intact page names.
    [[nodiscard]] bool names_every_document() const;
    // Documents that older copies of pages name and the newest committed state does not hold: the
    // file's own copies of pages its log holds newer, and freed pages, name documents removed since
    // (or moved onto a page that is damaged now). SQLite, where it drops the log, reads them still.
    [[nodiscard]] std::set<StoredDocumentName> const& removed() const;
    // Whether the pages hold a newer state than SQLite reads of the file: committed frames of a log
    // SQLite drops for its damage.
    [[nodiscard]] bool newer_than_sqlite_reads() const;
    // The text of one of `documents`, whole as its pages hold it; nothing when its chain of
    // overflow pages breaks off, or the name is none of them.
    [[nodiscard]] std::optional<std::string> text_of(StoredDocumentName const& name) const;
    // The file's page size: its header's, else its log's, else the one its pages show; nothing
    // when none tells it.
    [[nodiscard]] std::optional<std::size_t> page_size() const;

private:
    std::unique_ptr<detail::DatabasePagesPrivate> d_;
};

// Writes a sound header over a damaged one of the database `name` in `directory`, so that SQLite
// reads its pages again: `page_size` (DatabasePages::page_size of the same bytes), the page count
// its size gives, no free pages; of a file cut short, only the count of the pages it still has.
// Only for a copy: the file changes. False, the file unchanged, when its header is sound and counts
// no more pages than it has.
bool rewrite_damaged_header(std::string const& name, std::filesystem::path const& directory, std::size_t page_size);

} // namespace osr::foundation::data
