#pragma once

#include "foundation/data/database/stored_document_name.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data {

namespace detail {
class DatabasePagesPrivate;
}

// A document whose row an intact page of the newest committed state holds.
struct DocumentOnPage {
    StoredDocumentName name;
    std::optional<std::string> last_user_modified;
};

// What the intact pages of a damaged database file still hold, read page by page without SQLite:
// for a file whose header or schema is damaged, whose pages are cut off or overwritten, or whose
// write-ahead log SQLite drops or replays only in part for its damage. The pages are read as the
// newest committed state leaves them: the file under every committed frame of the log's current
// round that its checksum proves, also those after a damaged frame. A page whose newest copy lies in
// a frame that cannot be proven holds nothing of that state: its older copies only name the
// documents it may hold. Where nothing tells which page such a frame held, every page older than
// that frame is in doubt: a row on one counts where no page not in doubt contradicts it, and a
// document read from one may not be as it was last saved. The documents held are the rows
// of the documents' table, on its tree where that is whole; index pages only name documents.
class DatabasePages {
public:
    // Reads every page of the database whose folder is `folder` (a "<name>.cblite2" as it is, or
    // moved aside under another name), writing nothing, at the page size the file proves, or at
    // every size a page may have where it proves none. Raises when the file cannot be read.
    explicit DatabasePages(std::filesystem::path const& folder);
    ~DatabasePages();
    DatabasePages(DatabasePages&&) noexcept;
    DatabasePages& operator=(DatabasePages&&) noexcept;

    // Each document the newest committed state holds on an intact page, once.
    [[nodiscard]] std::vector<DocumentOnPage> const& documents() const;
    // Every document an intact page of that state names, by its row or by its entry in the index of
    // the lists' order.
    [[nodiscard]] std::set<StoredDocumentName> const& named() const;
    // The documents named only where that state may no longer hold them, where the documents'
    // table is not whole: by the older copies of the pages whose newest copy is lost, by pages in
    // doubt. No count of what could not be read holds them: where `named` holds every document,
    // these are none of that state's, and a least count must not stand above what is missing.
    [[nodiscard]] std::set<StoredDocumentName> const& possibly_named() const;
    // Whether `named` holds every document the newest committed state held: the documents' table or
    // the index of their order is whole on the pages, or no page of the file is damaged or missing.
    // Where not, documents may have lain on damaged or missing pages that no intact page names.
    [[nodiscard]] bool names_every_document() const;
    // Whether SQLite reads that same state of the file: not a state before it, as it does of a log
    // whose header is damaged (the file alone) or whose frames are damaged before a commit that is
    // proven (the commits before them).
    [[nodiscard]] bool read_whole_by_sqlite() const;
    // The text of one of `documents`, whole as its pages hold it; nothing when its chain of
    // overflow pages breaks off, or the name is none of them.
    [[nodiscard]] std::optional<std::string> text_of(StoredDocumentName const& name) const;
    // Whether `text`, marked `mark`, is the text of one of `documents` as its pages hold it whole:
    // its row's mark, and every byte.
    [[nodiscard]] bool holds(StoredDocumentName const& name, std::optional<std::string> const& mark,
                             std::string_view text) const;
    // Whether one of `documents` lies on a page in doubt, or has one on its chain: its text may be
    // older than its last save, as a frame that cannot be told may have written that page anew. So
    // may the text of one whose row an older copy of a page whose newest copy is lost holds too,
    // where its own page is older than the frame that may hold that one.
    [[nodiscard]] bool possibly_older(StoredDocumentName const& name) const;
    // Whether the newest committed state names the document by a row whose pages, read as they lie,
    // may join two of its versions: pages written after a frame that cannot be told beside pages
    // older than it, which that frame may have written anew. It is none of `documents`; a read of
    // an older committed state holds one of its versions whole.
    [[nodiscard]] bool may_join_two_versions(StoredDocumentName const& name) const;
    // The file's page size where it is proven (see detail::PageSizes).
    [[nodiscard]] std::optional<std::size_t> page_size() const;

private:
    std::unique_ptr<detail::DatabasePagesPrivate> d_;
};

// Writes a sound header over a damaged one of the database `name` in `directory`, so that SQLite
// reads its pages again: `page_size` (DatabasePages::page_size of the same bytes, proven), the page
// count its size gives, no free pages; of a file cut short, only the count of the pages it still
// has. Only for a copy: the file changes. False, the file unchanged, when its header is sound, of
// our layout and that page size, and counts no more pages than it has.
bool rewrite_damaged_header(std::string const& name, std::filesystem::path const& directory, std::size_t page_size);

} // namespace osr::foundation::data
