#pragma once

// Where the documents of each committed state lie in an undamaged database file and its
// write-ahead log, read byte for byte as SQLite lays them out, so that the carry oracle knows which
// bytes on disk a document's newest text rests on: the page of its row and those its text
// overflows onto, each as the file's page or the log frame that holds that state's copy of it.
// Written apart from the application's page reader, whose results it judges.

#include "foundation/data/database/stored_document_name.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::test::carry_oracle {

// A page's copy on disk: a page of the file (numbered from 1), or a frame of the log (from 0).
struct PageCopy {
    bool in_log = false;
    std::size_t number = 0;
    auto operator<=>(PageCopy const&) const = default;
};

struct PlacedDocument {
    std::string text;
    // The row's page first, then the pages of its text's overflow chain in order.
    std::vector<PageCopy> pages;
};

using Placed = std::map<osr::foundation::data::StoredDocumentName, PlacedDocument>;

class UndamagedFiles {
public:
    // The file and its log, of pages of `page_size` bytes; the log may be empty.
    UndamagedFiles(std::string_view file, std::string_view log, std::size_t page_size);

    // The frames of the log's current round: those from its start with its header's salt.
    [[nodiscard]] std::size_t round_frames() const { return frame_pages_.size(); }
    // The frames of the round that end a transaction, in order.
    [[nodiscard]] std::vector<std::size_t> const& commits() const { return commits_; }

    // The documents' table as the state its frames up to `commit` leave holds it (none: the file
    // alone); nothing where those pages are no whole tree of it.
    [[nodiscard]] std::optional<Placed> documents(std::optional<std::size_t> commit) const;

private:
    std::string_view file_;
    std::string_view log_;
    std::size_t page_size_;
    std::vector<std::uint32_t> frame_pages_;
    std::vector<std::size_t> commits_;
};

} // namespace kivo::test::carry_oracle
