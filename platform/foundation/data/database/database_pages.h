#pragma once

#include <compare>
#include <filesystem>
#include <set>
#include <string>

namespace osr::foundation::data {

// What the intact pages of a damaged database file still hold, read page by page without SQLite:
// for a file whose header is damaged, whose pages are cut off or overwritten, or whose
// write-ahead log SQLite drops for its damaged header.

// A document as a row of the file names it.
struct StoredDocumentName {
    std::string scope;
    std::string type;
    std::string id;

    friend auto operator<=>(StoredDocumentName const&, StoredDocumentName const&) = default;
};

// The documents whose rows lie on the intact pages of the database `name` in `directory` (the
// folder "<name>.cblite2" in it): every page of its file as its write-ahead log would leave it,
// frames after a damaged log header or a damaged frame too. Pages that hold no document rows, and
// rows no page shows whole enough to name them, are passed over. Raises when the file cannot be
// read.
[[nodiscard]] std::set<StoredDocumentName> documents_on_intact_pages(std::string const& name,
                                                                     std::filesystem::path const& directory);

// Writes a sound header over a damaged one of the database `name` in `directory`, so that SQLite
// reads its pages again: the page size its pages show, the page count its size gives, no free
// pages; of a file cut short, only the count of the pages it still has. Only for a copy: the file
// changes. False, the file unchanged, when its header is sound and counts no more pages than it
// has, or no page size shows in it.
bool rewrite_damaged_header(std::string const& name, std::filesystem::path const& directory);

} // namespace osr::foundation::data
